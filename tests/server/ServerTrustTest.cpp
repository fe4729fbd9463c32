// What one client can do to the others through the protocol server: every write to a
// member's stored data proves that member by the password, a new member starts at 0,
// a transfer moves currency in one transaction or not at all, ratings stay within what
// the games' scores can give and come back in plain decimals, and the chat numbers its
// lines itself.
#include "platform/Cp1251.h"
#include "platform/Http.h"
#include "support/MultipartBody.h"
#include "support/OnlineServerFixture.h"

#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

namespace P = VardelinServer::Paths;

// A registration form with a caller-chosen R04, so a test can offer a starting balance that the
// server has to ignore.
QByteArray registration(const QByteArray& nick, const QByteArray& pw, const QByteArray& r04 = "0")
{
    return "nick=" + nick + "&pw=" + pw + "&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.ru&"
           "dater=d&R01=xxx&R02=xxx&R03=xxx&R04=" + r04 + "&R05=0&R06=0";
}

// A one-colour JPEG; 200 by 250 is the only size the upload takes.
QByteArray jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// Every test starts with Bob (pass1) and Ann (pass2) registered at a balance of 0. balance and
// setBalance go to the store directly, so checks see what was stored rather than what a reply
// claims.
class ServerTrustTest : public testsupport::OnlineServerFixture {
protected:
    void SetUp() override
    {
        // Stops SetUp if the fixture's own setup failed, before any registration is sent.
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        ASSERT_EQ(reply(P::Account, registration("Bob", "pass1")), QByteArray("ok"));
        ASSERT_EQ(reply(P::Account, registration("Ann", "pass2")), QByteArray("ok"));
    }
    QByteArray reply(const char* path, const QByteArray& body)
    {
        return platform::httpPostRaw(server->url(QLatin1String(path)), body, "application/x-www-form-urlencoded").body;
    }
    // Dereferences the stored member, so it may only be passed a registered nick.
    qint64 balance(const char* nick) { return server->store().member(QString::fromLatin1(nick))->r04; }
    // Sets a balance through the store, outside the protocol, to reach amounts that no accepted
    // request would produce.
    void setBalance(const char* nick, qint64 value)
    {
        auto m = server->store().member(QString::fromLatin1(nick));
        m->r04 = value;
        ASSERT_TRUE(server->store().saveMember(*m));
    }
};

