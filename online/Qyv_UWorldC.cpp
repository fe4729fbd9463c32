/*
 * Requests for the world result lists. A request posts a list id, with a nick and city or a full
 * result where needed. readRows resets the ten caller rows to the list's id, then lets
 * ParseWorldRows fill the rows the reply holds. The two list reads first set the shared
 * ServerRequest read timeout to the list timeout.
 */
#include "online/Qyv_UWorldC.h"

#include "foundation/ServerRequest.h"

namespace Online {

namespace {

using ServerRequest::Field;
using ServerRequest::Reply;
using ServerRequest::StringBody;

QString S(const char* text)
{
    return QString::fromLatin1(text);
}

void readRows(const Reply& reply, int gid, bool& ok, TQyvRecords& rows)
{
    // Resetting first means a failed request still leaves every row stamped with gid and holding
    // the "#" markers.
    ok = false;
    for (TQyvRecord& r : rows) {
        r = TQyvRecord{};
        r.GID = gid;
    }
    if (!reply.ok)
        return;
    ParseWorldRows(reply.text, gid, rows);
    ok = true;
}

} // namespace

int ParseWorldRows(const QString& reply, int Gid, TQyvRecords& Rows)
{
    return ServerRequest::ReadRowList(reply, QLatin1Char('*'), 10, [&Rows, Gid](int i, const QStringList& f) {
        TQyvRecord row;
        row.GID = Gid;
        QString v;
        // Field 1 is the place and field 3 the score. Either one failing the strict integer check
        // drops the whole row, leaving it as prepared.
        if (Field(f, 1, v) && !ServerRequest::StrictInt(v, row.Place))
            return false;
        if (Field(f, 3, v) && !ServerRequest::StrictInt(v, row.Score))
            return false;
        // Reply fields 4 to 10 go to these seven texts in order; field 4, for example, fills Nick.
        QString* texts[] = {&row.Nick, &row.Country, &row.City, &row.R07, &row.R08, &row.R09, &row.R10};
        for (int t = 4; t <= 10; ++t)
            if (Field(f, t, v))
                *texts[t - 4] = v;
        Rows[i] = row;
        return true;
    });
}

int ReadWorldCount(const QString& Address, int Gid, bool& Ok)
{
    Ok = false;
    const Reply reply = ServerRequest::PostList(Address, {{S("rgid"), QString::number(Gid)}});
    int count = 0;
    // A count that cannot be read gives 0 with Ok false, so 0 alone does not tell an empty list
    // from a failure.
    if (reply.ok && ServerRequest::NumberAfterLastDollar(reply.text, count)) {
        Ok = true;
        return count;
    }
    return 0;
}

void ReadWorldTopTen(const QString& Address, int Gid, bool& Ok, TQyvRecords& Rows)
{
    // The shared read timeout is set before the request and is not restored here, so it stays in
    // force for later requests.
    ServerRequest::ReadTimeoutMs = ServerRequest::ListReadTimeoutMs;
    readRows(ServerRequest::PostList(Address, {{S("gid"), QString::number(Gid)}}), Gid, Ok, Rows);
}

void ReadWorldNeighbours(const QString& Address, int Gid, const QString& Nick, const QString& City, bool& Ok,
                         TQyvRecords& Rows)
{
    ServerRequest::ReadTimeoutMs = ServerRequest::ListReadTimeoutMs;
    const QByteArray body = StringBody().add(S("gid"), Gid).add(S("nick"), Nick).add(S("city"), City).bytes();
    readRows(ServerRequest::PostString(Address, body), Gid, Ok, Rows);
}

int SubmitWorldResult(const QString& Address, const QString& Nick, const QString& City, const QString& Country,
                      const QString& R7, int Score, int Gid, const QString& R9, const QString& R10, bool& Ok)
{
    Ok = false;
    StringBody body;
    // R8 is always sent as the fixed "4.0", and the body ends with a raw "*" after the last field.
    body.add(S("gid"), Gid)
        .add(S("nick"), Nick)
        .add(S("city"), City)
        .add(S("country"), Country)
        .add(S("score"), Score)
        .add(S("R7"), R7)
        .add(S("R8"), S("4.0"))
        .add(S("R9"), R9)
        .add(S("R10"), R10)
        .raw("*");
    const Reply reply = ServerRequest::PostString(Address, body.bytes());
    // A failed request returns 0; a reply without a readable place returns -1. Ok stays false in
    // both cases.
    if (!reply.ok)
        return 0;
    int place = -1;
    if (!ServerRequest::NumberAfterLastDollar(reply.text, place))
        return -1;
    Ok = true;
    return place;
}

} // namespace Online
