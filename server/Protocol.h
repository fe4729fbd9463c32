#pragma once
// What each request to the protocol server is and what it answers: the services of the
// program's built-in addresses on one port, told apart by page and, within a page, by
// the fields of the body.
#include "server/HttpReader.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace VardelinServer {

class Store;

// The path of each service under the server's address.
namespace Paths {
inline constexpr char Account[] = "/acc.php";
inline constexpr char World[] = "/world.php";
inline constexpr char Stat[] = "/stat.php";
inline constexpr char Table[] = "/table.php";
inline constexpr char Avatars[] = "/ava/";
inline constexpr char Upload[] = "/upload.php";
inline constexpr char TopUp[] = "/topup.html";
inline constexpr char Status[] = "/status.txt";
inline constexpr char Config[] = "/config.txt";
} // namespace Paths

// The chat is this list of the world service; its administrator nick is the operator's.
inline constexpr qint64 ChatListId = 100;
inline constexpr char OperatorNick[] = "Moderator";

enum class Kind {
    Register, Login, GameRead, GameSave, Place, MemberCount, TopTen, BalanceRead, BalanceChange,
    ProfileRead, ProfileSave, Transfer,
    WorldCount, WorldSubmit, WorldOwn, WorldTopTen,
    StatRead, StatLike, Stat12, TableRead, Table40,
    Upload, Avatar, TopUp, Status, Config, Unknown,
};
const char* KindName(Kind kind);

// A key derivation (some 16 ms of PBKDF2) that a request needs before it can be answered:
// a password check that is not remembered, or the hash of a new password. The server
// makes it off its own thread and runs the request again with the outcome.
struct KeyWork {
    enum Need { None, Check, Hash };
    Need need = None;
    QString nick;       // Check: the member
    QString stored;     // Check: what the store keeps
    QString password;
    bool done = false;
    bool good = false;      // Check: the password is the member's
    QString hash;           // Hash: the stored form of the password
    bool refused = false;   // not made: the client's address has spent its derivations
};
// Makes the derivation; safe on any thread.
void Derive(KeyWork& work);

struct Answer {
    int status = 200;
    QByteArray contentType = "text/html; charset=windows-1251";
    QByteArray body;
    KeyWork work;   // need != None: no answer yet, run again with this derived
};

struct ProtocolOptions {
    bool pauseWorld = false;
    bool pauseChat = false;
    // "http://host:port", the address the configuration page hands out.
    QString baseAddress = QStringLiteral("http://127.0.0.1");
};

// A form body: pairs split at "&", each at its first "="; "+" a blank, "%XX" a byte,
// other bytes as they come; names and values read as code page 1251.
using FormFields = QList<QPair<QString, QString>>;
FormFields ParseForm(const QByteArray& body);

// A game code and a field suffix of a per-game field name ("sol431konl" gives "sol431"
// and "konl"); false when the name holds no known game code and suffix.
bool SplitGameField(const QString& name, QString& code, QString& suffix);

// The pages of the server. A request goes to its page by its path; each page takes one
// method, and only then does the page's service tell its requests apart by their fields.
enum class Page { Account, World, Stat, Table, Upload, Avatar, TopUp, Status, Config, None };
Page PageOf(const HttpRequestData& head);
bool MethodKnown(const QByteArray& method);
// The page takes the method (an unknown page takes GET and POST, to answer 404).
bool MethodFits(Page page, const QByteArray& method);
// The longest body the page takes.
qint64 MaxBodyOf(Page page);

Kind Classify(const HttpRequestData& request);
// Runs one request against the store; the caller wraps it in a transaction.
// A request that needs a key derivation writes nothing and answers with the work to do
// (Answer::work); run it again with that work done.
Answer Handle(Store& store, const HttpRequestData& request, Kind kind, const ProtocolOptions& options,
              const KeyWork& done = {});

// The operator's line in the chat under OperatorNick, numbered after the newest; its
// number, or -1 when the store took no write. The caller wraps it in a transaction.
qint64 PostOperatorLine(Store& store, const QString& message);

// Width and height of a baseline or progressive JPEG; false for anything else.
bool JpegSize(const QByteArray& bytes, int& width, int& height);

} // namespace VardelinServer
