// vardelin-server: the protocol server of the online services on one local port.
#include "foundation/ServerAddresses.h"
#include "server/OnlineServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Set from the signal handler, which may only write a sig_atomic_t; the timer in main polls it and
// quits the event loop from ordinary code.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int)
{
    stopRequested = 1;
}

// Static streams made on first use, shared by the command modes and the request log.
QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// Adds amountText to the member's balance r04 in one transaction; 1 for a bad number, an unknown
// member, an out-of-range result or a failed write, 0 otherwise.
int credit(VardelinServer::Store& store, const QString& nick, const QString& amountText)
{
    bool ok = false;
    const qint64 amount = amountText.toLongLong(&ok);
    store.begin();
    auto m = store.member(nick);
    if (!ok || !m) {
        store.rollback();
        err() << (ok ? QStringLiteral("no member named %1").arg(nick) : QStringLiteral("AMOUNT must be a whole number"))
              << Qt::endl;
        return 1;
    }
    // A negative amount lowers the balance: 100 with -30 gives 70, while 20 with -30 gives -10,
    // which is refused below.
    const qint64 balance = m->r04 + amount;
    // The balance must stay within 0 and the largest signed 32-bit value.
    if (balance < 0 || balance > 2147483647) {
        store.rollback();
        err() << "the balance would leave 0 .. 2147483647" << Qt::endl;
        return 1;
    }
    m->r04 = balance;
    // saveMember writes r04 and info, so the profile just read goes back unchanged.
    if (!store.saveMember(*m) || !store.commit()) {
        store.rollback();
        err() << "could not write the database" << Qt::endl;
        return 1;
    }
    out() << nick << " now holds " << balance << Qt::endl;
    return 0;
}

// The operator's line in the chat, under the administrator nick that no client may use.
int announce(VardelinServer::Store& store, const QString& message)
{
    store.begin();
    const qint64 number = VardelinServer::PostOperatorLine(store, message);
    // Message numbers start at 1; anything lower, including the -1 of a store that took no write,
    // counts as failure.
    if (number < 1 || !store.commit()) {
        store.rollback();
        err() << "could not write the database" << Qt::endl;
        return 1;
    }
    out() << "posted as message " << number << Qt::endl;
    return 0;
}

// Connections the descriptor limit leaves room for, after raising the soft limit as far
// as the hard one allows; the database and the process keep a few for themselves.
int connectionRoom(int wanted)
{
    // If the limits cannot be read, the wanted number is returned unchanged.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return wanted;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        // Asks for 64 more than wanted, capped at the hard limit: wanted 1000 with a hard limit of
        // 4096 gives 1064.
        raised.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(wanted) + 64);
        if (raised.rlim_cur > limit.rlim_cur && setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY)
        return wanted;
    // Keeps 64 descriptors aside and never gives fewer than 8: a soft limit of 1064 with 1000
    // wanted gives 1000, 256 gives 192, 50 gives 8.
    return int(std::max<rlim_t>(8, std::min<rlim_t>(rlim_t(wanted), limit.rlim_cur > 64 ? limit.rlim_cur - 64 : 8)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vardelin-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local server of Vardelin's online services."));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database file."), QStringLiteral("FILE"));
    const QCommandLineOption bind(QStringLiteral("bind"), QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                  QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one."),
                                  QStringLiteral("PORT"), QString::number(ServerAddresses::LocalServerPort));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Print one line per request."));
    const QCommandLineOption credit(QStringLiteral("credit"),
                                    QStringLiteral("Change the balance of NICK by the amount given as the argument, then exit."),
                                    QStringLiteral("NICK"));
    const QCommandLineOption announceOption(QStringLiteral("announce"),
                                            QStringLiteral("Post MESSAGE to the chat as the moderator, then exit."),
                                            QStringLiteral("MESSAGE"));
    const QCommandLineOption pauseWorld(QStringLiteral("pause-world"), QStringLiteral("Pause the world top ten."));
    const QCommandLineOption pauseChat(QStringLiteral("pause-chat"), QStringLiteral("Pause the chat."));
    parser.addOptions({db, bind, port, log, credit, announceOption, pauseWorld, pauseChat});
    parser.addPositionalArgument(QStringLiteral("AMOUNT"), QStringLiteral("With --credit: the amount to add."));
    parser.process(app);

    // Without --db the file goes in the per-user application data folder, which mkpath creates
    // when missing.
    QString file = parser.value(db);
    if (file.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        file = QDir(folder).filePath(QStringLiteral("vardelin-server.sqlite"));
    }
    VardelinServer::OnlineServer server;
    // The database opens before the command modes, so --credit and --announce change the same file
    // the server would serve.
    if (!server.open(file)) {
        err() << "vardelin-server: " << server.error() << Qt::endl;
        return 1;
    }
    // --credit is checked before --announce, and both exit without listening.
    if (parser.isSet(credit)) {
        if (parser.positionalArguments().size() != 1) {
            err() << "usage: vardelin-server --credit NICK AMOUNT" << Qt::endl;
            return 2;
        }
        // The :: reaches the function credit, which the local option also named credit hides here.
        return ::credit(server.store(), parser.value(credit), parser.positionalArguments().first());
    }
    if (parser.isSet(announceOption))
        return announce(server.store(), parser.value(announceOption));
    // A read-only store still serves requests; only this warning tells.
    if (server.store().readOnly())
        err() << "warning: " << file << " takes no writes; every request that writes will fail as a storage failure"
              << Qt::endl;

    // An address that does not parse gives a null QHostAddress; port 0 passes, and the system's
    // choice is printed from server.port() below.
    const QHostAddress address(parser.value(bind));
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (address.isNull() || !portOk || portNumber > 65535) {
        err() << "vardelin-server: bad --bind or --port" << Qt::endl;
        return 2;
    }
    if (!address.isLoopback())
        err() << "warning: listening beyond this machine; passwords travel in clear over plain http" << Qt::endl;
    server.options().pauseWorld = parser.isSet(pauseWorld);
    server.options().pauseChat = parser.isSet(pauseChat);
    if (parser.isSet(log))
        server.onRequest = [](const VardelinServer::LogEntry& e) {
            out() << e.status << ' ' << VardelinServer::KindName(e.kind) << ' '
                  << VardelinServer::EscapedForLog(e.method.left(20)) << ' '
                  << VardelinServer::EscapedForLog(e.path.left(200)) << Qt::endl;
        };
    // Set before listen, so the limit holds from the first connection.
    server.limits().maxConnections = connectionRoom(server.limits().maxConnections);
    if (!server.listen(address, quint16(portNumber))) {
        err() << "vardelin-server: " << server.error() << Qt::endl;
        return 1;
    }
    QString host = address.toString();
    // IPv6 addresses are bracketed so the printed address has a valid host part.
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    out() << "listening on http://" << host << ':' << server.port() << '/' << Qt::endl;

    // The handlers go in only once listening has started; before that an interrupt ends the
    // process the default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (stopRequested)
            app.quit();
    });
    // Polled every 100 ms, so a stop takes effect within about a tenth of a second.
    poll.start(100);
    const int rc = app.exec();
    // Closes the server once the event loop has returned.
    server.close();
    return rc;
}
