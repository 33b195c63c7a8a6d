/*
 * Draws a password from libsodium's random source, which has to be initialised first.
 */
#include "register/password_generator.h"

#include <sodium.h>

namespace pelx {
namespace {

constexpr char kAlphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kLength = 12;

}  // namespace

QString generatePassword() {
    if (sodium_init() < 0) return {};
    QString password;
    // The bound leaves out the array's closing NUL, and randombytes_uniform() avoids modulo bias.
    for (int i = 0; i < kLength; ++i)
        password += QChar::fromLatin1(kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)]);
    return password;
}

}  // namespace pelx
