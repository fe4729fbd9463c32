/*
 * Implements the protocol's services on top of the Store. ParseForm decodes cp1251 URL-encoded
 * bodies, PageOf and Classify map a path, method and form fields to a Kind, and handle dispatches
 * to the account, world, counter, photo and page handlers. A handler that needs a key derivation
 * records it in Ctx::need and returns; Handle then discards its answer and returns only that work,
 * and the caller runs Derive and calls Handle again with the result in done. Every stored text is
 * checked against a length and character Rule before other clients can read it back. Answers are
 * cp1251 text framed with $, * and #, plus helpers for multipart bodies, JPEG sizes and operator
 * chat lines.
 */
#include "server/Protocol.h"

#include "foundation/GameTables.h"
#include "foundation/Scrambler.h"
#include "platform/Cp1251.h"
#include "server/Password.h"
#include "server/Store.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

namespace VardelinServer {

namespace {

// Bounds of a signed 32-bit value held in qint64, so sums can be range-checked before they are
// stored.
constexpr qint64 IntMax = std::numeric_limits<qint32>::max();
constexpr qint64 IntMin = std::numeric_limits<qint32>::min();

// Field-name endings of a game's record; SplitGameField tries them in this order.
const char* const suffixes[] = {"konl", "kon", "best", "rating", "ses", "score", "R1", "R2"};

class Form {
public:
    // Fields keep the body's order and duplicates; lookups return the first field with a given
    // name.
    explicit Form(const QByteArray& body) : fields_(ParseForm(body)) {}
    // has() tells a missing field from a present but empty one, which value() cannot, since both
    // give an empty string.
    bool has(const char* name) const { return index(QString::fromLatin1(name)) >= 0; }
    QString value(const QString& name) const
    {
        const qsizetype i = index(name);
        return i < 0 ? QString() : fields_[i].second;
    }
    QString value(const char* name) const { return value(QString::fromLatin1(name)); }
    // The game code of the first field with that suffix; empty when none.
    QString gameCodeWith(const char* suffix) const
    {
        // Example: fields "nick", "pw" and "sol412best" give "sol412" for the suffix "best".
        for (const auto& f : fields_) {
            QString code, s;
            if (SplitGameField(f.first, code, s) && s == QLatin1String(suffix))
                return code;
        }
        return QString();
    }
    const FormFields& fields() const { return fields_; }

private:
    qsizetype index(const QString& name) const
    {
        for (qsizetype i = 0; i < fields_.size(); ++i)
            if (fields_[i].first == name)
                return i;
        return -1;
    }
    FormFields fields_;
};

// Character sets of the fields, as the program's windows check them.
enum class Chars {
    Account,    // Latin letters and the signs: nicks and passwords of the account window
    Passport,   // Latin and Russian letters and the signs: passport nicks, cities, countries
    Text,       // anything printable but a blank and the frame characters $ * ~
    Line,       // anything printable but the frame characters $ and ~ (profile texts)
};

bool latin(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool russian(QChar c)
{
    // The basic Russian letters А..я plus Ё and ё.
    return (c.unicode() >= 0x0410 && c.unicode() <= 0x044F) || c.unicode() == 0x0401 || c.unicode() == 0x0451;
}

bool sign(QChar c)
{
    // Digits and the nine listed signs.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringView(u"!(),-.?@_").contains(c);
}

bool allowed(QChar c, Chars chars)
{
    switch (chars) {
    case Chars::Account: return latin(c) || sign(c);
    case Chars::Passport: return latin(c) || russian(c) || sign(c);
    case Chars::Text:
        // Text also refuses blanks and "*"; it then falls through to Line's checks.
        if (c == QLatin1Char(' ') || c == QLatin1Char('*'))
            return false;
        [[fallthrough]];
    case Chars::Line:
        // Control characters would reach every client that reads the field back.
        return c != QLatin1Char('$') && c != QLatin1Char('~') && c.category() != QChar::Other_Control &&
               c != QChar::ReplacementCharacter && !c.isSurrogate();
    }
    return false;
}

// A field the server keeps and hands to other clients: its length and its characters.
struct Rule {
    int min;
    int max;
    Chars chars;
};

constexpr Rule NickRule{2, 12, Chars::Passport};
constexpr Rule AccountNickRule{2, 12, Chars::Account};
constexpr Rule PasswordRule{4, 12, Chars::Account};
constexpr Rule CityRule{2, 15, Chars::Passport};
constexpr Rule CountryRule{0, 15, Chars::Passport};
constexpr Rule EmailRule{2, 30, Chars::Account};
constexpr Rule WordRule{0, 20, Chars::Text};      // dates, reserved words, a game's R2
constexpr Rule StampRule{0, 40, Chars::Text};     // the chat's time stamp
constexpr Rule MessageRule{0, 80, Chars::Text};   // a chat line, "_" for its blanks

// Lengths count QString units, so a character outside the BMP counts as two.
bool fits(const QString& text, const Rule& rule)
{
    if (text.size() < rule.min || text.size() > rule.max)
        return false;
    for (const QChar c : text)
        if (!allowed(c, rule.chars))
            return false;
    return true;
}

// What a nick looks like, letter for letter: Cyrillic letters that look Latin read as
// those, case is folded, and digits and letters that pass for each other are one.
QString lookalike(const QString& nick)
{
    // Each character of cyrillic maps to the Latin character at the same index in latin, so the
    // two strings must keep the same length and order.
    static const QString cyrillic = QString::fromUtf8("АВЕКМНОРСТХУаеорсухкмнтвіїјѕԁԛԝЁё");
    static const QString latin = QStringLiteral("abekmhopctxyaeopcyxkmhtbiijsdqwee");
    QString out;
    for (QChar c : nick) {
        const qsizetype i = cyrillic.indexOf(c);
        if (i >= 0)
            c = latin[i];
        // Lowercasing after the mapping also folds upper-case letters the table does not list.
        c = c.toLower();
        if (c == QLatin1Char('0'))
            c = QLatin1Char('o');
        else if (c == QLatin1Char('1') || c == QLatin1Char('i') || c == QLatin1Char('|'))
            c = QLatin1Char('l');
        out += c;
    }
    // Pairs are merged after the letter mapping: "rn0" becomes "rno", then "mo", and "Vv1" becomes
    // "vvl", then "wl".
    return out.replace(QLatin1String("rn"), QLatin1String("m")).replace(QLatin1String("vv"), QLatin1String("w"));
}

// The administrator's nick is the operator's alone, and so is every nick that looks like it.
bool reserved(const QString& nick)
{
    // Computed once, on first use.
    static const QString own = lookalike(QString::fromLatin1(OperatorNick));
    return lookalike(nick) == own;
}

// A sex letter as the windows send it; "#" where none is known.
bool sexLetter(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("M") || text == QLatin1String("W") || text == QLatin1String("#");
}

// "c-nnn": a continent digit 1 to 6, a "-" and three digits.
bool countryCode(const QString& text)
{
    // Example: "3-045" fits; "7-045", "3_045" and "3-04" do not.
    if (text.size() != 5 || text[0] < QLatin1Char('1') || text[0] > QLatin1Char('6') || text[1] != QLatin1Char('-'))
        return false;
    // isDigit also accepts digits from other scripts; the 0x7F limit leaves only ASCII 0..9.
    for (int i = 2; i < 5; ++i)
        if (!text[i].isDigit() || text[i].unicode() > 0x7F)
            return false;
    return true;
}

bool email(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    // Needs an "@" that is neither first nor last: "a@b" fits, "@ab" and "ab@" do not.
    return fits(text, EmailRule) && at >= 1 && at < text.size() - 1;
}

// Ids of the fifty games: the statistics and per-group tables.
bool gameId(qint64 id)
{
    // Any id the game tables know counts as a game.
    return GameTables::GameInfoOf(int(id)) != nullptr;
}

// World lists: a game's own list, its second list (+100), its account players' list
// (+300), and the chat (100).
bool worldListId(qint64 id)
{
    // Example: an id passes when it equals ChatListId or when it, id − 100 or id − 300 is a known
    // game id.
    return id == ChatListId || gameId(id) || gameId(id - 100) || gameId(id - 300);
}

bool int32(const QString& text, qint64& value)
{
    bool ok = false;
    // Accepts a leading minus but not a plus; the value must fit in 32 bits, so "2147483648"
    // fails.
    value = text.toLongLong(&ok);
    return ok && !text.startsWith(QLatin1Char('+')) && value >= IntMin && value <= IntMax;
}

// The best deal of any game scores 700 (a Blue Tulip won in the first pass with no move,
// Uncle Pelk won in one pass with none); a rating is the mean deal score plus a tenth of
// the deals counted, so it stays below 700 + Kon / 10. Deal scores are 32-bit.
constexpr double BestDealScore = 700;

bool rating(const QString& text, double& value, qint64 kon = IntMax)
{
    bool ok = false;
    // Example: with kon 50 the upper bound is 700 + 50 / 10 = 705, so "705" fits and "705.1" does
    // not; the default kon leaves only the 32-bit limits.
    value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value >= double(IntMin) &&
           value <= BestDealScore + double(std::max<qint64>(kon, 0)) / 10;
}

// Up to 15 significant digits in plain decimals, as the client writes a rating: never an
// exponent, which the client's reading takes for a decimal point.
QString number(double x)
{
    // Values closer to zero than 0.00001 print as "0"; so do infinities and NaN.
    if (!std::isfinite(x) || std::fabs(x) < 0.00001)
        return QStringLiteral("0");
    // Decimals give 15 significant digits: for 123.456, floor(log10) is 2, so 12 decimals, then
    // trailing zeros trim it to "123.456"; for 0.5, 15 decimals trim to "0.5".
    const int decimals = std::clamp(14 - int(std::floor(std::log10(std::fabs(x)))), 0, 30);
    QString text = QString::number(x, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value that rounds to "-0" is shown as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

Answer text(const QString& body)
{
    Answer a;
    // Status and content type come from Answer's own defaults; the body is converted to cp1251,
    // the clients' encoding.
    a.body = platform::cp1251::fromUnicode(body);
    return a;
}

Answer plain(int status, const QByteArray& body)
{
    Answer a;
    a.status = status;
    a.contentType = "text/plain";
    a.body = body;
    return a;
}

// profileLengths gives each field's maximum length at the same index; 14 entries in each, matching
// the loop counts in profileSave and registerMember.
const char* const profileFields[] = {"namei", "name2", "about", "telephone", "emailo", "website", "skype",
                                     "ok", "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"};
// The longest text each profile editor field takes.
const int profileLengths[] = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};

// --- account service ---

// One run of a request: the store, the key derivation made for an earlier run, and the
// one this run asks for.
struct Ctx {
    Store& store;
    // done is the outcome of the derivation an earlier run asked for, and need is what this run
    // asks for, set to something other than None by hashed() or signedIn().
    const KeyWork& done;
    KeyWork need;
};

// The stored form of a new password; empty when it is still to be derived (c.need) or the
// derivation was refused.
QString hashed(Ctx& c, const QString& pw)
{
    const KeyWork& d = c.done;
    // Reuses the derived hash only if it was made for exactly this password; a refused derivation
    // gives an empty string, which the callers treat as failure.
    if (d.done && d.need == KeyWork::Hash && d.password == pw)
        return d.refused ? QString() : d.hash;
    // Asks for a hash and returns empty; Handle then replaces the handler's answer, so the "fail"
    // or "no" that follows is never sent.
    c.need = KeyWork{KeyWork::Hash, QString(), QString(), pw};
    return QString();
}

Answer registerMember(Ctx& c, const Form& form)
{
    Store& store = c.store;
    Member m;
    QString* texts[] = {&m.nick, &m.pw, &m.city, &m.country1, &m.country2, &m.sex, &m.email, &m.dater,
                        &m.r01, &m.r02, &m.r03};
    const char* names[] = {"nick", "pw", "city", "country1", "country2", "sex", "email", "dater", "R01", "R02", "R03"};
    // Eleven text fields in the same order as names; a missing field reads as empty and must still
    // fit its rule.
    for (int i = 0; i < 11; ++i)
        *texts[i] = form.value(names[i]);
    // The nick uses the Account set, which only has Latin letters, and must not look like the
    // operator's nick; sex must be exactly "M" or "W".
    const bool valid = fits(m.nick, AccountNickRule) && !reserved(m.nick) && fits(m.pw, PasswordRule) &&
                       fits(m.city, CityRule) && fits(m.country1, CountryRule) && countryCode(m.country2) &&
                       (m.sex == QLatin1String("M") || m.sex == QLatin1String("W")) && email(m.email) &&
                       fits(m.dater, WordRule) && fits(m.r01, WordRule) && fits(m.r02, WordRule) &&
                       fits(m.r03, WordRule);
    if (!valid)
        return text(QStringLiteral("fail"));
    // A new member starts with nothing, whatever the form says the balance is.
    m.r04 = 0;
    qint64* numbers[] = {&m.r05, &m.r06};
    const char* numberNames[] = {"R05", "R06"};
    // R05 and R06 may be absent, which leaves the struct's value, but when present they must be
    // signed 32-bit integers.
    for (int i = 0; i < 2; ++i) {
        const QString v = form.value(numberNames[i]);
        if (!v.isEmpty() && !int32(v, *numbers[i]))
            return text(QStringLiteral("fail"));
    }
    // A new member has 14 empty profile texts, one for each profile field.
    for (int i = 0; i < 14; ++i)
        m.info << QString();
    // A taken nick answers "is" before hashing, so no derivation allowance is spent on it.
    if (store.member(m.nick))
        return text(QStringLiteral("is"));
    // On the first run this asks for a hash and returns; the second run checks everything again
    // and adds the member with the hash.
    m.pw = hashed(c, m.pw);
    if (m.pw.isEmpty())
        return text(QStringLiteral("fail"));
    return text(store.addMember(m) ? QStringLiteral("ok") : QStringLiteral("fail"));
}

// The member whose nick and password the form carries. A password check that is not
// remembered needs a key derivation: the request then asks for it (c.need) and runs
// again with its outcome, so the derivation is made off the server's thread. A password
// the store still keeps plain is hashed on the way (not in a store that takes no writes).
std::optional<Member> signedIn(Ctx& c, const QString& nick, const QString& pw)
{
    auto m = c.store.member(nick);
    if (!m)
        return std::nullopt;
    // A plain stored password is compared at once; on success and in a writable store, it is
    // replaced by a hash made in a later run of the same request.
    if (!IsPasswordHash(m->pw)) {
        if (!CheckPassword(m->pw, pw))
            return std::nullopt;
        if (!c.store.readOnly()) {
            const QString hash = hashed(c, pw);
            // An empty hash means the first run asked for it, or the derivation was refused;
            // either way this run reports no member.
            if (hash.isEmpty())
                return std::nullopt;
            m->pw = hash;
            c.store.savePassword(m->nick, m->pw);
        }
        return m;
    }
    // A remembered success needs no derivation and uses no allowance.
    if (RememberedPassword(m->nick, m->pw, pw))
        return m;
    const KeyWork& d = c.done;
    // The outcome applies only if it was made for the same nick, stored hash and password; if the
    // store changed between runs, a new check is requested.
    if (d.done && d.need == KeyWork::Check && d.nick == m->nick && d.stored == m->pw && d.password == pw) {
        if (!d.good)
            return std::nullopt;
        RememberPassword(m->nick, m->pw, pw);
        return m;
    }
    // Asks the caller for a PBKDF2 check; nullopt here becomes a work request, not the answer
    // "no".
    c.need = KeyWork{KeyWork::Check, m->nick, m->pw, pw};
    return std::nullopt;
}

std::optional<Member> signedIn(Ctx& c, const Form& form)
{
    return signedIn(c, form.value("nick"), form.value("pw"));
}

Answer login(Ctx& c, const Form& form)
{
    Store& store = c.store;
    const auto m = signedIn(c, form);
    if (!m)
        return text(QStringLiteral("no"));
    // Twelve fields joined by blanks and framed as "$...$"; r04, r05 and r06 are written as
    // numbers.
    const QStringList fields = {m->city, m->country1, m->country2, m->sex, m->email, m->dater, m->r01, m->r02, m->r03,
                                QString::number(m->r04), QString::number(m->r05), QString::number(m->r06)};
    return text(QLatin1Char('$') + fields.join(QLatin1Char(' ')) + QLatin1Char('$'));
}

Answer gameRead(Ctx& c, const Form& form)
{
    Store& store = c.store;
    const auto m = signedIn(c, form);
    if (!m)
        return text(QStringLiteral("no"));
    // The game code comes from the first field ending in "best"; a member with no record gets all
    // zeros and "#" for R2.
    const auto g = store.game(m->nick, form.gameCodeWith("best"));
    if (!g)
        return text(QStringLiteral("$0 0 0 0 0 0 0 #$"));
    // The eight fields are in the order the client reads them; the rating uses number() so it has
    // no exponent.
    const QStringList f = {QString::number(g->kon), QString::number(g->best), number(g->rating),
                           QString::number(g->ses), QString::number(g->konl), QString::number(g->score),
                           QString::number(g->r1), g->r2};
    return text(QLatin1Char('$') + f.join(QLatin1Char(' ')) + QLatin1Char('$'));
}

Answer gameSave(Ctx& c, const Form& form)
{
    Store& store = c.store;
    const QString code = form.gameCodeWith("ses");
    const auto m = signedIn(c, form);
    if (!m)
        return text(QStringLiteral("no"));
    GameRecord g;
    qint64* numbers[] = {&g.kon, &g.best, &g.ses, &g.konl, &g.score, &g.r1};
    const char* names[] = {"kon", "best", "ses", "konl", "score", "R1"};
    // All six counters must be signed 32-bit integers; any missing or bad field fails the whole
    // save.
    for (int i = 0; i < 6; ++i)
        if (!int32(form.value(code + QLatin1String(names[i])), *numbers[i]))
            return text(QStringLiteral("fail"));
    // The rating is bounded by the kon just read, as rating() describes.
    if (!rating(form.value(code + QStringLiteral("rating")), g.rating, g.kon))
        return text(QStringLiteral("fail"));
    g.r2 = form.value(code + QStringLiteral("R2"));
    if (!fits(g.r2, WordRule))
        return text(QStringLiteral("fail"));
    // An empty R2 is stored as "#".
    if (g.r2.isEmpty())
        g.r2 = QStringLiteral("#");
    return text(store.saveGame(m->nick, code, g) ? QStringLiteral("ok") : QStringLiteral("fail"));
}

Answer topTen(Store& store, const Form& form)
{
    QString out;
    const QString code = form.gameCodeWith("kon");
    const auto list = store.gameList(code);
    // At most the first ten rows of the store's list, each row ended with "*".
    for (qsizetype i = 0; i < list.size() && i < 10; ++i) {
        const Member& m = list[i].first;
        const double r = list[i].second.rating;
        // The place comes from the rating through placeFor, not from the row's position in the
        // list.
        const QStringList f = {QString::number(store.placeFor(code, r)), m.nick, m.city, m.country1, m.country2,
                               m.sex, number(r)};
        out += QLatin1Char('$') + f.join(QLatin1Char(' ')) + QLatin1Char('*');
    }
    return text(out);
}

Answer balanceChange(Ctx& c, const Form& form)
{
    Store& store = c.store;
    auto m = signedIn(c, form);
    if (!m)
        return text(QStringLiteral("no"));
    qint64 amount = 0;
    if (!int32(form.value("R04"), amount))
        return text(QStringLiteral("fail"));
    // The amount may be negative: with r04 = 100 and R04 = −150 the balance would be −50, so the
    // answer is "fail" and nothing is saved.
    const qint64 balance = m->r04 + amount;
    if (balance < 0 || balance > IntMax)
        return text(QStringLiteral("fail"));
    m->r04 = balance;
    return text(store.saveMember(*m) ? QStringLiteral("ok") : QStringLiteral("fail"));
}

Answer profileSave(Ctx& c, const Form& form)
{
    Store& store = c.store;
    auto m = signedIn(c, form);
    if (!m)
        return text(QStringLiteral("no"));
    QStringList info;
    // All 14 texts are replaced together; one that is too long or uses "$", "~" or a control
    // character fails the whole save.
    for (int i = 0; i < 14; ++i) {
        const QString v = form.value(profileFields[i]);
        if (!fits(v, Rule{0, profileLengths[i], Chars::Line}))
            return text(QStringLiteral("fail"));
        info << v;
    }
    m->info = info;
    return text(store.saveMember(*m) ? QStringLiteral("ok") : QStringLiteral("fail"));
}

// Debit and credit in the request's one transaction: a write that fails fails both.
Answer transfer(Ctx& c, const Form& form)
{
    Store& store = c.store;
    auto from = signedIn(c, form);
    if (!from)
        return text(QStringLiteral("no"));
    qint64 amount = 0;
    // Only positive amounts: zero or negative transfers fail before the recipient is looked up.
    if (!int32(form.value("R04"), amount) || amount < 1)
        return text(QStringLiteral("fail"));
    auto to = store.member(form.value("nick2"));
    // An unknown recipient or the sender itself both answer "nonick".
    if (!to || to->nick == from->nick)
        return text(QStringLiteral("nonick"));
    if (from->r04 < amount)
        return text(QStringLiteral("few"));
    // The recipient's balance must stay within 32 bits; the sender's check above keeps it from
    // going negative.
    if (to->r04 + amount > IntMax)
        return text(QStringLiteral("fail"));
    from->r04 -= amount;
    to->r04 += amount;
    // Both members are saved in the same request transaction; if either save fails, the answer is
    // "fail" and runInStore rolls back.
    return text(store.saveMember(*from) && store.saveMember(*to) ? QStringLiteral("ok") : QStringLiteral("fail"));
}

Answer account(Ctx& c, const Form& form, Kind kind)
{
    Store& store = c.store;
    switch (kind) {
    case Kind::Login: return login(c, form);
    case Kind::MemberCount: return text(QStringLiteral("$%1$").arg(store.memberCount()));
    // Balance and profile reads need only a nick, no password.
    case Kind::BalanceRead: {
        const auto m = store.member(form.value("nick"));
        return text(m ? QStringLiteral("$%1$").arg(m->r04) : QStringLiteral("no"));
    }
    case Kind::BalanceChange: return balanceChange(c, form);
    case Kind::ProfileRead: {
        const auto m = store.member(form.value("nick"));
        return text(m ? QLatin1Char('$') + m->info.join(QLatin1Char('~')) + QLatin1Char('$') : QStringLiteral("no"));
    }
    case Kind::ProfileSave: return profileSave(c, form);
    case Kind::Transfer: return transfer(c, form);
    case Kind::Register: return registerMember(c, form);
    case Kind::GameSave: return gameSave(c, form);
    case Kind::GameRead: return gameRead(c, form);
    case Kind::Place: {
        double r = 0;
        // Place uses the first field ending in "rating", with no kon bound beyond the default.
        const QString code = form.gameCodeWith("rating");
        if (!rating(form.value(code + QStringLiteral("rating")), r))
            return text(QStringLiteral("fail"));
        return text(QStringLiteral("$%1$").arg(store.placeFor(code, r)));
    }
    case Kind::TopTen: return topTen(store, form);
    default: return text(QStringLiteral("fail"));
    }
}

// --- world rating and chat ---

QString worldRows(const QList<WorldRow>& rows)
{
    QString out;
    for (const WorldRow& r : rows) {
        // Ten fields per row, joined by blanks, framed "$...*".
        const QStringList f = {QString::number(r.place), QString::number(r.rid), QString::number(r.score), r.nick,
                               r.country, r.city, r.r07, r.r08, r.r09, r.r10};
        out += QLatin1Char('$') + f.join(QLatin1Char(' ')) + QLatin1Char('*');
    }
    return out;
}

// The number the next chat line takes, or -1 when none is left: a client reads the
// newest and sends it + 1, so the newest stays below the largest number it can hold.
qint64 nextChatNumber(Store& store)
{
    const auto newest = store.worldRows(ChatListId, 1);
    // Example: a newest line numbered 41 gives 42, and an empty chat gives 1; a negative newest is
    // treated as 0.
    const qint64 next = newest.isEmpty() ? 1 : std::max<qint64>(newest.first().score, 0) + 1;
    // If the newest number is IntMax − 1, the next would be IntMax, so -1 is returned and no line
    // can be added.
    return next <= IntMax - 1 ? next : -1;
}

Answer world(Store& store, const HttpRequestData& request, Kind kind)
{
    QByteArray body = request.body;
    // A submission may end with "*", which is cut before the body is parsed as a form.
    if (kind == Kind::WorldSubmit && body.endsWith('*'))
        body.chop(1);
    const Form form(body);
    qint64 gid = 0;
    // World count reads its list id from "rgid", the others from "gid"; a bad id answers "fail"
    // for count and submit, and an empty body for lists.
    if (!int32(form.value(kind == Kind::WorldCount ? "rgid" : "gid"), gid) || !worldListId(gid))
        return text(kind == Kind::WorldCount || kind == Kind::WorldSubmit ? QStringLiteral("fail") : QString());
    switch (kind) {
    case Kind::WorldCount: return text(QStringLiteral("$%1#").arg(store.worldCount(gid)));
    case Kind::WorldSubmit: {
        WorldRow row;
        row.gid = gid;
        if (!int32(form.value("score"), row.score))
            return text(QStringLiteral("fail"));
        QString* texts[] = {&row.nick, &row.country, &row.city, &row.r07, &row.r08, &row.r09, &row.r10};
        const char* names[] = {"nick", "country", "city", "R7", "R8", "R9", "R10"};
        const Rule rules[] = {NickRule, CountryRule, CityRule, WordRule, WordRule, StampRule, MessageRule};
        // Seven fields, each checked against its own rule in the same order as names.
        for (int i = 0; i < 7; ++i) {
            *texts[i] = form.value(names[i]);
            if (!fits(*texts[i], rules[i]))
                return text(QStringLiteral("fail"));
        }
        // The row's nick must not look like the operator's, and R7 must be a sex letter or empty.
        if (reserved(row.nick) || !sexLetter(row.r07))
            return text(QStringLiteral("fail"));
        // The chat numbers its lines itself: the client's newest + 1 and nothing else.
        if (gid == ChatListId && row.score != nextChatNumber(store))
            return text(QStringLiteral("fail"));
        const qint64 place = store.addWorldRow(row);
        // A place below 1 from the store counts as a failed write.
        return text(place < 1 ? QStringLiteral("fail") : QStringLiteral("$%1#").arg(place));
    }
    case Kind::WorldOwn:
        // The own list is filtered by the form's nick and city.
        return text(worldRows(store.worldRows(gid, 10, form.value("nick"), form.value("city"), true)));
    default: return text(worldRows(store.worldRows(gid, 10)));
    }
}

// --- statistics and the per-group table ---

Answer counters(Store& store, const Form& form, Kind kind)
{
    qint64 gid = 0;
    if (!int32(form.value("gid"), gid) || !gameId(gid))
        return text(kind == Kind::StatRead || kind == Kind::TableRead ? QString() : QStringLiteral("$fail#"));
    switch (kind) {
    case Kind::StatRead: {
        const StatRecord s = store.stat(gid);
        // Two leading zeros, likes and last liker, then every entry of s.x, then "0" and "#".
        QStringList f = {QStringLiteral("0"), QStringLiteral("0"), QString::number(s.likes), s.lastLike};
        for (qint64 x : s.x)
            f << QString::number(x);
        f << QStringLiteral("0") << QStringLiteral("#");
        return text(QLatin1Char('$') + f.join(QLatin1Char(' ')) + QLatin1Char('*'));
    }
    case Kind::StatLike: {
        StatRecord s = store.stat(gid);
        const QString nick = form.value("stat4");
        // The liker's nick must fit the Passport rule and not look like the operator's; a like
        // count already at IntMax fails.
        if (!fits(nick, NickRule) || reserved(nick) || s.likes >= IntMax)
            return text(QStringLiteral("$fail#"));
        ++s.likes;
        s.lastLike = nick;
        return text(store.saveStat(gid, s) ? QStringLiteral("$ok#") : QStringLiteral("$fail#"));
    }
    case Kind::Stat12:
    case Kind::Table40: {
        // Stat12 updates the first 12 entries of s.x; Table40 updates the 40-value table.
        const int n = kind == Kind::Stat12 ? 12 : 40;
        StatRecord s;
        QList<qint64> t;
        if (kind == Kind::Stat12) {
            s = store.stat(gid);
            t = QList<qint64>(s.x, s.x + 12);
        } else {
            t = store.table(gid);
        }
        // Each of R1..Rn is added as a delta; any missing value or a sum outside 0..IntMax fails
        // before anything is saved, so none of the deltas are applied.
        for (int i = 1; i <= n; ++i) {
            qint64 v = 0;
            if (!int32(form.value(QStringLiteral("R%1").arg(i)), v) || t[i - 1] + v < 0 || t[i - 1] + v > IntMax)
                return text(QStringLiteral("$fail#"));
            t[i - 1] += v;
        }
        bool saved = false;
        if (kind == Kind::Stat12) {
            std::copy(t.begin(), t.end(), s.x);
            saved = store.saveStat(gid, s);
        } else {
            saved = store.saveTable(gid, t);
        }
        return text(saved ? QStringLiteral("$ok#") : QStringLiteral("$fail#"));
    }
    default: {
        QStringList f;
        for (qint64 v : store.table(gid))
            f << QString::number(v);
        return text(QLatin1Char('$') + f.join(QLatin1Char(' ')) + QLatin1Char('*'));
    }
    }
}

// --- photos ---

struct Part {
    QByteArray name;
    QByteArray fileName;   // empty for a text part
    QByteArray data;
};

// The parts of a multipart body, in order; empty when it is not one.
QList<Part> multipartParts(const HttpRequestData& request)
{
    QList<Part> parts;
    const QByteArray type = request.header("content-type");
    const qsizetype b = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || b < 0)
        return parts;
    // The boundary is whatever follows "boundary="; a quoted boundary is cut at its closing quote.
    QByteArray boundary = type.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    // Returns the text between the quotes after key=", or empty if either quote is missing.
    auto quoted = [](const QByteArray& head, const QByteArray& key) {
        const qsizetype f = head.indexOf(key + "=\"");
        if (f < 0)
            return QByteArray();
        const qsizetype start = f + key.size() + 2;
        const qsizetype end = head.indexOf('"', start);
        return end < 0 ? QByteArray() : head.mid(start, end - start);
    };
    qsizetype pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        // The part's header starts after the delimiter and its CRLF, and ends at the first blank
        // line.
        const qsizetype headStart = pos + delimiter.size() + 2;
        const qsizetype headEnd = request.body.indexOf("\r\n\r\n", headStart);
        // The closing delimiter "--boundary--" has no blank line after it, so the loop ends there.
        if (headEnd < 0)
            break;
        // A part's data runs up to the CRLF before the next delimiter; that CRLF is not part of
        // the data.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, headEnd + 4);
        if (next < 0)
            break;
        const QByteArray head = request.body.mid(headStart, headEnd - headStart);
        // "filename=" holds "name=" too: the name is the one after a "; " or at the start.
        QByteArray name = quoted(head, "; name");
        if (name.isEmpty())
            name = quoted(head, ";name");
        parts.append({name, quoted(head, "filename"), request.body.mid(headEnd + 4, next - headEnd - 4)});
        // Moves past the CRLF, so pos points at the next delimiter.
        pos = next + 2;
    }
    return parts;
}

Answer upload(Ctx& c, const HttpRequestData& request)
{
    Store& store = c.store;
    QString fileName, nick, pw;
    QByteArray data;
    for (const Part& p : multipartParts(request)) {
        // Only a "file" part with a file name supplies the photo; later parts with the same name
        // replace earlier ones.
        if (p.name == "file" && !p.fileName.isEmpty()) {
            fileName = QString::fromUtf8(p.fileName);
            data = p.data;
        } else if (p.name == "nick") {
            nick = platform::cp1251::toUnicode(p.data);
        } else if (p.name == "pw") {
            pw = platform::cp1251::toUnicode(p.data);
        }
    }
    int w = 0;
    int h = 0;
    // The photo must be a ".jpg" exactly 200 by 250 pixels; this check comes before the password,
    // so a bad file never asks for a derivation.
    if (!fileName.endsWith(QLatin1String(".jpg")) || !JpegSize(data, w, h) || w != 200 || h != 250)
        return plain(200, "Refused");
    // Only the member's own photo, proved by the password.
    const auto m = signedIn(c, nick, pw);
    // The file name without ".jpg" must be the member's own nick.
    if (!m || fileName.chopped(4) != m->nick || !store.savePhoto(m->nick, data))
        return plain(200, "Refused");
    return plain(200, "Ok");
}

Answer avatar(Store& store, const HttpRequestData& request)
{
    // The file name is the rest of the path after the avatar folder's prefix, percent-decoded.
    const QString name = QUrl::fromPercentEncoding(request.bare().mid(qsizetype(sizeof(Paths::Avatars)) - 1));
    if (name.endsWith(QLatin1String(".jpg")))
        if (const auto photo = store.photo(name.chopped(4))) {
            Answer a;
            a.contentType = "image/jpeg";
            a.body = *photo;
            return a;
        }
    return plain(404, "Not Found");
}

// --- pages ---

// Addresses from the server's own, never from the request's Host header, which anyone
// could set to send the page's readers elsewhere.
Answer config(const ProtocolOptions& options)
{
    const QString base = options.baseAddress;
    // Each address is the server's base address plus the page's path, scrambled with the key for
    // its setting.
    auto coded = [&](const char* path, std::uint16_t key) {
        return Scrambler::ScrambleText(base + QLatin1String(path), key);
    };
    const QString rating = coded(Paths::World, Scrambler::KeySettings);
    // Both world-rating settings get the same address; each line ends with "#" and CRLF.
    QString page = QStringLiteral("WTGamesPath=%1#\r\nWTGamesPatt=%1#\r\nStatPath=%2#\r\nAccPath=%3#\r\n")
                       .arg(rating, coded(Paths::Stat, Scrambler::KeySettings), coded(Paths::Account, Scrambler::KeyAccount));
    if (options.pauseWorld)
        page += QStringLiteral("WTGamesPause#\r\n");
    if (options.pauseChat)
        page += QStringLiteral("CTGamesPause#\r\n");
    return plain(200, page.toLatin1());
}

} // namespace

const char* KindName(Kind kind)
{
    static const char* const names[] = {
        "register", "login", "game-read", "game-save", "place", "member-count", "top-ten", "balance-read",
        "balance-change", "profile-read", "profile-save", "transfer", "world-count", "world-submit", "world-own", "world-top-ten",
        "stat-read", "stat-like", "stat-12", "table-read", "table-40", "upload", "avatar", "top-up", "status",
        "config", "unknown"};
    // Indexes by the kind's numeric value, so this list must follow the Kind enum's order and
    // length.
    return names[static_cast<int>(kind)];
}

FormFields ParseForm(const QByteArray& body)
{
    auto decode = [](const QByteArray& raw) {
        QByteArray out;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '+') {
                out += ' ';
            } else if (c == '%' && i + 2 < raw.size() && isxdigit(uchar(raw[i + 1])) && isxdigit(uchar(raw[i + 2]))) {
                out += char(raw.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                out += c;
            }
        }
        // Example: "a%20b+c" decodes to the bytes "a b c", then converts from cp1251.
        return platform::cp1251::toUnicode(out);
    };
    FormFields fields;
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        // A pair without "=" gives that name with an empty value; an empty pair, as from
        // "a=1&&b=2", gives an empty name.
        fields.append({decode(eq < 0 ? pair : pair.left(eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1))});
    }
    return fields;
}

