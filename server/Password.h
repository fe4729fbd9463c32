#pragma once
// Members' passwords as the store keeps them: salted PBKDF2-SHA256, never the password
// itself. A store written before hashing holds plain passwords; they still check, and
// the caller replaces them by a hash on the first good check.
#include <QString>

namespace VardelinServer {

// "$pbkdf2-sha256$<rounds>$<salt>$<key>", salt and key in base 64. A plain password
// never starts with "$": the server has always refused it in passwords.
QString HashPassword(const QString& password);
bool IsPasswordHash(const QString& stored);
// True when password matches what the store keeps, hashed or plain.
bool CheckPassword(const QString& stored, const QString& password);
// The same, remembering a good check of a hash for the member: every game read and save
// carries the password again, and then costs one keyed hash instead of a key derivation.
// The memory holds keyed hashes under a key of this process's own, never a password.
bool CheckMemberPassword(const QString& nick, const QString& stored, const QString& password);
// The memory of good checks alone: true when one is remembered (no derivation is made).
bool RememberedPassword(const QString& nick, const QString& stored, const QString& password);
void RememberPassword(const QString& nick, const QString& stored, const QString& password);

} // namespace VardelinServer