// Writes need a nick with its matching pw; reads do not. After Bob's save of 100, taking 101 would
// leave -1 and adding 2147483600 would pass 2147483647, so both fail; "1e3" is not taken as an
// integer. Ann's save of only namei reads back as her name followed by thirteen empty fields.
TEST_F(ServerTrustTest, BalanceProfileAndPhotoWritesNeedTheMembersPassword)
{
    struct Case {
        const char* what;
        QByteArray body, answer;
    };
    const Case cases[] = {
        {"a balance change without a password", "nick=Bob&labelqyvsave=0&R04=2147483647", "no"},
        {"a balance change with another's password", "nick=Bob&pw=pass2&labelqyvsave=0&R04=100", "no"},
        {"a balance change taking all", "nick=Ann&labelqyvsave=0&R04=-5", "no"},
        {"a balance change with the password", "nick=Bob&pw=pass1&labelqyvsave=0&R04=100", "ok"},
        {"a balance change below 0", "nick=Bob&pw=pass1&labelqyvsave=0&R04=-101", "fail"},
        {"a balance change past the top", "nick=Bob&pw=pass1&labelqyvsave=0&R04=2147483600", "fail"},
        {"a balance change of no number", "nick=Bob&pw=pass1&labelqyvsave=0&R04=1e3", "fail"},
        {"a profile save without a password", "nick=Ann&labelinfosave=0&namei=Hacked", "no"},
        {"a profile save with a wrong password", "nick=Ann&pw=pass1&labelinfosave=0&namei=Hacked", "no"},
        {"a profile save with the password", "nick=Ann&pw=pass2&labelinfosave=0&namei=Ann", "ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply(P::Account, c.body), c.answer) << c.what;
    EXPECT_EQ(reply(P::Account, "nick=Bob&labelqyvread=0"), QByteArray("$100$")) << "reads need no password";
    EXPECT_EQ(reply(P::Account, "nick=Ann&labelinforead=0"), QByteArray("$Ann~~~~~~~~~~~~~$"));

    struct Upload {
        const char* what;
        QList<QPair<QByteArray, QByteArray>> texts;
        QByteArray fileName, answer;
    };
    const Upload uploads[] = {
        {"a photo with no nick and password", {}, "Ann.jpg", "Refused"},
        {"a photo with a wrong password", {{"nick", "Ann"}, {"pw", "pass1"}}, "Ann.jpg", "Refused"},
        {"a photo for another member", {{"nick", "Bob"}, {"pw", "pass1"}}, "Ann.jpg", "Refused"},
        {"a photo of one's own", {{"nick", "Ann"}, {"pw", "pass2"}}, "Ann.jpg", "Ok"},
    };
    // A photo is taken only for the member's own name with that member's password.
    for (const Upload& u : uploads) {
        QByteArray type;
        const QByteArray body = testsupport::MultipartBody(u.texts, u.fileName, jpeg(200, 250), type);
        EXPECT_EQ(platform::httpPostRaw(server->url(QLatin1String(P::Upload)), body, type).body, u.answer) << u.what;
    }
    // The store holds a photo for Ann alone, so the refused uploads left nothing behind.
    EXPECT_TRUE(server->store().photo(QStringLiteral("Ann")));
    EXPECT_FALSE(server->store().photo(QStringLiteral("Bob")));
}

TEST_F(ServerTrustTest, ANewMemberStartsAtNothingWhateverTheFormSays)
{
    // The nick's digits are the length of the R04 offered: "2147483647" makes Rich10, "500" Rich3,
    // "-3" Rich2 and "x" Rich1. Each then reads $0$, whatever was sent and whether or not it was a
    // number.
    for (const QByteArray r04 : {"2147483647", "500", "-3", "x"})
        EXPECT_EQ(reply(P::Account, registration("Rich" + QByteArray::number(r04.size()), "pass3", r04)),
                  QByteArray("ok")) << r04.toStdString();
    for (const char* nick : {"Rich10", "Rich3", "Rich2", "Rich1"})
        EXPECT_EQ(reply(P::Account, "nick=" + QByteArray(nick) + "&labelqyvread=0"), QByteArray("$0$")) << nick;
}

// The balances are checked after each request. Refusals leave 100 and 0; 30 makes 70 and 30, the
// remaining 70 makes 0 and 100, and 1 sent back makes 1 and 99. An unknown target or the sender
// itself answers "nonick", too little answers "few", and a non-positive, fractional or over-32-bit
// amount answers "fail".
TEST_F(ServerTrustTest, ATransferIsOneTransactionRefusedAsAWhole)
{
    struct Case {
        const char* what;
        QByteArray body, answer;
        qint64 bob, ann;   // balances after, from Bob 100 and Ann 0 (or as the row before left them)
    };
    const QByteArray send = "&labelqyvsend=0&nick2=";
    const Case cases[] = {
        {"no password", "nick=Bob" + send + "Ann&R04=30", "no", 100, 0},
        {"a wrong password", "nick=Bob&pw=pass2" + send + "Ann&R04=30", "no", 100, 0},
        {"an unknown sender", "nick=Nobody&pw=pass1" + send + "Ann&R04=30", "no", 100, 0},
        {"an unknown target", "nick=Bob&pw=pass1" + send + "Nobody&R04=30", "nonick", 100, 0},
        {"the sender as target", "nick=Bob&pw=pass1" + send + "Bob&R04=30", "nonick", 100, 0},
        {"too little", "nick=Bob&pw=pass1" + send + "Ann&R04=101", "few", 100, 0},
        {"an amount of 0", "nick=Bob&pw=pass1" + send + "Ann&R04=0", "fail", 100, 0},
        {"a negative amount", "nick=Bob&pw=pass1" + send + "Ann&R04=-30", "fail", 100, 0},
        {"a fraction", "nick=Bob&pw=pass1" + send + "Ann&R04=2.5", "fail", 100, 0},
        {"an amount past 32 bits", "nick=Bob&pw=pass1" + send + "Ann&R04=4294967326", "fail", 100, 0},
        {"a transfer", "nick=Bob&pw=pass1" + send + "Ann&R04=30", "ok", 70, 30},
        {"all that is left", "nick=Bob&pw=pass1" + send + "Ann&R04=70", "ok", 0, 100},
        {"back", "nick=Ann&pw=pass2" + send + "Bob&R04=1", "ok", 1, 99},
    };
    setBalance("Bob", 100);
    for (const Case& c : cases) {
        EXPECT_EQ(reply(P::Account, c.body), c.answer) << c.what;
        EXPECT_EQ(balance("Bob"), c.bob) << c.what;
        EXPECT_EQ(balance("Ann"), c.ann) << c.what;
    }
    // Every send request is counted as a Transfer, refused ones included, so the count equals the
    // thirteen cases.
    EXPECT_EQ(server->count(VardelinServer::Kind::Transfer), int(std::size(cases)));

    // A target that would pass the top takes nothing, and the sender keeps it all.
    setBalance("Ann", 2147483600);
    setBalance("Bob", 100);
    // 2147483600 + 48 = 2147483648 passes 2147483647, so the transfer fails and the two balances
    // still add up to 2147483700.
    EXPECT_EQ(reply(P::Account, "nick=Bob&pw=pass1" + send + "Ann&R04=48"), QByteArray("fail"));
    EXPECT_EQ(balance("Bob") + balance("Ann"), 2147483700);
    // 47 brings Ann exactly to 2147483647 and leaves Bob 53.
    EXPECT_EQ(reply(P::Account, "nick=Bob&pw=pass1" + send + "Ann&R04=47"), QByteArray("ok"));
    EXPECT_EQ(balance("Ann"), 2147483647);
    EXPECT_EQ(balance("Bob"), 53);
}

// The credit to Ann fails inside the server after Bob was debited. Bob keeps 100 and Ann 0 only if
// both writes commit together or not at all.
TEST_F(ServerTrustTest, ATransferTheStoreCannotFinishChangesNeitherBalance)
{
    setBalance("Bob", 100);
    // The credit fails after the debit was made: the row of the target is gone from under
    // the update, as when the disk fills between the two writes.
    {
        // A separate named connection to the server's own database file, so the trigger lands
        // where the server writes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trust-trigger"));
        db.setDatabaseName(dir.filePath(QStringLiteral("server.sqlite")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON members WHEN NEW.nick = 'Ann' "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        db.close();
    }
    // The handle went out of scope first, because Qt expects no live QSqlDatabase under a
    // connection name when that name is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("trust-trigger"));
    const platform::HttpResult r = platform::httpPostRaw(
        account(), "nick=Bob&pw=pass1&labelqyvsend=0&nick2=Ann&R04=30", "application/x-www-form-urlencoded");
    EXPECT_NE(r.body, QByteArray("ok"));
    EXPECT_EQ(balance("Bob"), 100);
    EXPECT_EQ(balance("Ann"), 0);
}

// Bob's sol431 record save with a chosen kon and rating and every other field fixed.
QByteArray gameSave(const QByteArray& kon, const QByteArray& rating)
{
    return "nick=Bob&pw=pass1&sol431kon=" + kon + "&sol431best=0&sol431rating=" + rating +
           "&sol431ses=0&sol431konl=1&sol431score=0&sol431R1=0&sol431R2=#";
}

// For kon 1 the bound is 700 + 1 / 10 = 700.1, so 700.1 is taken and 700.2 refused; for kon
// 2147483647 it is about 214749064.7, so 214748364.7 passes. Read back, 5e-05 shows as 0.00005 and
// 4e-06 as 0. The record's third token is the rating, and Bob, the only sol431 record, is the last
// row of the top list.
TEST_F(ServerTrustTest, RatingsStayWithinWhatScoresGiveAndComeBackInPlainDecimals)
{
    // A rating is the mean deal score plus a tenth of the deals: at most 700 + Kon / 10.
    struct Case {
        const char* what;
        QByteArray kon, rating, saved, read;   // read: the rating as the record read gives it back
    };
    const Case cases[] = {
        {"far beyond any score", "1", "1e20", "fail", ""},
        {"far below any score", "1", "-1e20", "fail", ""},
        {"not a number", "1", "nan", "fail", ""},
        {"infinite", "1", "inf", "fail", ""},
        {"a tenth past the best deal", "1", "700.2", "fail", ""},
        {"the best first deal", "1", "700.1", "ok", "700.1"},
        {"a tiny rating", "1", "5e-05", "ok", "0.00005"},
        {"a rating too small to show", "1", "4e-06", "ok", "0"},
        {"a negative one", "3", "-12.25", "ok", "-12.25"},
        {"a long player's", "2147483647", "214748364.7", "ok", "214748364.7"},
        {"many deals", "2000000", "200123.456789012", "ok", "200123.456789012"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reply(P::Account, gameSave(c.kon, c.rating)), c.saved) << c.what;
        if (c.read.isEmpty())
            continue;
        const QByteArray record = reply(P::Account, "nick=Bob&pw=pass1&sol431best=0");
        EXPECT_EQ(record.split(' ').value(2), c.read) << c.what << ": " << record.toStdString();
        const QByteArray top = reply(P::Account, "sol431kon=0");
        EXPECT_TRUE(top.endsWith(" " + c.read + "*")) << c.what << ": " << top.toStdString();
    }
    // Place queries refuse the same non-numbers. 300000 beats the last saved 200123.456789012 and
    // places 1st; 0.00001 falls below it and places 2nd.
    EXPECT_EQ(reply(P::Account, "sol431rating=1e20"), QByteArray("fail"));
    EXPECT_EQ(reply(P::Account, "sol431rating=inf"), QByteArray("fail"));
    EXPECT_EQ(reply(P::Account, "sol431rating=300000"), QByteArray("$1$"));
    EXPECT_EQ(reply(P::Account, "sol431rating=0.00001"), QByteArray("$2$"));
}

// A chat line in list 100, by Ann unless another nick is given; its number travels in the score
// field.
QByteArray chatLine(qint64 number, const QByteArray& nick = "Ann")
{
    return "gid=100&nick=" + nick + "&city=Oslo&country=1-035&score=" + QByteArray::number(number) +
           "&R7=W&R8=4.0&R9=12:00&R10=Hello*";
}

// Only the number one past the newest line is taken: 1 first, then 2. A repeat, a skip, 0 or
// 2147483647 is refused, and rgid=100 then counts 2 lines.
TEST_F(ServerTrustTest, TheChatTakesOnlyTheNextNumberAndNeverOneNoClientCanFollow)
{
    struct Case {
        const char* what;
        qint64 number;
        QByteArray answer;
    };
    const Case cases[] = {
        {"the last number a client reads", 2147483647, "fail"},
        {"a number past the next", 2, "fail"},
        {"no number", 0, "fail"},
        {"the first", 1, "$1#"},
        {"the first again", 1, "fail"},
        {"the next", 2, "$1#"},
        {"one skipped", 4, "fail"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply(P::World, chatLine(c.number)), c.answer) << c.what;
    EXPECT_EQ(reply(P::World, "rgid=100"), QByteArray("$2#"));

    // Near the top: the last number given leaves the client its newest + 1.
    VardelinServer::WorldRow row;
    // A row put straight into the store at 2147483645 makes 2147483646 the next number taken.
    // 2147483647 is refused, and the operator line gets -1 because no number is left, so Ann's
    // 2147483646 stays the newest.
    row.gid = VardelinServer::ChatListId;
    row.score = 2147483645;
    row.nick = QStringLiteral("Bob");
    ASSERT_GT(server->store().addWorldRow(row), 0);
    EXPECT_EQ(reply(P::World, chatLine(2147483646)), QByteArray("$1#"));
    EXPECT_EQ(reply(P::World, chatLine(2147483647)), QByteArray("fail"));
    EXPECT_EQ(VardelinServer::PostOperatorLine(server->store(), QStringLiteral("Hello")), -1);
    EXPECT_TRUE(reply(P::World, "gid=100").startsWith("$1 ")) << "the newest stays 2147483646";
    EXPECT_TRUE(reply(P::World, "gid=100").contains(" 2147483646 Ann "));
}

TEST_F(ServerTrustTest, NicksThatLookLikeTheAdministratorsAreReservedInEveryNickField)
{
    // The lookalike letters as code page 1251 bytes, as a client would send them.
    const QByteArray cyrillicO = platform::cp1251::fromUnicode(QString::fromUtf8("о"));
    const QByteArray cyrillicM = platform::cp1251::fromUnicode(QString::fromUtf8("М"));
    struct Case {
        const char* what;
        const char* path;
        QByteArray body, answer;
    };
    // A Cyrillic letter or a zero in place of an o is refused in chat lines, results,
    // registrations and likes, as is the administrator's own nick in a like. A nick one letter
    // away, or one that only starts the same way, is taken.
    const Case cases[] = {
        {"a Cyrillic M in a chat nick", P::World, chatLine(1, cyrillicM + "oderator"), "fail"},
        {"a Cyrillic o in a chat nick", P::World, chatLine(1, "Moderat" + cyrillicO + "r"), "fail"},
        {"a Cyrillic o in a result's nick", P::World,
         "gid=431&nick=Moderat" + cyrillicO + "r&city=Oslo&country=1-035&score=5&R7=W&R8=4.0&R9=#&R10=#*", "fail"},
        {"a zero for an o", P::World, chatLine(1, "M0derator"), "fail"},
        {"a nick one letter away", P::Account, registration("Moderatox", "pass9"), "ok"},
        {"a zero in a registration", P::Account, registration("M0DERAT0R", "pass9"), "fail"},
        {"a like from the administrator", P::Stat, "gid=71&stat3=1&stat4=Moderator", "$fail#"},
        {"a like from a lookalike", P::Stat, "gid=71&stat3=1&stat4=" + cyrillicM + "oderator", "$fail#"},
        {"a nick that only starts alike", P::World, chatLine(1, "Moderators"), "$1#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply(c.path, c.body), c.answer) << c.what;
}

} // namespace
