/*
 * Keeps the server's state in an SQLite database through one named Qt connection, which every
 * method looks up again by name_ instead of holding a QSqlDatabase. open creates the tables and
 * the index, switches to write-ahead logging, then probes with a write whether the file takes
 * writes. When any setup step fails it falls back to openReadOnly, which reads the file as it
 * stands. Every write goes through write(), which records a failure in writeFailed_ and error_, so
 * a caller between begin() and commit() can tell whether to roll back. Fixed-length number arrays
 * are stored as blank-separated text and the member profile as '~'-joined text, and the helpers
 * split them back to fixed lengths.
 */
#include "server/Store.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace VardelinServer {

namespace {

// Numbers the connection names so that each Store gets its own Qt connection; the atomic
// fetch-and-add keeps two Stores opened at the same moment, even on different threads, from
// sharing a name.
QAtomicInt connectionSerial;

// Every statement uses IF NOT EXISTS, so running the list on an existing file changes nothing; the
// index follows the world listing's order of gid, then score descending, then rid.
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS members (nick TEXT PRIMARY KEY, pw TEXT, city TEXT, country1 TEXT, "
    "country2 TEXT, sex TEXT, email TEXT, dater TEXT, r01 TEXT, r02 TEXT, r03 TEXT, r04 INTEGER, "
    "r05 INTEGER, r06 INTEGER, info TEXT)",
    "CREATE TABLE IF NOT EXISTS games (nick TEXT, code TEXT, kon INTEGER, best INTEGER, rating REAL, "
    "ses INTEGER, konl INTEGER, score INTEGER, r1 INTEGER, r2 TEXT, PRIMARY KEY (nick, code))",
    "CREATE TABLE IF NOT EXISTS world (rid INTEGER PRIMARY KEY AUTOINCREMENT, gid INTEGER, score INTEGER, "
    "nick TEXT, country TEXT, city TEXT, r07 TEXT, r08 TEXT, r09 TEXT, r10 TEXT)",
    "CREATE INDEX IF NOT EXISTS world_list ON world (gid, score DESC, rid)",
    "CREATE TABLE IF NOT EXISTS stats (gid INTEGER PRIMARY KEY, likes INTEGER, lastlike TEXT, counters TEXT)",
    "CREATE TABLE IF NOT EXISTS tables40 (gid INTEGER PRIMARY KEY, counters TEXT)",
    "CREATE TABLE IF NOT EXISTS photos (nick TEXT PRIMARY KEY, jpeg BLOB)",
};

// Writes the n numbers separated by single blanks, so {3, 0, 12} gives "3 0 12"; n = 0 gives an
// empty string.
QString joinNumbers(const qint64* v, int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << QString::number(v[i]);
    return parts.join(QLatin1Char(' '));
}

// Reverses joinNumbers and always fills exactly n slots: missing numbers become 0 and extra ones
// are ignored, so "5 7" read into three slots gives 5, 7, 0; a part that is not a number also
// reads as 0.
void splitNumbers(const QString& text, qint64* v, int n)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < n; ++i)
        v[i] = i < parts.size() ? parts[i].toLongLong() : 0;
}

// Reads the fifteen columns of memberColumns by position, starting at column `at`, in the same
// order as that list.
Member memberOf(const QSqlQuery& q, int at = 0)
{
    Member m;
    QString* texts[] = {&m.nick, &m.pw, &m.city, &m.country1, &m.country2, &m.sex, &m.email, &m.dater,
                        &m.r01, &m.r02, &m.r03};
    // The first eleven columns are texts, taken in the order of the texts array, which must match
    // memberColumns.
    for (int i = 0; i < 11; ++i)
        *texts[i] = q.value(at + i).toString();
    m.r04 = q.value(at + 11).toLongLong();
    m.r05 = q.value(at + 12).toLongLong();
    m.r06 = q.value(at + 13).toLongLong();
    // An empty column splits into one empty part; padding to fourteen keeps reads of any of the
    // fourteen profile texts in range for empty or short columns, while a longer list stays as it
    // is.
    m.info = q.value(at + 14).toString().split(QLatin1Char('~'));
    while (m.info.size() < 14)
        m.info << QString();
    return m;
}

