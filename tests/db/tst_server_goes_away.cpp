#include "db/refusal.h"
#include "db/server_connection.h"
#include "db/transaction.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;
using pelx::Failure;
using pelx::Refusal;
using pelx::Row;
using pelx::ServerAddress;
using pelx::Transaction;
using pelx::ValueType;
using pelx::test::ServerDatabase;

namespace {

// What the driver says of a statement on a connection the server has dropped:
// a read with parameters, and a write with changes pending before it.
const QString kCutRead =
    u"FATAL:  terminating connection due to administrator command\n"
    u"server closed the connection unexpectedly\n"
    u"\tThis probably means the server terminated abnormally\n"
    u"\tbefore or while processing the request.\n;\nError while preparing parameters"_s;
const QString kCutWrite = u"SQLExecute unable due to the connection lost"_s;

std::unique_ptr<Transaction> connectTo(const ServerAddress& address, bool autoCommit) {
    auto t = std::make_unique<Transaction>();
    t->dbms = u"ODBC"_s;
    t->autoCommit = autoCommit;
    t->dbParm = u"ConnectString='%1'"_s.arg(
        pelx::serverConnectString(address, ServerDatabase::password(), 2000));
    if (t->connect() != 0) qWarning("connect: %s", qPrintable(t->sqlErrText()));
    return t;
}

// A port on the loopback address that takes connections and never answers, as
// a server that hangs: the system completes the handshake, nobody reads.
class SilentPort {
public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (::bind(socket_, any, length) == 0 && ::listen(socket_, 8) == 0 &&
            ::getsockname(socket_, any, &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

}  // namespace

// A register on a server that stops, or whose connection is cut, while the
// program holds a connection to it: what fails, with which words, and how the
// connection comes back.
class TstServerGoesAway : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectionHasTheTimeouts();
    void serverThatDoesNotAnswerIsGivenUp();
    void readAfterACutConnectsAgain();
    void firstWriteAfterACutConnectsAgain();
    void cutWithChangesPendingFailsAndLosesNothingCommitted();
    void connectingAgainFailsThenAsks_data();
    void connectingAgainFailsThenAsks();

private:
    // Drops every other connection to the test's database, as a server shutting
    // down does.
    void cutConnections();
    void allowConnections(bool allow);
    QStringList keys() const;

    std::unique_ptr<pelx::test::TestEnvironment> env_;
    std::unique_ptr<ServerDatabase> db_;
    std::unique_ptr<Transaction> sqlca_;
    std::unique_ptr<Transaction> admin_;  // on the server's maintenance database
};

void TstServerGoesAway::init() {
    env_ = std::make_unique<pelx::test::TestEnvironment>();
    if (QByteArray(QTest::currentTestFunction()) == "serverThatDoesNotAnswerIsGivenUp") return;
    if (!ServerDatabase::configured()) QSKIP(pelx::test::kNoTestServer);
    db_ = std::make_unique<ServerDatabase>();
    QVERIFY2(db_->problem().isEmpty(), qPrintable(db_->problem()));
    ServerAddress maintenance = db_->address();
    maintenance.database = u"postgres"_s;
    admin_ = connectTo(maintenance, true);
    QVERIFY(admin_->isConnected());
    sqlca_ = connectTo(db_->address(), false);
    QVERIFY(sqlca_->isConnected());
    QCOMPARE(sqlca_->execute(u"CREATE TABLE t (k integer PRIMARY KEY, v varchar(20))"_s, {}), 0);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1, 'one')"_s, {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
}

void TstServerGoesAway::cleanup() {
    if (admin_) allowConnections(true);
    sqlca_.reset();
    admin_.reset();
    db_.reset();
    env_.reset();
}

// The server's process for a connection ends a moment after it is told to.
void TstServerGoesAway::cutConnections() {
    const QList<pelx::Param> database{{ValueType::Char, db_->address().database}};
    QCOMPARE(admin_->execute(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                             u"WHERE datname = ? AND pid <> pg_backend_pid()"_s,
                             database),
             0);
    const auto others = [&] {
        Row count;
        admin_->selectInto(u"SELECT count(*) FROM pg_stat_activity WHERE datname = ?"_s, database,
                           {ValueType::Long}, count);
        return count.value(0).toInt();
    };
    QTRY_COMPARE_WITH_TIMEOUT(others(), 0, 60000);
}

void TstServerGoesAway::allowConnections(bool allow) {
    QCOMPARE(admin_->execute(u"ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS %2"_s.arg(
                                 db_->address().database, allow ? u"true"_s : u"false"_s),
                             {}),
             0);
}

QStringList TstServerGoesAway::keys() const {
    return db_->rows(u"SELECT k FROM t ORDER BY k"_s);
}

// A statement waits for a lock for the lock timeout, and runs for the query
// timeout at most.
void TstServerGoesAway::connectionHasTheTimeouts() {
    Row values;
    QCOMPARE(sqlca_->selectInto(u"SELECT current_setting('lock_timeout'), "
                                u"current_setting('statement_timeout')"_s,
                                {}, {ValueType::Char, ValueType::Char}, values),
             0);
    QCOMPARE(values, Row({u"2s"_s, u"30s"_s}));
}

// Something listens on the port but never answers, as a server that hangs:
// connecting gives up after the connect timeout, with the driver's words.
void TstServerGoesAway::serverThatDoesNotAnswerIsGivenUp() {
    const SilentPort silent;
    QVERIFY(silent.port() > 0);
    ServerAddress address{u"127.0.0.1"_s, silent.port(), u"pelx"_s, u"dba"_s};
    address.connectTimeoutSeconds = 2;
    std::unique_ptr<Transaction> t = connectTo(address, false);
    QVERIFY(!t->isConnected());
    QCOMPARE(t->sqlCode(), -1);
    QCOMPARE(t->sqlErrText(),
             u"connection to server at \"127.0.0.1\", port %1 failed: timeout expired\n"_s.arg(
                 silent.port()));
}

void TstServerGoesAway::readAfterACutConnectsAgain() {
    cutConnections();
    Row values;
    QCOMPARE(sqlca_->selectInto(u"SELECT v FROM t WHERE k = 1"_s, {}, {ValueType::Char}, values),
             0);
    QCOMPARE(values, Row({u"one"_s}));
}

void TstServerGoesAway::firstWriteAfterACutConnectsAgain() {
    cutConnections();
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (2, 'two')"_s, {}), 0);
    QCOMPARE(sqlca_->sqlNRows(), 1);
    QCOMPARE(sqlca_->commit(), 0);
    QCOMPARE(keys(), QStringList({u"1"_s, u"2"_s}));
}

// The changes before the cut are gone with the connection: the statement that
// meets it fails and so does the commit; the save written again is whole.
void TstServerGoesAway::cutWithChangesPendingFailsAndLosesNothingCommitted() {
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (2, 'two')"_s, {}), 0);
    cutConnections();
    const pelx::Expected<qint64> cut = sqlca_->run(u"INSERT INTO t VALUES (3, 'three')"_s, {});
    QVERIFY(!cut);
    QCOMPARE(sqlca_->sqlCode(), -1);
    QCOMPARE(cut.error(), kCutWrite);
    QCOMPARE(pelx::explainFailure(cut.failure()),
             u"与数据库服务器的连接已断开，请稍后再试\n"_s + kCutWrite);
    QCOMPARE(sqlca_->commit(), -1);
    QCOMPARE(sqlca_->sqlErrText(),
             u"the connection to the database server was lost; nothing was committed"_s);
    QCOMPARE(sqlca_->rollback(), 0);
    QCOMPARE(keys(), QStringList({u"1"_s}));

    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (2, 'two')"_s, {}), 0);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (3, 'three')"_s, {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
    QCOMPARE(keys(), QStringList({u"1"_s, u"2"_s, u"3"_s}));
}

void TstServerGoesAway::connectingAgainFailsThenAsks_data() {
    QTest::addColumn<bool>("tryAgain");
    QTest::newRow("no") << false;
    QTest::newRow("yes, the database back") << true;
}

// The statement that meets the cut tries once by itself and fails with its own
// reason; the next one tries by itself and then asks.
void TstServerGoesAway::connectingAgainFailsThenAsks() {
    QFETCH(bool, tryAgain);
    QStringList asked;
    sqlca_->connectAgainQuestion = [&](const Failure& failure) {
        asked << pelx::connectAgainQuestion(failure);
        if (tryAgain) allowConnections(true);
        return tryAgain;
    };
    allowConnections(false);
    cutConnections();
    Row values;
    const QString read = u"SELECT v FROM t WHERE k = 1"_s;
    const pelx::Expected<QList<Row>> cut = sqlca_->query(read, {}, {ValueType::Char});
    QVERIFY(!cut);
    QCOMPARE(cut.error(), kCutRead);
    QCOMPARE(pelx::refusalOf(cut.failure()), Refusal::Unreachable);
    QVERIFY(asked.isEmpty());

    const ServerAddress& server = db_->address();
    const QString refused =
        u"connection to server at \"%1\", port %2 failed: FATAL:  database "
        u"\"%3\" is not currently accepting connections\n"_s.arg(server.host)
            .arg(server.port)
            .arg(server.database);
    const pelx::Expected<QList<Row>> again = sqlca_->query(read, {}, {ValueType::Char});
    QCOMPARE(asked, QStringList({u"与数据库服务器的连接已断开，重新连接未成功：\n"_s +
                                 refused.trimmed() + u"\n是否再次连接？"_s}));
    if (tryAgain) {
        QVERIFY2(again, qPrintable(again.error()));
        QCOMPARE(again.value(), QList<Row>({{u"one"_s}}));
        return;
    }
    QVERIFY(!again);
    QCOMPARE(again.error(), refused);
    QCOMPARE(pelx::refusalOf(again.failure()), Refusal::Unreachable);
}

QTEST_GUILESS_MAIN(TstServerGoesAway)
#include "tst_server_goes_away.moc"
