#pragma once

#include "app/first_start.h"
#include "app/settings.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"
#include "ui/window_catalog.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace pelx {

class LoginWindow;
class MainFrame;
class Transaction;

// The application object pelx: owns the global objects for the whole run,
// registers the data source "pelx", connects sqlca and opens the login.
class PelxApplication {
public:
    PelxApplication();
    ~PelxApplication();
    PelxApplication(const PelxApplication&) = delete;
    PelxApplication& operator=(const PelxApplication&) = delete;

    // Sets the application name and creates the global objects; the message
    // boxes and the first-start questions are Qt's unless a test hands in its own.
    // Every message shown is written to the log too.
    void create(std::unique_ptr<MessageBoxes> messages = nullptr,
                std::unique_ptr<FirstStartQuestions> questions = nullptr);
    // The startup sequence. True when the login window is open; false when the
    // data source could not be written, the connection failed or the database is
    // no usable register: the message has been shown and no window is open.
    bool open();
    // Destroys the global objects, after any window that still uses them.
    void destroy();

    Globals& globals() { return globals_; }
    MainFrame* frame() const;
    const Settings& settings() const { return settings_; }

private:
    struct DataSourceValue {
        QString key;
        QString name;
        QString value;
    };
    QList<DataSourceValue> dataSourceValues(const QString& directory) const;
    QList<DataSourceValue> serverDataSourceValues() const;
    bool registerDataSource(const QString& directory) const;
    std::optional<QString> embeddedRegisterDamage() const;
    MainFrame* openMainFrame();
    WindowCatalog registerCommands();
    void restartAtLogin();

    Globals globals_;
    std::unique_ptr<Transaction> sqlca_;
    std::unique_ptr<MessageBoxes> messages_;
    std::unique_ptr<FirstStartQuestions> questions_;
    Settings settings_;
    QPointer<LoginWindow> login_;
    QPointer<MainFrame> frame_;
};

}  // namespace pelx
