/*
 * Stores passwords as "$pbkdf2-sha256$rounds$salt$key" strings, checks a password against either
 * such a string or a legacy plain one, and keeps a process-wide memory of good checks. The memory
 * maps a nick to the stored string and an HMAC-SHA256 of the password under a random key made once
 * per process, and a mutex guards it so the server thread and worker threads can share it.
 * CheckMemberPassword chains the memory, the full PBKDF2 check and remembering the success.
 */
#include "server/Password.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace VardelinServer {

namespace {

constexpr char Scheme[] = "pbkdf2-sha256";
// Some 15 ms a derivation here; a member's later requests are checked from memory.
constexpr int Rounds = 10000;
// On reaching this many entries the whole memory is cleared instead of evicting one, so its size
// stays bounded.
constexpr qsizetype RememberedMembers = 4096;
// 16 salt bytes base64-encode to 24 characters, and 32 key bytes to 44.
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;

// The password is hashed as UTF-8, so the same text gives the same key whatever its QString
// origin.
QByteArray derive(const QString& password, const QByteArray& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, KeyBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // Only the length can end the comparison early; equal-length inputs always visit every byte.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct Remembered {
    QString stored;
    QByteArray mac;
};

// One lock for the whole map, held only during lookup or insertion and never while a key is being
// derived.
QMutex rememberedLock;
QHash<QString, Remembered> remembered;

const QByteArray& processKey()
{
    // A function-local static is initialised once, even when first reached from two threads at the
    // same time.
    static const QByteArray key = [] {
        QByteArray k(32, Qt::Uninitialized);
        // 32 bytes filled as eight 32-bit words from the system generator.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(k.data()), 8);
        return k;
    }();
    return key;
}

QByteArray macOf(const QString& password)
{
    // A keyed hash of the password, so the memory can match a password again without storing it.
    return QMessageAuthenticationCode::hash(password.toUtf8(), processKey(), QCryptographicHash::Sha256);
}

} // namespace

QString HashPassword(const QString& password)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // SaltBytes / 4 words: four 32-bit words fill the 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    // Example: rounds 10000, a 24-character salt and a 44-character key give
    // "$pbkdf2-sha256$10000$<salt>$<key>".
    return QStringLiteral("$%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(Rounds)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, Rounds).toBase64()));
}

bool IsPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1Char('$') + QLatin1String(Scheme) + QLatin1Char('$'));
}

bool CheckPassword(const QString& stored, const QString& password)
{
    if (!IsPasswordHash(stored))
        return sameBytes(stored.toUtf8(), password.toUtf8());
    // The leading "$" makes the first of the five parts empty; base64 never contains "$", so salt
    // and key cannot split further.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 5)
        return false;
    bool ok = false;
    const int rounds = parts[2].toInt(&ok);
    // The round count is taken from the stored string, so it is bounded: outside 1..10,000,000,
    // the check fails without deriving anything.
    if (!ok || rounds < 1 || rounds > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[4].toLatin1());
    // An empty salt, which is also what invalid base64 decodes to, fails the check.
    return !salt.isEmpty() && sameBytes(derive(password, salt, rounds), key);
}

bool RememberedPassword(const QString& nick, const QString& stored, const QString& password)
{
    if (!IsPasswordHash(stored))
        return false;
    const QByteArray mac = macOf(password);
    // The MAC is computed before taking the lock, so the lock only covers the lookup.
    QMutexLocker lock(&rememberedLock);
    const auto it = remembered.constFind(nick);
    // The stored string must match too, so a changed hash or salt for the nick makes the memory
    // miss.
    return it != remembered.constEnd() && it->stored == stored && sameBytes(it->mac, mac);
}

void RememberPassword(const QString& nick, const QString& stored, const QString& password)
{
    if (!IsPasswordHash(stored))
        return;
    const QByteArray mac = macOf(password);
    QMutexLocker lock(&rememberedLock);
    // Clearing everything at the limit drops every remembered member; their next check derives
    // again.
    if (remembered.size() >= RememberedMembers)
        remembered.clear();
    remembered.insert(nick, Remembered{stored, mac});
}

bool CheckMemberPassword(const QString& nick, const QString& stored, const QString& password)
{
    // A plain stored password is compared directly and never remembered.
    if (!IsPasswordHash(stored))
        return CheckPassword(stored, password);
    // A remembered success skips the PBKDF2 derivation entirely.
    if (RememberedPassword(nick, stored, password))
        return true;
    if (!CheckPassword(stored, password))
        return false;
    // Only a good check is remembered; a wrong password leaves the memory as it was.
    RememberPassword(nick, stored, password);
    return true;
}

} // namespace VardelinServer