// Reads the eight columns of gameColumns by position from column `at`; gameList passes 15 because
// the member's fifteen columns come first in its rows.
GameRecord gameOf(const QSqlQuery& q, int at)
{
    GameRecord g;
    g.kon = q.value(at).toLongLong();
    g.best = q.value(at + 1).toLongLong();
    g.rating = q.value(at + 2).toDouble();
    g.ses = q.value(at + 3).toLongLong();
    g.konl = q.value(at + 4).toLongLong();
    g.score = q.value(at + 5).toLongLong();
    g.r1 = q.value(at + 6).toLongLong();
    g.r2 = q.value(at + 7).toString();
    return g;
}

// Positional readers, addMember and saveGame all depend on these orders, so a change to one list
// needs the matching reader and bind order changed too.
const char memberColumns[] = "nick, pw, city, country1, country2, sex, email, dater, r01, r02, r03, r04, r05, r06, info";
const char gameColumns[] = "kon, best, rating, ses, konl, score, r1, r2";

} // namespace

// A Store that never reached open has no connection name and nothing to remove.
Store::~Store()
{
    if (name_.isEmpty())
        return;
    {
        // The handle lives in its own block so that it is gone before removeDatabase, which
        // otherwise finds the connection still in use.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool Store::open(const QString& file)
{
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(SqlDriver))) {
        error_ = QStringLiteral("the SQLite driver of Qt is missing: install the Debian package %1")
                     .arg(QString::fromLatin1(SqlDriverPackage));
        return false;
    }
    // Names the connection before adding it, so every later lookup by name_ reaches this database.
    name_ = QStringLiteral("vardelin-server-%1").arg(connectionSerial.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(SqlDriver), name_);
    db.setDatabaseName(file);
    bool ready = db.open();
    if (!ready)
        error_ = db.lastError().text();
    // Each step runs only when all earlier ones succeeded, so error_ holds the text of the first
    // failure.
    ready = ready && exec(QStringLiteral("PRAGMA journal_mode=WAL")) && exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    for (const char* s : schema)
        ready = ready && exec(QString::fromLatin1(s));
    if (!ready)
        return openReadOnly(file);
    // Only a write tells (the permission bits say nothing to root): the header's user
    // version written back unchanged, and rolled back.
    QSqlQuery probe(db);
    // Reads the current user version (0 if it cannot be read) so that the probe writes back the
    // same value and changes nothing.
    const int version = probe.exec(QStringLiteral("PRAGMA user_version")) && probe.next() ? probe.value(0).toInt() : 0;
    probe.finish();
    // BEGIN IMMEDIATE takes the write lock; if it or the write fails, the store opens anyway but
    // is marked read-only.
    readOnly_ = !probe.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
                !probe.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    // Rolled back in both cases; open returns true even when readOnly_ is set.
    probe.exec(QStringLiteral("ROLLBACK"));
    return true;
}

// A file or folder that takes no writes (write-ahead logging cannot make its -shm file in
// a read-only folder): the file is read as it stands, every write fails.
bool Store::openReadOnly(const QString& file)
{
    // Kept so that, when both read-only modes fail too, the caller sees why the writable open
    // failed.
    const QString firstError = error_;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.close();
    // URI filenames let the mode and immutable parameters be appended to the file name below.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    // "immutable" reads without the -shm file: nothing can change the file meanwhile, as
    // its folder takes no writes.
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        // fromLocalFile percent-encodes the path, so a '?' or '#' in it does not end the file part
        // before the appended parameter.
        db.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + QLatin1Char('?') +
                           QLatin1String(mode));
        if (db.open()) {
            QSqlQuery q(db);
            // A successful open proves little by itself; a read of members shows the file is a
            // database with this schema.
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM members")) && q.next()) {
                readOnly_ = true;
                error_.clear();
                return true;
            }
        }
        // Closed before the next mode is tried; after both fail, the connection is left closed.
        db.close();
    }
    error_ = firstError;
    return false;
}

// Only writes pass through here, so writeFailed_ reflects writes alone; a failed read leaves it
// untouched.
bool Store::write(QSqlQuery& q)
{
    if (q.exec())
        return true;
    writeFailed_ = true;
    error_ = q.lastError().text();
    return false;
}

bool Store::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (q.exec(sql))
        return true;
    error_ = q.lastError().text();
    return false;
}

// Clears the flag so that each transaction reports only its own failed writes.
bool Store::begin()
{
    writeFailed_ = false;
    return QSqlDatabase::database(name_, false).transaction();
}

bool Store::commit()
{
    return QSqlDatabase::database(name_, false).commit();
}

void Store::rollback()
{
    QSqlDatabase::database(name_, false).rollback();
}

