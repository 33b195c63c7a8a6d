/*
 * Hashes passwords and checks them through libsodium, which is started on first use. The hash
 * string carries its own salt and cost settings, so checking needs nothing but that string and the
 * typed password.
 */
#include "text/password_hash.h"

#include <sodium.h>

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

bool sodiumReady() {
    // sodium_init gives 1 when it already ran, which counts as ready; only a negative result is a
    // failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

QString hashPassword(const QString& password) {
    if (!sodiumReady()) return QString();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str_alg(
            hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& hash, const QString& typed) {
    // Stored text without the hash prefix matches no password, not even an identical one.
    if (!sodiumReady() || !isPasswordHash(hash)) return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

bool isPasswordHash(const QString& text) {
    return text.startsWith(u"$argon2"_s);
}

}  // namespace pelx
