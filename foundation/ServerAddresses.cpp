/*
 * Fetches small text pages from scrambled server addresses and reads values out of them. Each
 * value follows a key and one separator character, and runs to the next "#". The Fetch functions
 * make one GET through requestPage, turn the body into text with PageText and hand it to the
 * matching parser. On a failed request they fall back to fixed values, such as "old" for the
 * rating path.
 */
#include "foundation/ServerAddresses.h"

#include "foundation/Scrambler.h"
#include "foundation/TextFileLines.h"
#include "platform/Http.h"

namespace ServerAddresses {

namespace {

// GET with the client's own settings: the pages get no marker of the program's.
bool requestPage(const QString& address, QString& page)
{
    page.clear();
    const QString url = Scrambler::UnscrambleText(address, Scrambler::KeySettings);
    platform::HttpOptions options;
    options.userAgent.clear();
    options.timeoutMs = PageTimeoutMs;
    const platform::HttpResult r = platform::httpGet(url, options);
    if (!r.ok)
        return false;
    page = PageText(r.body);
    return true;
}

// The text from pos up to the next "#" (or the end); pos moves past the "#".
QString valueAt(const QString& page, qsizetype& pos)
{
    // Past the end, the value is empty and pos stays at the end, so asking for more values than
    // the page holds yields empty strings.
    if (pos >= page.size()) {
        pos = page.size();
        return QString();
    }
    const qsizetype end = page.indexOf(QLatin1Char('#'), pos);
    // Without a further "#", the value runs to the page's end.
    QString v = page.mid(pos, end < 0 ? -1 : end - pos);
    pos = end < 0 ? page.size() : end + 1;
    return v;
}

} // namespace

QString PageText(const QByteArray& body)
{
    const QList<QByteArray> lines = TextFileLines::SplitLines(body);
    QByteArray joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines are rejoined with CRLF between them and none after the last, then decoded as
        // UTF-8.
        if (i > 0)
            joined += "\r\n";
        joined += lines[i];
    }
    return QString::fromUtf8(joined);
}

bool FindPageValues(const QString& page, const QString& key, int count, QStringList& values)
{
    values.clear();
    // An empty key never matches; otherwise the first occurrence counts. For example, in
    // "StatPath#a#b" the key is followed by "#", so pos lands on "a" and two values read "a" and
    // "b".
    const qsizetype at = key.isEmpty() ? -1 : page.indexOf(key);
    if (at < 0)
        return false;
    qsizetype pos = at + key.size() + 1;   // the key and its separator
    // Exactly count values are appended, empty ones included, so callers may index all of them.
    for (int i = 0; i < count; ++i)
        values.append(valueAt(page, pos));
    return true;
}

bool FindPageValue(const QString& page, const QString& key, QString& value)
{
    QStringList v;
    const bool found = FindPageValues(page, key, 1, v);
    // The value is empty when the key is absent.
    value = v.value(0);
    return found;
}

void ParseStatusPage(const QString& page, const QString& newsKey, const QString& downloadKey,
                     const QString& storeKey, QString& storeLink, QString& downloadLink, bool& newsPresent,
                     TStatusNews& statusNews)
{
    // Each link is looked up separately, and a missing key leaves it empty.
    FindPageValue(page, storeKey, storeLink);
    FindPageValue(page, downloadKey, downloadLink);
    QStringList news;
    if (!FindPageValues(page, newsKey, 4, news)) {
        newsPresent = false;
        statusNews = {};
        return;
    }
    // News counts as present only when its first value is exactly "Y"; the next three values fill
    // the two lines and the link.
    newsPresent = news[0] == QLatin1String("Y");
    statusNews.Line1 = news[1];
    statusNews.Line2 = news[2];
    statusNews.Link = news[3];
}

int FetchStatusPage(const QString& address, const QString& newsKey, const QString& downloadKey,
                    const QString& storeKey, QString& storeLink, QString& downloadLink, bool& newsPresent,
                    TStatusNews& statusNews)
{
    QString page;
    const bool ok = requestPage(address, page);
    // The links are cleared on success and failure alike. On failure, newsPresent and statusNews
    // are left as they were and 1 is returned; success returns 0.
    storeLink.clear();
    downloadLink.clear();
    if (!ok)
        return 1;
    ParseStatusPage(page, newsKey, downloadKey, storeKey, storeLink, downloadLink, newsPresent, statusNews);
    return 0;
}

void ParseRatingPath(const QString& page, int variant, bool& chatOn, QString& path)
{
    chatOn = !page.contains(QLatin1String("CTGamesPause"));
    // The pause marker overrides any path, and chat is off only when its own pause marker is
    // present.
    if (page.contains(QLatin1String("WTGamesPause"))) {
        path = QStringLiteral("pause");
        return;
    }
    // Variant 1 reads one key and any other variant reads the other; a missing key falls back to
    // "old".
    const QString key = variant == 1 ? QStringLiteral("WTGamesPath") : QStringLiteral("WTGamesPatt");
    if (!FindPageValue(page, key, path))
        path = QStringLiteral("old");
}

void FetchRatingPath(const QString& address, int variant, bool& chatOn, QString& path)
{
    path.clear();
    QString page;
    if (!requestPage(address, page)) {
        // When the server cannot be reached, the rating path is "old" with chat on.
        path = QStringLiteral("old");
        chatOn = true;
        return;
    }
    ParseRatingPath(page, variant, chatOn, path);
}

void FetchStatPath(const QString& address, QString& path)
{
    path.clear();
    QString page;
    if (requestPage(address, page))
        FindPageValue(page, QStringLiteral("StatPath"), path);
}

void FetchAccPath(const QString& address, QString& path)
{
    path.clear();
    QString page;
    if (requestPage(address, page))
        FindPageValue(page, QStringLiteral("AccPath"), path);
}

void FetchConfigPaths(const QString& address, int variant, TConfigPaths& paths)
{
    // One request serves all three paths. On failure only the rating path is set, and the rest
    // keep TConfigPaths' defaults.
    paths = TConfigPaths{};
    QString page;
    if (!requestPage(address, page)) {
        paths.ratingPath = QStringLiteral("old");
        return;
    }
    ParseRatingPath(page, variant, paths.chatOn, paths.ratingPath);
    FindPageValue(page, QStringLiteral("StatPath"), paths.statPath);
    FindPageValue(page, QStringLiteral("AccPath"), paths.accPath);
}

} // namespace ServerAddresses