// Gives nullopt both when no member has the nick and when the query fails.
std::optional<Member> Store::member(const QString& nick)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT %1 FROM members WHERE nick = ?").arg(QLatin1String(memberColumns)));
    q.addBindValue(nick);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return memberOf(q);
}

// Fifteen placeholders in memberColumns order; a nick already present breaks the primary key, so
// the insert fails and sets writeFailed_.
bool Store::addMember(const Member& m)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("INSERT INTO members (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                  .arg(QLatin1String(memberColumns)));
    for (const QString* t : {&m.nick, &m.pw, &m.city, &m.country1, &m.country2, &m.sex, &m.email, &m.dater, &m.r01,
                             &m.r02, &m.r03})
        q.addBindValue(*t);
    q.addBindValue(m.r04);
    q.addBindValue(m.r05);
    q.addBindValue(m.r06);
    q.addBindValue(m.info.join(QLatin1Char('~')));
    return write(q);
}

// Only the balance r04 and the profile info change. An unknown nick updates no row yet still
// counts as success.
bool Store::saveMember(const Member& m)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("UPDATE members SET r04 = ?, info = ? WHERE nick = ?"));
    q.addBindValue(m.r04);
    q.addBindValue(m.info.join(QLatin1Char('~')));
    q.addBindValue(m.nick);
    return write(q);
}

bool Store::savePassword(const QString& nick, const QString& stored)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("UPDATE members SET pw = ? WHERE nick = ?"));
    q.addBindValue(stored);
    q.addBindValue(nick);
    return write(q);
}

// Also 0 when the query fails.
qint64 Store::memberCount()
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM members")) && q.next() ? q.value(0).toLongLong() : 0;
}

std::optional<GameRecord> Store::game(const QString& nick, const QString& code)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT %1 FROM games WHERE nick = ? AND code = ?").arg(QLatin1String(gameColumns)));
    q.addBindValue(nick);
    q.addBindValue(code);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return gameOf(q, 0);
}

// INSERT OR REPLACE on the (nick, code) key: saving a second time replaces the first record.
bool Store::saveGame(const QString& nick, const QString& code, const GameRecord& g)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO games (nick, code, %1) VALUES (?,?,?,?,?,?,?,?,?,?)")
                  .arg(QLatin1String(gameColumns)));
    q.addBindValue(nick);
    q.addBindValue(code);
    for (qint64 v : {g.kon, g.best})
        q.addBindValue(v);
    q.addBindValue(g.rating);
    for (qint64 v : {g.ses, g.konl, g.score, g.r1})
        q.addBindValue(v);
    q.addBindValue(g.r2);
    return write(q);
}

QList<QPair<Member, GameRecord>> Store::gameList(const QString& code)
{
    QList<QPair<Member, GameRecord>> out;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    // Prefixes every column but the first, which gets "m." from the query text, giving "m.nick,
    // m.pw, ..."; nick alone would be ambiguous between the two tables.
    QString members = QLatin1String(memberColumns);
    members.replace(QLatin1String(", "), QLatin1String(", m."));
    // Equal ratings come out by nick, so the order holds between calls; a game row whose nick has
    // no member row is left out by the inner join.
    q.prepare(QStringLiteral("SELECT m.%1, g.kon, g.best, g.rating, g.ses, g.konl, g.score, g.r1, g.r2 "
                             "FROM games g JOIN members m ON m.nick = g.nick WHERE g.code = ? "
                             "ORDER BY g.rating DESC, m.nick")
                  .arg(members));
    q.addBindValue(code);
    // A failed query gives an empty list.
    if (q.exec())
        while (q.next())
            out.append({memberOf(q), gameOf(q, 15)});
    return out;
}

// Counts strictly higher ratings, so equal ratings share a place: with ratings 9, 7, 7 a rating of
// 7 is placed 2 and a rating of 5 is placed 4.
qint64 Store::placeFor(const QString& code, double rating)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM games WHERE code = ? AND rating > ?"));
    q.addBindValue(code);
    q.addBindValue(rating);
    return 1 + (q.exec() && q.next() ? q.value(0).toLongLong() : 0);
}

