// The account window's requests against a loopback account service: bodies as the
// service expects them and every reply form each request reads.
#include "foundation/Scrambler.h"
#include "online/Qyv_UAccC.h"
#include "platform/Cp1251.h"
#include "support/LoopbackServer.h"
#include "support/OnePageService.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into QString, so the Cyrillic nicks in these tests reach the calls as
// Unicode and compare as text.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// Each test sets the page's next answer with reply, makes a call and reads the posted body back
// with lastBody. Calls against stoppedAddress are expected to return each request's failure value.
class AccountRequestsTest : public testsupport::OnePageService {
protected:
    AccountRequestsTest() : OnePageService("/acc.php") {}
};

TEST_F(AccountRequestsTest, RegisterSendsTheWholeAccountAndReadsOkAndIs)
{
    Online::TQyvUser u;
    u.Nick = T("Вася");
    u.Pw = T("pa+ss");
    u.City = T("Omsk");
    u.Country1 = T("Russia");
    u.Country2 = T("2-014");
    u.Sex = QLatin1Char('M');
    u.EMail = T("v@a.ru");
    u.DateR = T("11.12.2026");
    u.R01 = u.R02 = u.R03 = T("xxx");
    u.R04 = 0;
    u.R05 = 0;
    u.R06 = 0;
    struct Case {
        const char* reply;
        int result;
    };
    // A reply reads 0 when it holds ok, even wrapped as "$ok#". It reads 1 when is appears, even
    // beside ok, and 2 otherwise. "token this" gives 2 although its letters contain both words, so
    // whole words are matched.
    for (const Case& c : {Case{"ok", 0}, Case{"$ok#", 0}, Case{"is", 1}, Case{"ok is", 1}, Case{"no", 2},
                          Case{"", 2}, Case{"token this", 2}}) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        EXPECT_EQ(Online::ServerRegister(address(), u), c.result);
    }
    // Every case posts the same record, so the last body stands for all. The nick goes as raw
    // cp1251 bytes, and the '+' in the password is percent-encoded as %2B. The other fields follow
    // in fixed order.
    EXPECT_EQ(lastBody(), "nick=" + platform::cp1251::fromUnicode(T("Вася")) +
                              "&pw=pa%2Bss&city=Omsk&country1=Russia&country2=2-014&sex=M&email=v@a.ru"
                              "&dater=11.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0");

    // A new member starts with nothing, whatever the record handed in says.
    u.R04 = 2147483647;
    reply("ok");
    EXPECT_EQ(Online::ServerRegister(address(), u), 0);
    EXPECT_TRUE(lastBody().contains("&R04=0&")) << lastBody().toStdString();
    // An unreachable service gives 2, the same as a refusal.
    EXPECT_EQ(Online::ServerRegister(stoppedAddress(), u), 2);
}

