#include "app/pelx_application.h"

#include "app/login_window.h"
#include "app/window_catalog.h"
#include "db/data_source_registry.h"
#include "db/transaction.h"
#include "frame/main_frame.h"
#include "ui/qt_message_boxes.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString dataSources = u"hkey_current_user\\software\\odbc\\odbc.ini\\ODBC Data Sources"_s;
const QString dataSource = u"hkey_current_user\\software\\odbc\\odbc.ini\\pelx"_s;

}  // namespace

PelxApplication::PelxApplication() = default;

PelxApplication::~PelxApplication() {
    destroy();
}

void PelxApplication::create(std::unique_ptr<MessageBoxes> messages) {
    QCoreApplication::setApplicationName(u"pelx"_s);
    messages_ = messages ? std::move(messages) : std::make_unique<QtMessageBoxes>();
    sqlca_ = std::make_unique<Transaction>();
    globals_.messages = messages_.get();
    globals_.sqlca = sqlca_.get();
}

bool PelxApplication::open() {
    settings_ = loadSettings();
    registerDataSource(QDir::currentPath());

    Transaction& sqlca = *sqlca_;
    sqlca.dbms = u"ODBC"_s;
    sqlca.autoCommit = false;
    sqlca.dbParm = u"ConnectString='DSN=pelx'"_s;
    sqlca.connect();
    if (sqlca.sqlCode() == 0) {
        login_ = new LoginWindow(globals_, [this] { return openMainFrame(); });
        login_->open();
        return true;
    }
    messages_->message(u"提示"_s, u"数据库不存在或连接失败"_s + sqlca.sqlErrText());
    return false;
}

// The seven values of the data source, then what the SQLite driver itself reads:
// the file under "Database", "NoCreat" so that a missing file is not created
// empty, and its busy timeout, so that a save meeting a lock fails within seconds.
// Failed writes are not reported: the connection then uses what the source holds.
void PelxApplication::registerDataSource(const QString& directory) const {
    const QString databaseFile = directory + u"/pelx.db"_s;
    const QString startLine;  // the embedded engine has no program of its own
    const QString driverLibrary = directory + u'/' + settings_.driverLibrary;

    registrySet(dataSources, u"pelx"_s, settings_.driverName);
    registrySet(dataSource, u"Driver"_s, driverLibrary);
    registrySet(dataSource, u"Uid"_s, u"dba"_s);
    registrySet(dataSource, u"PWD"_s, settings_.databasePassword);
    registrySet(dataSource, u"start"_s, startLine);
    registrySet(dataSource, u"DatabaseFile"_s, databaseFile);
    registrySet(dataSource, u"Debug"_s, u"no"_s);
    registrySet(dataSource, u"Database"_s, databaseFile);
    registrySet(dataSource, u"NoCreat"_s, u"1"_s);
    registrySet(dataSource, u"Timeout"_s, QString::number(settings_.timeoutMilliseconds));
}

MainFrame* PelxApplication::frame() const {
    return frame_;
}

MainFrame* PelxApplication::openMainFrame() {
    frame_ = new MainFrame(globals_, windowCatalog(), settings_.makerAddress);
    frame_->open();
    return frame_;
}

void PelxApplication::destroy() {
    if (!sqlca_ && !messages_) return;
    delete login_.data();
    delete frame_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    globals_.sqlca = nullptr;
    sqlca_.reset();
    globals_.messages = nullptr;
    messages_.reset();
}

}  // namespace pelx