qint64 Store::addWorldRow(WorldRow& row)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("INSERT INTO world (gid, score, nick, country, city, r07, r08, r09, r10) "
                             "VALUES (?,?,?,?,?,?,?,?,?)"));
    q.addBindValue(row.gid);
    q.addBindValue(row.score);
    for (const QString* t : {&row.nick, &row.country, &row.city, &row.r07, &row.r08, &row.r09, &row.r10})
        q.addBindValue(*t);
    // Returns -1 with nothing inserted; rid and place of the row stay as they were.
    if (!write(q))
        return -1;
    // The AUTOINCREMENT key grows with every insert, which is what orders equal scores by age.
    row.rid = q.lastInsertId().toLongLong();
    QSqlQuery p(QSqlDatabase::database(name_, false));
    // Counts the rows ahead in worldRows' order (score descending, then rid), so the place matches
    // the listing: with scores 50, 40, 40 a new 40 is placed 4.
    p.prepare(QStringLiteral("SELECT COUNT(*) FROM world WHERE gid = ? AND (score > ? OR (score = ? AND rid < ?))"));
    p.addBindValue(row.gid);
    p.addBindValue(row.score);
    p.addBindValue(row.score);
    p.addBindValue(row.rid);
    row.place = 1 + (p.exec() && p.next() ? p.value(0).toLongLong() : 0);
    return row.place;
}

qint64 Store::worldCount(qint64 gid)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM world WHERE gid = ?"));
    q.addBindValue(gid);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

QList<WorldRow> Store::worldRows(qint64 gid, int limit, const QString& nick, const QString& city, bool own)
{
    QList<WorldRow> out;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT rid, gid, score, nick, country, city, r07, r08, r09, r10 FROM world "
                             "WHERE gid = ? ORDER BY score DESC, rid"));
    q.addBindValue(gid);
    if (!q.exec())
        return out;
    // Counts every row read, including those the own mode skips, so each returned row keeps its
    // place in the whole list.
    qint64 place = 0;
    // Without own, reading stops once limit rows are taken; with own, the scan goes on through the
    // list until limit matching rows are found.
    while (q.next() && (own || out.size() < limit)) {
        ++place;
        WorldRow r;
        r.rid = q.value(0).toLongLong();
        r.gid = q.value(1).toLongLong();
        r.score = q.value(2).toLongLong();
        QString* texts[] = {&r.nick, &r.country, &r.city, &r.r07, &r.r08, &r.r09, &r.r10};
        for (int i = 0; i < 7; ++i)
            *texts[i] = q.value(3 + i).toString();
        r.place = place;
        // In own mode only rows whose nick and city both match are kept.
        if (own && (r.nick != nick || r.city != city))
            continue;
        out.append(r);
        if (out.size() >= limit)
            break;
    }
    return out;
}

// A gid with no row gives an all-zero record with an empty lastLike.
StatRecord Store::stat(qint64 gid)
{
    StatRecord s;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT likes, lastlike, counters FROM stats WHERE gid = ?"));
    q.addBindValue(gid);
    if (q.exec() && q.next()) {
        s.likes = q.value(0).toLongLong();
        s.lastLike = q.value(1).toString();
        // The twelve x values are kept as blank-separated text in one column.
        splitNumbers(q.value(2).toString(), s.x, 12);
    }
    return s;
}

bool Store::saveStat(qint64 gid, const StatRecord& s)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO stats (gid, likes, lastlike, counters) VALUES (?,?,?,?)"));
    q.addBindValue(gid);
    q.addBindValue(s.likes);
    q.addBindValue(s.lastLike);
    q.addBindValue(joinNumbers(s.x, 12));
    return write(q);
}

// Always forty values, with zeros where the gid has no row or the stored text is short.
QList<qint64> Store::table(qint64 gid)
{
    qint64 v[40] = {};
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT counters FROM tables40 WHERE gid = ?"));
    q.addBindValue(gid);
    if (q.exec() && q.next())
        splitNumbers(q.value(0).toString(), v, 40);
    return QList<qint64>(v, v + 40);
}

// Stores as many numbers as t holds, while table() reads back the first forty.
bool Store::saveTable(qint64 gid, const QList<qint64>& t)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO tables40 (gid, counters) VALUES (?,?)"));
    q.addBindValue(gid);
    q.addBindValue(joinNumbers(t.constData(), int(t.size())));
    return write(q);
}

// nullopt only when no row is found or the query fails; a stored empty BLOB comes back as an empty
// array.
std::optional<QByteArray> Store::photo(const QString& nick)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT jpeg FROM photos WHERE nick = ?"));
    q.addBindValue(nick);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toByteArray();
}

// Replaces any earlier photo of the same nick.
bool Store::savePhoto(const QString& nick, const QByteArray& jpeg)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO photos (nick, jpeg) VALUES (?,?)"));
    q.addBindValue(nick);
    q.addBindValue(jpeg);
    return write(q);
}

} // namespace VardelinServer
