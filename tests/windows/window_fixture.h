#pragma once

#include "register_fixture.h"
#include "support/scripted_message_boxes.h"
#include "ui/globals.h"
#include "ui/window_catalog.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace pelx {
class DataViewControl;
}

namespace pelx::test {

// Lets the retrievals the window has requested or is running end (they read in
// the background); false when one did not within a minute.
bool waitForRetrievals(QWidget* window);

// A delivered register (code tables and the administrator "admin"), the
// globals every window is handed, and a client area in which windows open as
// sheets, as the frame opens them.
class WindowFixture {
public:
    explicit WindowFixture(bool demo = false);

    RegisterFixture& db() { return db_; }
    Globals& globals() { return globals_; }
    ScriptedMessageBoxes& messages() { return messages_; }

    // Builds the window of the entry and shows it as the active sheet, its
    // rows retrieved.
    QWidget* open(const WindowEntry& entry);
    // The same without waiting for the rows.
    QWidget* start(const WindowEntry& entry);
    // The sheet loses the front and comes back to it.
    void activateAgain();
    QWidget* window() const { return window_; }
    QMdiSubWindow* sheet() const { return sheet_; }
    // The window and the sheet that holds it are both there.
    bool isOpen() const { return window_ && sheet_ && sheet_->isVisible(); }

    DataViewControl* dw_1() const;
    QPushButton* button(const QString& name) const;
    // Clicks a button as the operator does (nothing when it is disabled or
    // hidden), and lets a retrieval it starts end.
    void click(const QString& name);
    // The enabled state of cb_1 to cb_4 as "1101", and the caption of cb_3.
    QString buttons() const;

    // Starts editing a cell and types into it, as the operator does.
    void type(int row, const QString& column, const QString& text);

private:
    RegisterFixture db_;
    ScriptedMessageBoxes messages_;
    Globals globals_;
    std::unique_ptr<QMdiArea> area_;
    QPointer<QWidget> window_;
    QPointer<QMdiSubWindow> sheet_;
};

}  // namespace pelx::test