bool SplitGameField(const QString& name, QString& code, QString& suffix)
{
    for (const char* s : suffixes) {
        if (!name.endsWith(QLatin1String(s)))
            continue;
        // Example: "sol412best" ends in "best", leaving "sol412", whose number 412 lies in
        // 401..445, so the code is "sol412".
        const QString c = name.chopped(qsizetype(qstrlen(s)));
        bool known = false;
        for (const char* group : {"solvd", "soltu", "solpg", "solbo", "soluq"})
            known = known || c == QLatin1String(group);
        // Apart from the five named groups, a code is "sol" plus three digits from 401 to 445.
        if (!known && c.size() == 6 && c.startsWith(QLatin1String("sol"))) {
            bool ok = false;
            const int n = c.mid(3).toInt(&ok);
            known = ok && n >= 401 && n <= 445;
        }
        if (known) {
            code = c;
            suffix = QString::fromLatin1(s);
            return true;
        }
    }
    return false;
}

namespace {

// Within a page, the service's own fields tell its requests apart.
Kind accountKind(const Form& form)
{
    // The first label found in this order decides the kind; a form with "country1" is a
    // registration.
    const std::pair<const char*, Kind> labels[] = {
        {"label0", Kind::Login}, {"label1", Kind::MemberCount}, {"labelqyvread", Kind::BalanceRead},
        {"labelqyvsave", Kind::BalanceChange}, {"labelinforead", Kind::ProfileRead},
        {"labelinfosave", Kind::ProfileSave}, {"labelqyvsend", Kind::Transfer}, {"country1", Kind::Register}};
    for (const auto& [label, kind] : labels)
        if (form.has(label))
            return kind;
    if (!form.gameCodeWith("ses").isEmpty())
        return Kind::GameSave;
    if (form.has("pw") && !form.gameCodeWith("best").isEmpty())
        return Kind::GameRead;
    // Place and top ten need a form of exactly one field; any extra field makes the request
    // Unknown.
    if (form.fields().size() == 1 && !form.gameCodeWith("rating").isEmpty())
        return Kind::Place;
    if (form.fields().size() == 1 && !form.gameCodeWith("kon").isEmpty())
        return Kind::TopTen;
    return Kind::Unknown;
}

Kind worldKind(const Form& form)
{
    if (form.has("rgid"))
        return Kind::WorldCount;
    if (form.has("score"))
        return Kind::WorldSubmit;
    return form.has("nick") ? Kind::WorldOwn : Kind::WorldTopTen;
}

Kind statKind(const Form& form)
{
    if (form.has("stat3"))
        return Kind::StatLike;
    return form.has("R1") ? Kind::Stat12 : Kind::StatRead;
}

Kind tableKind(const Form& form)
{
    return form.has("R1") ? Kind::Table40 : Kind::TableRead;
}

struct PageEntry {
    const char* path;
    bool folder;             // the path is a folder: every file in it
    Page page;
    const char* method;
    qint64 maxBody;
};

constexpr qint64 FormBytes = 64 * 1024;

// PageOf checks entries in this order; only the avatar entry matches a folder prefix.
const PageEntry pages[] = {
    {Paths::Account, false, Page::Account, "POST", FormBytes},
    {Paths::World, false, Page::World, "POST", FormBytes},
    {Paths::Stat, false, Page::Stat, "POST", FormBytes},
    {Paths::Table, false, Page::Table, "POST", FormBytes},
    {Paths::Upload, false, Page::Upload, "POST", MaxBodyBytes},
    {Paths::Avatars, true, Page::Avatar, "GET", 0},
    {Paths::TopUp, false, Page::TopUp, "GET", 0},
    {Paths::Status, false, Page::Status, "GET", 0},
    {Paths::Config, false, Page::Config, "GET", 0},
};

const PageEntry* entryOf(Page page)
{
    for (const PageEntry& e : pages)
        if (e.page == page)
            return &e;
    return nullptr;
}

} // namespace

