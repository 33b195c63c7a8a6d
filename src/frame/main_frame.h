#pragma once

#include "frame/sheet_registry.h"
#include "ui/help_line.h"
#include "ui/sheet_opener.h"
#include "ui/window_catalog.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QLabel;
class QMdiArea;

namespace pelx {

class BackgroundSheet;
class MainMenu;
struct Globals;

// w_main: the MDI frame. Its menu opens every working window as a sheet through
// the window's one reference; the background sheet fills the client area behind
// them. Closing the frame, or "退出", closes every sheet first and stops when a
// sheet will not close.
class MainFrame : public QMainWindow, public HelpLine, public SheetOpener {
    Q_OBJECT
public:
    MainFrame(Globals& globals, WindowCatalog windows, const QString& makerAddress,
              QWidget* parent = nullptr);
    ~MainFrame() override;

    // Shows the frame maximized after its open handling has restricted the menu.
    void open();
    void setpicture(const QString& as_picture, bool as_isfullscreen);
    QString microhelp() const override;
    void setmicrohelp(const QString& text) override;
    QWidget* opensheet(const QString& window) override;

    MainMenu* menu() const { return m_main; }
    QMdiArea* clientArea() const { return mdi_1; }
    BackgroundSheet* backgroundSheet() const;
    const SheetRegistry& sheets() const { return sheets_; }
    // Asks every sheet to close, as "退出" does; false when one stays open.
    bool closeSheets();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void restrictMenu();
    void clientResized(QSize size);
    void endProgram();

    Globals& globals_;
    WindowCatalog windows_;
    QString makerAddress_;
    MainMenu* m_main;
    QMdiArea* mdi_1;
    QLabel* helpLine_;
    SheetRegistry sheets_;
    QPointer<BackgroundSheet> mdipicture;
    QString mdipicturename;
    bool mdiisfullscreen = false;
};

}  // namespace pelx
