/*
 * Stops the test server under an open list window and checks what a save and a retrieval report,
 * then starts it and repeats the same clicks. init commits two rows before opening the window;
 * down and up switch the server and keep serverDown_ in step, which cleanup reads. Saved data is
 * checked through a second connection made by stored, so it can be called only while the server
 * runs.
 */
#include "app/connect_again.h"
#include "dataview/widgets/data_view_control.h"
#include "window_fixture.h"
#include "windows/maintenance/list_window_instances.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kAskSave = u"您确定要保存当前信息吗?"_s;
const QString kEditing = u"0011 取消"_s;
const QString kUnreachable = u"与数据库服务器的连接已断开，请稍后再试\n"_s;

}  // namespace

// 员工管理 on a register on the server while the server stops and starts again:
// the save and the retrieval fail with the driver's words, every pending row is
// kept, and once the server is back the same save succeeds. The server is the
// tests' own, stopped and started on its port; no other test runs meanwhile.
class TstServerStops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveRefusedWhileDownSucceedsWhenBack();
    void retrievalWhileDownSaysSo();

private:
    // The driver's own wording, with host and port filled in from the address the tests were
    // given. It ends with a line break, which matters where the text is followed by more.
    QString refusedText() const {
        const ServerAddress server = address();
        return u"connection to server at \"%1\", port %2 failed: Connection refused\n"
               u"\tIs the server running on that host and accepting TCP/IP connections?\n"_s
                   .arg(server.host)
                   .arg(server.port);
    }
    ServerAddress address() const {
        QString ignored;
        // The database name merely completes the string for the parser; refusedText uses the host
        // and port of the result.
        return *parseServerAddress(qEnvironmentVariable("PELX_TEST_PG") + u" dbname=x"_s, ignored);
    }
    // The rows as another desk reads them once the server is back.
    QStringList stored() {
        QString error;
        std::unique_ptr<Transaction> other = test::connect(f->db().connectString(), &error);
        // A failed connection returns its error as the single list entry, so the caller's
        // comparison fails showing the reason.
        if (!other) return {error};
        QList<Row> rows;
        other->select(u"select 编号, 姓名 from 员工信息 order by 编号"_s, {},
                      {ValueType::Char, ValueType::Char}, rows);
        QStringList texts;
        for (const Row& row : rows)
            texts << row.value(0).toString() + u'|' + row.value(1).toString();
        return texts;
    }
    void down() {
        const QString problem = takeTestServerDown();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        serverDown_ = true;
    }
    void up() {
        const QString problem = bringTestServerUp();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        serverDown_ = false;
    }

    std::unique_ptr<WindowFixture> f;
    // Set after a successful stop and cleared after a successful start, so cleanup knows whether
    // the server still has to be brought back.
    bool serverDown_ = false;
};

void TstServerStops::initTestCase() {
    PELX_SKIP_WITHOUT_SERVER();
    if (!testServerCanStop()) QSKIP(kTestServerCannotStop);
}

void TstServerStops::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    // Sends the question about connecting again to the fixture's message boxes, where a test can
    // script the answer and read the text.
    askBeforeConnectingAgain(*f->globals().sqlca, f->messages());
    QCOMPARE(f->db().sqlca().execute(
                 u"insert into 员工信息 values ('LX0001', '张三', '财务部', '会计'), "
                 u"('LX0002', '李四', NULL, NULL)"_s,
                 {}),
             0);
    // Uncommitted rows would be lost with the connection and would be invisible to the one stored
    // opens.
    QCOMPARE(f->db().sqlca().commit(), 0);
    f->open(listWindowEntry(u"w_yggl"_s));
    QCOMPARE(f->dw_1()->rowcount(), 2);
    f->messages().clear();
}

void TstServerStops::cleanup() {
    // A test that fails between down and up ends here with the server stopped; starting it first
    // lets the next init connect.
    if (serverDown_) up();
    f.reset();
}

void TstServerStops::saveRefusedWhileDownSucceedsWhenBack() {
    DataViewControl* dw = f->dw_1();
    // The rows may be retrieved in either order. With LX0001 in row 2, first is 2 and 3 - first
    // gives row 1 for LX0002.
    const int first = dw->getitemstring(1, u"编号"_s) == u"LX0001"_s ? 1 : 2;
    f->click(u"cb_3"_s);
    f->type(first, u"姓名"_s, u"章"_s);
    f->type(3 - first, u"姓名"_s, u"黎"_s);
    down();

    f->click(u"cb_4"_s);
    const QString name1 = dw->getitemstring(first, u"姓名"_s);
    const QString name2 = dw->getitemstring(3 - first, u"姓名"_s);
    // Checks just that the typed character arrived; the full names are kept to compare with the
    // stored rows at the end.
    QVERIFY(name1.contains(u"章"_s));
    QVERIFY(name2.contains(u"黎"_s));
    // The first save meets the loss on the connection it already has, so the driver's text differs
    // from the later ones and no question about connecting again appears.
    QCOMPARE(f->messages().texts(),
             (QStringList{kAskSave, u"保存失败\n"_s + kUnreachable +
                                        u"SQLExecute unable due to the connection lost"_s}));
    QCOMPARE(dw->store().modifiedCount(), 2);
    QCOMPARE(f->buttons(), kEditing);

    // Connecting again by itself fails: the program asks, and No leaves it there.
    f->messages().clear();
    // The first answer confirms the save, the second says No to connecting again.
    f->messages().answer({1, 2});
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(),
             (QStringList{kAskSave,
                          u"与数据库服务器的连接已断开，重新连接未成功：\n"_s +
                              refusedText().trimmed() + u"\n是否再次连接？"_s,
                          u"保存失败\n"_s + kUnreachable + refusedText()}));
    QCOMPARE(dw->store().modifiedCount(), 2);

    up();
    f->messages().clear();
    // With the server back, connecting again succeeds without a question, and the two rows kept
    // through both refusals are saved.
    f->click(u"cb_4"_s);
    QCOMPARE(f->messages().texts(), (QStringList{kAskSave, u"保存成功"_s}));
    QCOMPARE(dw->store().modifiedCount(), 0);
    QCOMPARE(stored(), (QStringList{u"LX0001|"_s + name1, u"LX0002|"_s + name2}));
}

void TstServerStops::retrievalWhileDownSaysSo() {
    down();
    // The first click starts editing, which needs no server; the second cancels and causes the one
    // message expected below.
    f->click(u"cb_3"_s);
    f->click(u"cb_3"_s);  // 取消 retrieves the rows again
    QCOMPARE(f->messages().texts(),
             (QStringList{u"检索数据失败："_s + kUnreachable + refusedText()}));
    up();
    f->messages().clear();
    f->click(u"cb_3"_s);
    f->click(u"cb_3"_s);
    QCOMPARE(f->messages().texts(), QStringList());
    QCOMPARE(f->dw_1()->rowcount(), 2);
}

QTEST_MAIN(TstServerStops)
#include "tst_server_stops.moc"