Page PageOf(const HttpRequestData& head)
{
    const QByteArray path = head.bare();
    for (const PageEntry& e : pages)
        if (e.folder ? path.startsWith(e.path) : path == e.path)
            return e.page;
    return Page::None;
}

bool MethodKnown(const QByteArray& method)
{
    return method == "GET" || method == "POST";
}

bool MethodFits(Page page, const QByteArray& method)
{
    const PageEntry* e = entryOf(page);
    // An unknown path accepts GET or POST, so it reaches handle() and gets a 404 rather than a
    // 405.
    return e ? method == e->method : MethodKnown(method);
}

qint64 MaxBodyOf(Page page)
{
    const PageEntry* e = entryOf(page);
    // An unknown path may carry a body up to the form limit.
    return e ? e->maxBody : FormBytes;
}

Kind Classify(const HttpRequestData& request)
{
    const Page page = PageOf(request);
    // A known page with the wrong method is Unknown; onReadyRead answers it with 405 before it
    // ever gets here.
    if (!MethodFits(page, request.method))
        return Kind::Unknown;
    switch (page) {
    case Page::Account: return accountKind(Form(request.body));
    case Page::World: return worldKind(Form(request.body));
    case Page::Stat: return statKind(Form(request.body));
    case Page::Table: return tableKind(Form(request.body));
    case Page::Upload: return Kind::Upload;
    case Page::Avatar: return Kind::Avatar;
    case Page::TopUp: return Kind::TopUp;
    case Page::Status: return Kind::Status;
    case Page::Config: return Kind::Config;
    case Page::None: break;
    }
    return Kind::Unknown;
}

