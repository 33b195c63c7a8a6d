/*
 * Checks that a hashed password verifies against the typed one only when both are identical, that
 * hashes are salted, and that stored hashes can be told from clear text. The two data-driven tests
 * run once per row; the salting test compares two hashes of one password.
 */
#include "text/password_hash.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstPasswordHash : public QObject {
    Q_OBJECT

private slots:
    void hashVerifiesOnlyTheSamePassword_data();
    void hashVerifiesOnlyTheSamePassword();
    void hashesAreSaltedArgon2id();
    void onlyStoredHashesCountAsHashes_data();
    void onlyStoredHashesCountAsHashes();
};

void TstPasswordHash::hashVerifiesOnlyTheSamePassword_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << u"wqk"_s << u"wqk"_s << true;
    QTest::newRow("chinese") << u"密码123"_s << u"密码123"_s << true;
    // An empty password is hashed like any other and accepts an empty entry.
    QTest::newRow("empty") << u""_s << u""_s << true;
    // From here on the typed text is close to the password but must be refused: verification
    // neither folds case nor trims blanks.
    QTest::newRow("case differs") << u"Admin"_s << u"admin"_s << false;
    QTest::newRow("trailing blank") << u"abc"_s << u"abc "_s << false;
    QTest::newRow("leading blank") << u"abc"_s << u" abc"_s << false;
    QTest::newRow("empty typed") << u"abc"_s << u""_s << false;
}

void TstPasswordHash::hashVerifiesOnlyTheSamePassword() {
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString hash = pelx::hashPassword(password);
    QVERIFY(pelx::isPasswordHash(hash));
    QCOMPARE(pelx::verifyPassword(hash, typed), accepted);
}

void TstPasswordHash::hashesAreSaltedArgon2id() {
    const QString first = pelx::hashPassword(u"wqk"_s);
    const QString second = pelx::hashPassword(u"wqk"_s);
    QVERIFY(first.startsWith(u"$argon2id$"_s));
    // The same password gives two different texts because each hash has its own salt, so hashes
    // cannot be compared with each other to check a password.
    QVERIFY(first != second);
    QVERIFY(!first.contains(u"wqk"_s));
    // The salt is part of the stored text, so the hash alone is enough to verify against.
    QVERIFY(pelx::verifyPassword(second, u"wqk"_s));
}

void TstPasswordHash::onlyStoredHashesCountAsHashes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hash");
    QTest::newRow("argon2id") << u"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"_s << true;
    // Recognised as well, although hashPassword() itself produces argon2id.
    QTest::newRow("argon2i") << u"$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"_s << true;
    QTest::newRow("clear text") << u"wqk"_s << false;
    // A leading dollar sign alone does not make a hash.
    QTest::newRow("dollar text") << u"$abc"_s << false;
    QTest::newRow("empty") << u""_s << false;
}

void TstPasswordHash::onlyStoredHashesCountAsHashes() {
    QFETCH(QString, text);
    QFETCH(bool, hash);
    QCOMPARE(pelx::isPasswordHash(text), hash);
    // A clear-text password never verifies as if it were its own hash.
    if (!hash) QVERIFY(!pelx::verifyPassword(text, text));
}

QTEST_GUILESS_MAIN(TstPasswordHash)
#include "tst_password_hash.moc"