TEST_F(AccountRequestsTest, TopTenReadsUpToTenRowsAndPresetsTheRest)
{
    // Rows are read from index 1 to 10. Row 5 is seeded with a nick to show that rows the reply
    // does not fill are reset.
    platform::Arr<Online::TQyvTop10, 10> rows;
    rows[5].Nick = T("stale");
    bool ok = false;
    // Text before the first '$' is skipped, and each row runs from '$' to '*'. Bob's "40,25" reads
    // as 40.25, so a comma decimal is accepted. Cy's row has only four fields, so his country is
    // the fourth field and his sex falls back to M.
    reply("header$1 Ann Omsk Russia 2-014 W 55.5*$2 Bob Oslo Norway 1-020 M 40,25*$3 Cy Rome Italy*");
    Online::ServerTopTen(address(), T("sol431"), ok, rows);
    // The request body is the game name followed by kon=0.
    EXPECT_EQ(lastBody(), QByteArray("sol431kon=0"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows[1].Nick, T("Ann"));
    EXPECT_EQ(rows[1].City, T("Omsk"));
    EXPECT_EQ(rows[1].Country, T("2-014")) << "the fifth field, the code, wins";
    EXPECT_EQ(rows[1].Sex, QLatin1Char('W'));
    EXPECT_DOUBLE_EQ(rows[1].Rating, 55.5);
    EXPECT_EQ(rows[2].Country, T("1-020"));
    EXPECT_DOUBLE_EQ(rows[2].Rating, 40.25);
    EXPECT_EQ(rows[3].Country, T("Italy")) << "four fields: the fourth";
    EXPECT_EQ(rows[3].Sex, QLatin1Char('M'));
    // Rows 4 to 10 come back empty, with sex M and rating 0, including the seeded row 5.
    for (int i = 4; i <= 10; ++i) {
        EXPECT_TRUE(rows[i].Nick.isEmpty()) << i;
        EXPECT_EQ(rows[i].Sex, QLatin1Char('M'));
        EXPECT_EQ(rows[i].Rating, 0);
    }

    // With eleven rows sent, the tenth slot holds N10 and the eleventh is dropped without failing
    // the call.
    QByteArray eleven;
    for (int i = 1; i <= 11; ++i)
        eleven += "$" + QByteArray::number(i) + " N" + QByteArray::number(i) + " c 1 1-001 M 1*";
    reply(eleven);
    Online::ServerTopTen(address(), T("sol431"), ok, rows);
    EXPECT_TRUE(ok);
    EXPECT_EQ(rows[10].Nick, T("N10"));

    // A damaged row costs only itself: it stays empty and the others keep their places.
    reply("$1 Ann Omsk Russia 2-014 W 5*$2 Bob Oslo Norway 1-020 M 1.2.3*");
    Online::ServerTopTen(address(), T("sol431"), ok, rows);
    EXPECT_TRUE(ok);
    EXPECT_EQ(rows[1].Nick, T("Ann"));
    // The rating "1.2.3" cannot be read, so only row 2 stays empty.
    EXPECT_TRUE(rows[2].Nick.isEmpty());
    // Row 1's rating of 1e+20 is dropped like a damaged row. Ann and Bob still land in slots 2 and
    // 3.
    reply("$1 Rich Rome Italy 1-042 M 1e+20*$2 Ann Omsk Russia 2-014 W 5*$3 Bob Oslo Norway 1-020 M 4,5*");
    Online::ServerTopTen(address(), T("sol431"), ok, rows);
    EXPECT_TRUE(ok) << "one member's stored rating does not blank the list";
    EXPECT_TRUE(rows[1].Nick.isEmpty());
    EXPECT_EQ(rows[1].Rating, 0);
    EXPECT_EQ(rows[2].Nick, T("Ann"));
    EXPECT_EQ(rows[3].Nick, T("Bob"));
    EXPECT_DOUBLE_EQ(rows[3].Rating, 4.5);

    // A reply with no '$' at all still succeeds and leaves every row empty.
    reply("nothing yet");
    Online::ServerTopTen(address(), T("sol431"), ok, rows);
    EXPECT_TRUE(ok) << "an empty list is a list";
    EXPECT_TRUE(rows[1].Nick.isEmpty());
}

TEST_F(AccountRequestsTest, PlaceAndCountAreTheNumberAfterTheLastDollar)
{
    struct Case {
        const char* reply;
        bool ok;
        int value;
    };
    // The number must be closed by '$' or '*'. "$7" with nothing after it fails, and a failure
    // returns -1. Both requests share this reading.
    for (const Case& c : {Case{"$7$", true, 7}, Case{"$7", false, -1}, Case{"$x$", false, -1}, Case{"$12*", true, 12},
                          Case{"", false, -1}}) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        // ok starts opposite to the expected outcome, so the check proves the call wrote it.
        bool ok = !c.ok;
        EXPECT_EQ(Online::ServerPlaceForRating(address(), T("sol431"), 25.2, ok), c.value);
        EXPECT_EQ(ok, c.ok);
        ok = !c.ok;
        EXPECT_EQ(Online::ServerPlayerCount(address(), ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
    // Five cases times two calls make ten requests. The place request appends the rating 25.2 to
    // the game name, and the count request sends label1=0.
    ASSERT_EQ(server.requests().size(), 10);
    EXPECT_EQ(server.requests()[0].body, QByteArray("sol431rating=25.2"));
    EXPECT_EQ(server.requests()[1].body, QByteArray("label1=0"));
    bool ok = true;
    EXPECT_EQ(Online::ServerPlayerCount(stoppedAddress(), ok), -1);
    EXPECT_FALSE(ok);
}

TEST_F(AccountRequestsTest, BalanceReadAndChange)
{
    struct Case {
        const char* reply;
        bool ok;
        int balance;
    };
    // Negative balances are accepted. A non-digit, an empty "$$" or a missing dollar fails, and
    // the call then returns 0.
    for (const Case& c : {Case{"$150$", true, 150}, Case{"$-20$", true, -20}, Case{"no", false, 0},
                          Case{"$15a$", false, 0}, Case{"ok", false, 0}, Case{"$$", false, 0}}) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        bool ok = !c.ok;
        EXPECT_EQ(Online::ServerReadBalance(address(), T("Bob"), ok), c.balance);
        EXPECT_EQ(ok, c.ok);
    }
    // Only the last read's body is checked; every read posts the same one.
    EXPECT_EQ(lastBody(), QByteArray("nick=Bob&labelqyvread=0"));

    bool ok = false;
    reply("ok");
    EXPECT_TRUE(Online::ServerSaveBalance(address(), T("Bob"), T("se&cret"), -25, ok));
    EXPECT_TRUE(ok);
    // The '&' in the password is encoded as %26, and the change amount, here -25, goes as R04.
    EXPECT_EQ(lastBody(), QByteArray("nick=Bob&pw=se%26cret&labelqyvsave=0&R04=-25")) << "the password proves the member";
    reply("no");
    // A "no" reply and an unreachable service both return false.
    EXPECT_FALSE(Online::ServerSaveBalance(address(), T("Bob"), T("pw"), 10, ok));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(Online::ServerSaveBalance(stoppedAddress(), T("Bob"), T("pw"), 10, ok));
}

TEST_F(AccountRequestsTest, TransferIsOneRequestAndItsWordNamesTheOutcome)
{
    using Online::TransferOutcome;
    struct Case {
        const char* reply;
        TransferOutcome outcome;
    };
    // ok, in or out of dollars, means Done; nonick and few name their outcomes. Any other reply
    // fails, including "fewer" and "token", so only exact words count.
    for (const Case& c : {Case{"ok", TransferOutcome::Done}, Case{"$ok$", TransferOutcome::Done},
                          Case{"nonick", TransferOutcome::NoSuchMember}, Case{"few", TransferOutcome::TooFew},
                          Case{"no", TransferOutcome::Failed}, Case{"fail", TransferOutcome::Failed},
                          Case{"", TransferOutcome::Failed}, Case{"token", TransferOutcome::Failed},
                          Case{"fewer", TransferOutcome::Failed}}) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        // ok is seeded opposite to the expected value, so every case shows that the call sets it.
        bool ok = c.outcome != TransferOutcome::Done;
        EXPECT_EQ(Online::ServerTransfer(address(), T("Ann"), T("p+w"), T("Вася"), 30, ok), c.outcome);
        EXPECT_EQ(ok, c.outcome == TransferOutcome::Done);
    }
    // The password's '+' is encoded, the recipient's nick goes as raw cp1251 bytes after nick2,
    // and the amount goes as R04.
    EXPECT_EQ(lastBody(), "nick=Ann&pw=p%2Bw&labelqyvsend=0&nick2=" + platform::cp1251::fromUnicode(T("Вася")) + "&R04=30");
    bool ok = true;
    EXPECT_EQ(Online::ServerTransfer(stoppedAddress(), T("Ann"), T("pw"), T("Bob"), 30, ok), TransferOutcome::Failed);
    EXPECT_FALSE(ok);
}

TEST_F(AccountRequestsTest, ProfileReadInItsOwnFieldOrder)
{
    Online::TInfo14 info;
    info.YouTube = T("kept");
    bool ok = false;
    // The profile sits between dollars as '~'-separated fields, thirteen of them in a fixed order.
    // YouTube is not among them.
    reply("$Ivan~Petrov~About me~+7 1~i@p.ru~site.ru~skype1~ok1~vk1~tg1~fb1~tw1~in1$");
    Online::ServerReadInfo(address(), T("Bob"), ok, info);
    EXPECT_EQ(lastBody(), QByteArray("nick=Bob&labelinforead=0"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(QStringList({info.Name1, info.Name2, info.About, info.Telephone, info.EMailO, info.WebSite, info.Skype,
                           info.OK, info.VK, info.Telegram, info.FaceBook, info.Twitter, info.Instagramm}),
              (QStringList{T("Ivan"), T("Petrov"), T("About me"), T("+7 1"), T("i@p.ru"), T("site.ru"), T("skype1"),
                           T("ok1"), T("vk1"), T("tg1"), T("fb1"), T("tw1"), T("in1")}));
    EXPECT_EQ(info.YouTube, T("kept")) << "a field the reply leaves out keeps its value";

    // A reply starting with no is refused even when a profile follows, and the earlier values
    // stay.
    for (const char* refused : {"no", "no$A~B$"}) {
        SCOPED_TRACE(refused);
        reply(refused);
        Online::ServerReadInfo(address(), T("Bob"), ok, info);
        EXPECT_FALSE(ok);
        EXPECT_EQ(info.Name1, T("Ivan"));
    }
    // Only two fields arrive here; the test checks that Name2 takes the second and that the call
    // succeeds.
    reply("$Snow~nobody$");
    Online::ServerReadInfo(address(), T("Bob"), ok, info);
    EXPECT_TRUE(ok) << "\"no\" inside the profile is data";
    EXPECT_EQ(info.Name2, T("nobody"));
}

TEST_F(AccountRequestsTest, ProfileSaveKeepsItsSeparatorsOutOfTheValues)
{
    Online::TInfo14 info;
    info.Name1 = T("Ivan");
    info.Name2 = T("A~B$C");
    info.About = T("Tom & Jerry");
    info.WebSite = T("w");
    info.Skype = T("s");
    info.YouTube = T("y");
    bool ok = false;
    reply("ok");
    EXPECT_TRUE(Online::ServerSaveInfo(address(), T("Bob"), T("pw1"), info, ok));
    // Name1 is sent as namei. The '~' and '$' in Name2 become '-', '&' becomes %26, and spaces
    // stay raw. Empty fields are still sent, with youtube last.
    EXPECT_EQ(lastBody(), QByteArray("nick=Bob&pw=pw1&labelinfosave=0&namei=Ivan&name2=A-B-C&about=Tom %26 Jerry&telephone="
                                     "&emailo=&website=w&skype=s&ok=&vk=&telegram=&facebook=&twitter=&instagramm="
                                     "&youtube=y"));
    // Any reply other than ok makes the save fail.
    reply("error");
    EXPECT_FALSE(Online::ServerSaveInfo(address(), T("Bob"), T("pw1"), info, ok));
    EXPECT_FALSE(ok);
}

TEST_F(AccountRequestsTest, AvatarLoadsIntoItsSlot)
{
    // A 4x3 red JPEG built in memory is served as every good avatar.
    QImage face(4, 3, QImage::Format_RGB32);
    face.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(face.save(&buffer, "JPG"));
    // The coded folder address is kept here and restored at the end. Meanwhile it points at the
    // loopback server, scrambled with the account key.
    const QString saved = Online::AvatarFolderAddressCoded;
    Online::AvatarFolderAddressCoded =
        Scrambler::ScrambleText(server.url(T("/avatars/")), Scrambler::KeyAccount);
    server.setPage("/avatars/Bob.jpg", jpeg, "image/jpeg");
    // A Cyrillic nick is looked up as its cp1251 bytes, percent-encoded in the path.
    server.setPage("/avatars/" + platform::cp1251::fromUnicode(T("Вася")).toPercentEncoding() + ".jpg", jpeg,
                   "image/jpeg");
    server.setPage("/avatars/Broken.jpg", "not a picture", "image/jpeg");

    // Slot 1 fills AccountPhoto and slot 2 fills LeaderPhoto. Both are cleared first, so their
    // sizes prove which one loaded.
    Online::AccountPhoto = QImage();
    Online::LeaderPhoto = QImage();
    EXPECT_TRUE(Online::DownloadAvatar(T("Bob"), 1));
    EXPECT_EQ(Online::AccountPhoto.size(), QSize(4, 3));
    EXPECT_TRUE(Online::LeaderPhoto.isNull());
    EXPECT_TRUE(Online::DownloadAvatar(T("Вася"), 2));
    EXPECT_EQ(Online::LeaderPhoto.size(), QSize(4, 3));
    EXPECT_NE(server.requests().last().header("user-agent"), QByteArray("QyvOpenRelays"));

    // Bytes that do not decode as an image fail the same way as a missing page.
    EXPECT_FALSE(Online::DownloadAvatar(T("Broken"), 1));
    EXPECT_FALSE(Online::DownloadAvatar(T("Nobody"), 1));
    // A nick cannot leave the avatar folder.
    EXPECT_FALSE(Online::DownloadAvatar(T("../avatars/Bob"), 1));
    // The slash in the nick is percent-encoded, so the request stays under /avatars/.
    EXPECT_TRUE(server.requests().last().path.startsWith("/avatars/..%2F"));
    // The globals are put back so later tests see them as they were.
    Online::AvatarFolderAddressCoded = saved;
    Online::AccountPhoto = QImage();
    Online::LeaderPhoto = QImage();
}

} // namespace