namespace {

Answer handle(Ctx& c, const HttpRequestData& request, Kind kind, const ProtocolOptions& options)
{
    Store& store = c.store;
    switch (kind) {
    case Kind::Register: case Kind::Login: case Kind::GameRead: case Kind::GameSave: case Kind::Place:
    case Kind::MemberCount: case Kind::TopTen: case Kind::BalanceRead: case Kind::BalanceChange:
    case Kind::ProfileRead: case Kind::ProfileSave: case Kind::Transfer:
        // Only the account service, and upload below, gets the Ctx, so only those can ask for a
        // key derivation.
        return account(c, Form(request.body), kind);
    case Kind::WorldCount: case Kind::WorldSubmit: case Kind::WorldOwn: case Kind::WorldTopTen:
        return world(store, request, kind);
    case Kind::StatRead: case Kind::StatLike: case Kind::Stat12: case Kind::TableRead: case Kind::Table40:
        return counters(store, Form(request.body), kind);
    case Kind::Upload: return upload(c, request);
    case Kind::Avatar: return avatar(store, request);
    case Kind::TopUp:
        return text(QStringLiteral("<html><body><p>This local server takes no payments. A balance changes with "
                                   "<code>vardelin-server --credit NICK AMOUNT</code>.</p></body></html>"));
    case Kind::Status: return plain(200, "NewsVardelin2.1=N####\r\n");
    case Kind::Config: return config(options);
    case Kind::Unknown: break;
    }
    return plain(404, "Not Found");
}

} // namespace

Answer Handle(Store& store, const HttpRequestData& request, Kind kind, const ProtocolOptions& options,
              const KeyWork& done)
{
    Ctx c{store, done, {}};
    Answer answer = handle(c, request, kind, options);
    // Whatever the handler returned is replaced by an empty answer carrying only the work, and
    // runInStore rolls the transaction back.
    if (c.need.need != KeyWork::None) {
        // Nothing was written: the request runs again once the key is derived.
        answer = Answer{};
        answer.work = c.need;
    }
    return answer;
}

void Derive(KeyWork& work)
{
    // Runs on a worker thread: a check fills good, a hash fills hash, and done is set in both
    // cases.
    if (work.need == KeyWork::Check)
        work.good = CheckPassword(work.stored, work.password);
    else if (work.need == KeyWork::Hash)
        work.hash = HashPassword(work.password);
    work.done = true;
}


qint64 PostOperatorLine(Store& store, const QString& message)
{
    // The line is cut to 80 characters; each blank and each character a chat line may not hold
    // becomes "_".
    QString line = message.left(MessageRule.max);
    // The chat shows "_" as a blank; anything the clients cannot frame becomes one.
    for (QChar& c : line)
        if (c.isSpace() || !allowed(c, MessageRule.chars))
            c = QLatin1Char('_');
    WorldRow row;
    row.gid = ChatListId;
    row.score = nextChatNumber(store);
    // Returns -1 when no chat number is left or the store refuses the row.
    if (row.score < 1)
        return -1;
    row.nick = QString::fromLatin1(OperatorNick);
    row.city = QStringLiteral("-");
    row.r08 = QStringLiteral("4.0");
    row.r09 = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm_dd.MM.yyyy")) + QStringLiteral("_Vardelin");
    row.r10 = line;
    return store.addWorldRow(row) < 1 ? -1 : row.score;
}

bool JpegSize(const QByteArray& bytes, int& width, int& height)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    // A JPEG starts with FF D8; shorter or different data is no JPEG.
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF)
            return false;
        const uchar marker = p[i + 1];
        // A run of FF bytes is fill before a marker; each extra FF is skipped.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // Each segment's big-endian length counts its own two length bytes, so a value below 2 is
        // invalid and the next marker is 2 + length bytes on.
        const int length = (p[i + 2] << 8) | p[i + 3];
        if (length < 2)
            return false;
        // Start-of-frame markers are C0..CF except C4, C8 and CC.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > n)
                return false;
            // After marker, length and one precision byte come height and width: FF C0 00 11 08 00
            // FA 00 C8 gives height 250 and width 200.
            height = (p[i + 5] << 8) | p[i + 6];
            width = (p[i + 7] << 8) | p[i + 8];
            return true;
        }
        i += 2 + length;
    }
    return false;
}

} // namespace VardelinServer
