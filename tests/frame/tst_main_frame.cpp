/*
 * Opens a real MainFrame on a catalog of placeholder sheets and checks what a user would meet in
 * its title, help line, menu and client area. A FrameFixture holds the environment, the scripted
 * message boxes, the globals and the frame for a test, which then triggers menu entries by name
 * and looks at the sub-windows of the QMdiArea. Closed sheets and frames go by deferred deletion,
 * so a test that closes one and expects it gone first sends the DeferredDelete events and then
 * reads a QPointer.
 */
#include "frame/background_sheet.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "frame/picture_control.h"
#include "support/scripted_message_boxes.h"
#include "support/test_environment.h"
#include "ui/frame_closing.h"
#include "ui/globals.h"
#include "ui/output_provider.h"
#include "ui/placeholder_sheet.h"
#include "ui/window_catalog.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// titleAndHelpLine spells the whole title out as a literal, so a change here needs the same change
// there.
const QString address = u"https://pelx.example.org"_s;

// Each menu item, the window it opens and a title for it.
const QList<std::array<QString, 3>>& menuWindows() {
    // testCatalog and itemsOpenTheirWindows_data both read these rows, so a row added here is
    // registered and tested at once. The item name after its "m_" has to equal the text of the
    // menu entry, while the title may differ from it: m_使用部门 opens 部门维护.
    static const QList<std::array<QString, 3>> rows = {
        {u"m_类别编号"_s, u"w_lbbh"_s, u"类别编号"_s},
        {u"m_类别名称"_s, u"w_lbmc"_s, u"类别名称"_s},
        {u"m_使用部门"_s, u"w_bmwh"_s, u"部门维护"_s},
        {u"m_增加方式"_s, u"w_zjfs"_s, u"增加方式"_s},
        {u"m_使用状况"_s, u"w_syzk"_s, u"使用状况"_s},
        {u"m_折旧方法"_s, u"w_zjff"_s, u"折旧方法"_s},
        {u"m_减少原因"_s, u"w_jsyy"_s, u"减少原因"_s},
        {u"m_折旧费类别"_s, u"w_zjlb"_s, u"折旧费类别"_s},
        {u"m_用户管理"_s, u"w_yhwh"_s, u"用户维护"_s},
        {u"m_密码修改"_s, u"w_xgmm"_s, u"修改密码"_s},
        {u"m_员工管理"_s, u"w_yggl"_s, u"员工管理"_s},
        {u"m_固定资产卡片"_s, u"w_pelxk"_s, u"固定资产卡片"_s},
        {u"m_固定资产导入"_s, u"w_pelxdr"_s, u"固定资产导入"_s},
        {u"m_资产流向"_s, u"w_zclx"_s, u"资产流向"_s},
        {u"m_资产借还记录"_s, u"w_zcjh"_s, u"资产借还记录"_s},
        {u"m_固定资产清单"_s, u"w_pelxqd"_s, u"固定资产清单"_s},
        {u"m_固定资产统计"_s, u"w_pelxtj"_s, u"固定资产统计"_s},
        {u"m_折旧明细表"_s, u"w_zjmx"_s, u"折旧明细表"_s},
        {u"m_折旧费用分配表"_s, u"w_zjfp"_s, u"折旧费用分配表"_s},
    };
    return rows;
}

// Output offered by a sheet: what the frame asked of it.
class RecordedOutput : public OutputProvider {
public:
    using OutputProvider::OutputProvider;
    // Carries nothing out, so the list holds the requests in the order they arrived, repeats
    // included.
    void run(OutputAction action) override { asked << action; }
    QList<OutputAction> asked;
};

// A text field that claims every key before the shortcuts see it.
class GreedyField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QLineEdit::event(event);
        // Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut.
        // Accepting it makes the key arrive as an ordinary key press, so the menu's Ctrl+P and
        // Ctrl+E do not fire by themselves.
        event->accept();
        return true;
    }
};

// "类别编号" stands for a window that offers output.
QWidget* makeSheetWithOutput(Globals& globals) {
    QWidget* sheet = makePlaceholderSheet(globals);
    // Belongs to the sheet as its child: the test finds it there with findChild, and it is deleted
    // together with the sheet.
    new RecordedOutput(sheet);
    return sheet;
}

// The frame knows no window: it is handed placeholder sheets for the menu.
WindowCatalog testCatalog() {
    WindowCatalog catalog;
    // Only w_lbbh gets the factory with an output provider. The other rows, w_zclx among them,
    // open sheets that offer none, and outputMenuFollowsTheFrontSheet needs one sheet of each
    // kind.
    for (const auto& row : menuWindows())
        catalog.append({row[1],
                        row[2],
                        {1751, 1852},
                        controlMenuOnly,
                        row[1] == u"w_lbbh"_s ? makeSheetWithOutput : makePlaceholderSheet});
    return catalog;
}

// A sheet that will not close while it is told to keep its changes; it notes
// whether the frame was closing it each time it was asked.
class KeepingSheet : public QWidget {
public:
    bool keep = true;
    QList<bool> askedByFrame;

protected:
    void closeEvent(QCloseEvent* event) override {
        // Noted before the decision, so refused and granted requests both leave an entry.
        askedByFrame << isClosingWithFrame(this);
        // A close event arrives accepted; leaving it alone lets the sheet close.
        if (keep) event->ignore();
    }
};

// A frame opened as the login opens it, for an account with the given rights.
struct FrameFixture {
    explicit FrameFixture(const QString& rights = u"管理员"_s) {
        // Messages and rights are set before the frame is given the globals, so it can read them
        // from its construction on.
        globals.messages = &messages;
        globals.ls_qx = rights;
        frame = new MainFrame(globals, testCatalog(), address);
        frame->open();
        // Showing a window is asynchronous, and the checks on geometry, focus and active sheet
        // need it on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }
    // Several tests end with the frame already deleted by its own closing. The QPointer is null
    // then and the delete does nothing. Otherwise the frame goes here, before the globals and
    // message boxes it refers to, which are destroyed after this body.
    ~FrameFixture() { delete frame.data(); }

    // Goes through the frame, so it must not be called once the frame is gone.
    QAction* entry(const QString& name) const { return frame->menu()->entry(name); }
    QMdiArea* area() const { return frame->clientArea(); }
    QList<QMdiSubWindow*> sheets() const { return area()->subWindowList(); }
    // The background sheet is the lowest widget of the client area.
    bool backgroundIsLowest() const {
        // Qt keeps the children of a widget in stacking order: raise() moves a child to the end of
        // the list and lower() to its start, so the first one lies below the rest.
        const QList<QWidget*> stack =
            area()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return !stack.isEmpty() && stack.first() == frame->backgroundSheet();
    }

    // Members are destroyed in reverse order, so the environment outlasts the others, and the
    // message boxes outlast the globals that point to them.
    test::TestEnvironment env;
    test::ScriptedMessageBoxes messages;
    Globals globals;
    QPointer<MainFrame> frame;
};

// The entries the rights disabled; "输出" follows the sheet in front instead.
QStringList disabledEntries(const MainMenu& menu) {
    QStringList disabled;
    for (QAction* action : menu.findChildren<QAction*>()) {
        if (menu.outputActions().contains(action)) continue;
        // Actions without an "m_" name are passed over. A whole menu counts under its own name, as
        // m_系统管理 does in rights_data.
        if (action->objectName().startsWith(u"m_"_s) && !action->isEnabled())
            disabled << action->objectName();
    }
    // findChildren follows the object tree; sorting makes the result comparable with the sorted
    // lists of rights_data.
    disabled.sort();
    return disabled;
}

QString writePicture(const test::TestEnvironment& env, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The tests look at the size alone, so one colour will do.
    image.fill(Qt::darkGreen);
    // One fixed name in the test's own environment: a second call overwrites the first picture.
    const QString path = env.filePath(u"picture.bmp"_s);
    image.save(path);
    return path;
}

}  // namespace

// QtTest runs the private slots in the order declared and feeds each test from the slot of the
// same name ending in _data, if there is one. Each test builds its own frame, so nothing carries
// over from one to the next.
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndHelpLine();
    void windowsReachTheHelpLine();
    void rights_data();
    void rights();
    void itemsOpenTheirWindows_data();
    void itemsOpenTheirWindows();
    void anItemTwiceBringsItsSheetToTheFront();
    void outputMenuFollowsTheFrontSheet();
    void exitEndsTheProgramAtOnce();
    void closingAsksNothing();
    void aSheetThatWillNotCloseKeepsTheProgram();
    void backgroundFillsTheClientArea();
    void backgroundStaysBehindEverySheet();
    void setpictureTakesEffectAtOnce();
    void pictureGivenBeforeTheFirstResize();
};

void MainFrameTest::titleAndHelpLine() {
    FrameFixture f;
    // Compared as one literal, so the number of dashes counts too.
    QCOMPARE(f.frame->windowTitle(),
             u"固定资产管理系统------------------------https://pelx.example.org"_s);
    QVERIFY(f.frame->isMaximized());
    const QList<QLabel*> labels = f.frame->statusBar()->findChildren<QLabel*>();
    // Other labels may share the status bar; one visible label with the address is enough.
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [](QLabel* l) { return l->isVisible() && l->text() == address; }));
}

// Through the globals, while the frame is open, and no longer once it is gone.
void MainFrameTest::windowsReachTheHelpLine() {
    FrameFixture f;
    HelpLine* line = f.globals.helpLine;
    // The HelpLine part of a MainFrame may lie at another address than the object itself, so both
    // sides are compared as HelpLine pointers.
    QCOMPARE(line, static_cast<HelpLine*>(f.frame.data()));
    QCOMPARE(line->microhelp(), address);
    line->setmicrohelp(u"正在检索"_s);
    const QList<QLabel*> labels = f.frame->statusBar()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [](QLabel* l) { return l->text() == u"正在检索"_s; }));
    // Deleted directly rather than closed, so no events need sending; the QPointer turns null and
    // the fixture's destructor has nothing left to delete.
    delete f.frame;
    // The frame has to withdraw its pointer, or a window using the help line later would follow a
    // dangling one.
    QCOMPARE(f.globals.helpLine, nullptr);
}

void MainFrameTest::rights_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QStringList>("disabled");
    const QStringList restricted = {u"m_固定资产导入"_s, u"m_固定资产统计"_s, u"m_折旧明细表"_s,
                                    u"m_折旧费用分配表"_s, u"m_系统管理"_s};
    QStringList sortedRestricted = restricted;
    // disabledEntries sorts with the same comparison, so the order in which the names are typed
    // above does not matter.
    sortedRestricted.sort();
    QTest::newRow("administrator") << u"管理员"_s << QStringList();
    QTest::newRow("operator") << u"操作员"_s << sortedRestricted;
    QTest::newRow("empty") << u""_s << sortedRestricted;
    QTest::newRow("null") << QString() << sortedRestricted;
    // Blanks are not trimmed: "管理员 " is another text than "管理员" and gets the restricted menu, just
    // as the empty and the null text do.
    QTest::newRow("trailing blank") << u"管理员 "_s << sortedRestricted;
    QTest::newRow("leading blank") << u" 管理员"_s << sortedRestricted;
}

void MainFrameTest::rights() {
    QFETCH(QString, rights);
    QFETCH(QStringList, disabled);
    FrameFixture f(rights);
    // Compares whole lists, so an entry disabled without being listed fails as surely as a listed
    // one left enabled.
    QCOMPARE(disabledEntries(*f.frame->menu()), disabled);
    // what stays enabled still works
    f.entry(u"m_固定资产卡片"_s)->trigger();
    QCOMPARE(f.sheets().size(), 1);
}

void MainFrameTest::itemsOpenTheirWindows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    for (const auto& row : menuWindows())
        QTest::newRow(qPrintable(row[1])) << row[0] << row[1] << row[2];
}

void MainFrameTest::itemsOpenTheirWindows() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, title);
    FrameFixture f;
    QAction* action = f.entry(item);
    QVERIFY(action);
    // mid(2) drops the "m_": m_类别编号 has to read 类别编号.
    QCOMPARE(action->text(), item.mid(2));
    // Ctrl+P and Ctrl+E belong to the output entries; none of the window items may take a key.
    QVERIFY(action->shortcut().isEmpty());
    action->trigger();
    QCOMPARE(f.sheets().size(), 1);
    QMdiSubWindow* sheet = f.area()->activeSubWindow();
    QVERIFY(sheet);
    QCOMPARE(sheet->windowTitle(), title);
    // The placeholder factory receives only the globals, so name and title have to be put on the
    // sheet from its catalog entry.
    QCOMPARE(sheet->widget()->objectName(), window);
    QCOMPARE(f.frame->sheets().sheet(window), sheet);
    // A sheet placed above or left of the client area would hide part of its title bar.
    QVERIFY(sheet->geometry().top() >= 0 && sheet->geometry().left() >= 0);
}

void MainFrameTest::anItemTwiceBringsItsSheetToTheFront() {
    FrameFixture f;
    f.entry(u"m_类别编号"_s)->trigger();
    QMdiSubWindow* first = f.area()->activeSubWindow();
    f.entry(u"m_员工管理"_s)->trigger();
    QVERIFY(f.area()->activeSubWindow() != first);
    // Minimized as well as behind, so the entry has to restore the sheet and not merely activate
    // it.
    first->showMinimized();

    f.entry(u"m_类别编号"_s)->trigger();
    // Still two: the entry found the open sheet and made no second one.
    QCOMPARE(f.sheets().size(), 2);
    QCOMPARE(f.area()->activeSubWindow(), first);
    QVERIFY(!first->isMinimized());

    // a closed window opens anew through the same reference
    QPointer<QMdiSubWindow> closed = first;
    first->close();
    // Closing only posts the deletion, and no event loop is running here that would carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    // The frame has to forget a sheet that was deleted; a stale pointer here would be activated by
    // the next trigger.
    QCOMPARE(f.frame->sheets().sheet(u"w_lbbh"_s), nullptr);
    f.entry(u"m_类别编号"_s)->trigger();
    QCOMPARE(f.sheets().size(), 2);
    QVERIFY(f.frame->sheets().sheet(u"w_lbbh"_s));
}

void MainFrameTest::outputMenuFollowsTheFrontSheet() {
    // Restricted rights on purpose: the output entries must still follow the sheet in front.
    FrameFixture f(u"操作员"_s);
    QStringList bar;
    for (QAction* action : f.frame->menu()->actions()) bar << action->text();
    QCOMPARE(bar,
             (QStringList{u"基础信息"_s, u"系统管理"_s, u"固定资产管理"_s, u"输出"_s, u"退出"_s}));
    QStringList items;
    // Joins name, text and shortcut of each entry. The preview has no shortcut, so its expected
    // text ends in a blank.
    for (QAction* action : f.frame->menu()->outputActions())
        items << action->objectName() + u' ' + action->text() + u' ' +
                     action->shortcut().toString();
    QCOMPARE(items, (QStringList{u"m_打印 打印... Ctrl+P"_s, u"m_打印预览 打印预览... "_s,
                                 u"m_导出 导出... Ctrl+E"_s}));
    // True only while every output entry is enabled.
    const auto enabled = [&f] {
        for (QAction* action : f.frame->menu()->outputActions())
            if (!action->isEnabled()) return false;
        return true;
    };
    QVERIFY(!enabled());  // no sheet

    f.entry(u"m_类别编号"_s)->trigger();
    QVERIFY(enabled());
    auto* output = f.area()->activeSubWindow()->widget()->findChild<RecordedOutput*>();
    QVERIFY(output);
    f.entry(u"m_导出"_s)->trigger();
    // Sent to the sheet's own widget, so the shortcut has to work with the keyboard inside a
    // sheet.
    QTest::keyClick(f.area()->activeSubWindow()->widget(), Qt::Key_E, Qt::ControlModifier);
    f.entry(u"m_打印预览"_s)->trigger();
    // also from a text field that takes the keys for itself (on X11 Ctrl+E goes
    // to the end of the line)
    auto* field = new GreedyField(f.area()->activeSubWindow()->widget());
    field->show();
    field->setFocus();
    // The field swallows the shortcut, so these two requests reach the output only if the frame
    // catches the keys by another way.
    QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    // Traced: 导出 from the menu, Ctrl+E on the sheet, 打印预览 from the menu, then Ctrl+P and Ctrl+E
    // from the field. A key handled both as shortcut and as key press would add a sixth request.
    QCOMPARE(output->asked,
             (QList<OutputAction>{OutputAction::Export, OutputAction::Export, OutputAction::Preview,
                                  OutputAction::Print, OutputAction::Export}));

    f.entry(u"m_资产流向"_s)->trigger();  // a sheet that offers none in front
    QVERIFY(!enabled());
    // Closing the front sheet activates the one behind it, whose output is offered again; after
    // the second close no sheet is left.
    f.area()->activeSubWindow()->close();
    QVERIFY(enabled());
    f.area()->activeSubWindow()->close();
    QVERIFY(!enabled());
}

void MainFrameTest::exitEndsTheProgramAtOnce() {
    FrameFixture f;
    f.entry(u"m_类别编号"_s)->trigger();
    QPointer<QMdiSubWindow> sheet = f.area()->activeSubWindow();
    QAction* exit = f.entry(u"m_退出"_s);
    QVERIFY(exit);
    // 退出 stands in the menu bar without a menu below it, so one click acts.
    QCOMPARE(exit->menu(), nullptr);
    exit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.frame.isNull());
    QVERIFY(sheet.isNull());
    // A question before leaving would have been recorded here.
    QVERIFY(f.messages.shown().isEmpty());
}

void MainFrameTest::closingAsksNothing() {
    FrameFixture f;
    f.entry(u"m_资产流向"_s)->trigger();
    // The route of the window's close box; true means that the frame accepted the close.
    QVERIFY(f.frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.frame.isNull());
    QVERIFY(f.messages.shown().isEmpty());
}

void MainFrameTest::aSheetThatWillNotCloseKeepsTheProgram() {
    FrameFixture f;
    QPointer<KeepingSheet> keeping;
    WindowCatalog catalog = testCatalog();
    for (WindowEntry& entry : catalog) {
        if (entry.name != u"w_lbmc"_s) continue;
        entry.make = [&keeping](Globals&) {
            keeping = new KeepingSheet;
            // The cast gives the lambda the return type of the other factories, QWidget*.
            return static_cast<QWidget*>(keeping.data());
        };
    }
    // The fixture's frame was built from the plain catalog, so it is replaced. The fixture's
    // destructor then looks after the new one.
    delete f.frame.data();
    f.frame = new MainFrame(f.globals, catalog, address);
    f.frame->open();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame));
    f.entry(u"m_类别编号"_s)->trigger();
    f.entry(u"m_类别名称"_s)->trigger();
    QCOMPARE(f.sheets().size(), 2);

    f.entry(u"m_退出"_s)->trigger();
    // Sent although nothing should be deleted: a frame wrongly marked for deletion would vanish
    // here and fail the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.frame);
    QVERIFY(!f.frame->close());
    // The sheet that agreed is gone although the frame stayed: a refusal does not bring back
    // sheets already closed.
    QCOMPARE(f.area()->subWindowList().size(), 1);
    QCOMPARE(f.area()->activeSubWindow()->widget(), keeping.data());

    keeping->parentWidget()->close();  // its own close box
    // The first true comes from 退出, the second from close() on the frame, and the false from the
    // sheet's own closing. The frame therefore has to take its closing mark back after a refusal.
    QCOMPARE(keeping->askedByFrame, (QList<bool>{true, true, false}));

    keeping->keep = false;
    f.entry(u"m_退出"_s)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.frame.isNull());
    QVERIFY(keeping.isNull());
}

void MainFrameTest::backgroundFillsTheClientArea() {
    FrameFixture f;
    BackgroundSheet* w_back = f.frame->backgroundSheet();
    QVERIFY(w_back);
    QCOMPARE(w_back->geometry(), f.area()->viewport()->rect());

    // Left maximized, the window would not take the size asked for next.
    f.frame->showNormal();
    f.frame->resize(700, 500);
    // The window system may apply the new size later, so this waits for it.
    QTRY_COMPARE(f.frame->size(), QSize(700, 500));
    QCOMPARE(w_back->geometry(), f.area()->viewport()->rect());
    f.frame->showMaximized();
    QTRY_VERIFY(f.frame->isMaximized());
    // The same sheet is resized; a new one would have lost its picture.
    QCOMPARE(f.frame->backgroundSheet(), w_back);
    QCOMPARE(w_back->geometry(), f.area()->viewport()->rect());
}

void MainFrameTest::backgroundStaysBehindEverySheet() {
    FrameFixture f;
    BackgroundSheet* w_back = f.frame->backgroundSheet();
    QVERIFY(f.backgroundIsLowest());
    f.entry(u"m_类别编号"_s)->trigger();
    f.entry(u"m_类别名称"_s)->trigger();
    f.entry(u"m_员工管理"_s)->trigger();
    QCOMPARE(f.sheets().size(), 3);
    // Four steps over three sheets go once round and one further, so the wrap from last to first
    // is covered.
    for (int i = 0; i < 4; ++i) {
        f.area()->activateNextSubWindow();  // what Ctrl+Tab does
        QVERIFY(f.area()->activeSubWindow());
        QVERIFY(f.backgroundIsLowest());
    }
    // The background is no sub-window, which keeps it out of the sheet list and out of the
    // Ctrl+Tab round.
    QVERIFY(!f.sheets().contains(w_back->parentWidget()));

    // a click on the background leaves the active sheet as it was
    QMdiSubWindow* active = f.area()->activeSubWindow();
    const QPoint corner = w_back->rect().bottomRight() - QPoint(5, 5);
    QTest::mouseClick(w_back, Qt::LeftButton, {}, corner);
    QCOMPARE(f.area()->activeSubWindow(), active);

    while (!f.sheets().isEmpty()) {
        f.area()->closeActiveSubWindow();
        // Looked at after each deletion, since the next sheet is activated and restacked on the
        // way.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.backgroundIsLowest());
    }
    QCOMPARE(f.area()->activeSubWindow(), nullptr);
    // Disabled, it takes no mouse or keyboard input, yet it has to stay visible when no sheet is
    // left.
    QVERIFY(!w_back->isEnabled());
    QVERIFY(w_back->isVisible());
}

void MainFrameTest::setpictureTakesEffectAtOnce() {
    FrameFixture f;
    BackgroundSheet* w_back = f.frame->backgroundSheet();
    auto* p_1 = w_back->findChild<PictureControl*>(u"p_1"_s);
    QVERIFY(!p_1->hasPicture());

    f.frame->setpicture(writePicture(f.env, QSize(120, 80)), false);
    QVERIFY(p_1->hasPicture());
    // laid out on the frame's own size until the next resize of the frame
    QCOMPARE(w_back->size(), f.frame->size());
    // With false the picture keeps its size and is centred. In a frame of 1000 by 700, a picture
    // of 120 by 80 starts at (1000 - 120) / 2 = 440 and (700 - 80) / 2 = 310.
    QCOMPARE(p_1->geometry(),
             QRect((f.frame->width() - 120) / 2, (f.frame->height() - 80) / 2, 120, 80));

    // With true it is stretched over the whole sheet.
    f.frame->setpicture(writePicture(f.env, QSize(120, 80)), true);
    QCOMPARE(p_1->geometry(), QRect(QPoint(0, 0), f.frame->size()));

    f.frame->showNormal();
    f.frame->resize(640, 480);
    QTRY_COMPARE(w_back->size(), f.area()->viewport()->size());
    // The sheet is back on the size of the client area and the picture is still stretched, so the
    // flag has to outlast a resize.
    QCOMPARE(p_1->geometry(), w_back->rect());
}

void MainFrameTest::pictureGivenBeforeTheFirstResize() {
    test::TestEnvironment env;
    test::ScriptedMessageBoxes messages;
    Globals globals;
    globals.messages = &messages;
    globals.ls_qx = u"管理员"_s;
    MainFrame frame(globals, testCatalog(), address);
    // This frame lives on the stack, so it must not delete itself when closed.
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.setpicture(writePicture(env, QSize(64, 48)), true);
    // No sheet exists yet to show the picture; the frame has to keep it until open() brings one.
    QCOMPARE(frame.backgroundSheet(), nullptr);
    frame.open();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    BackgroundSheet* w_back = frame.backgroundSheet();
    QVERIFY(w_back);
    auto* p_1 = w_back->findChild<PictureControl*>(u"p_1"_s);
    QVERIFY(p_1->hasPicture());
    QCOMPARE(p_1->geometry(), frame.clientArea()->viewport()->rect());
}

}  // namespace pelx

// Builds a QApplication, which widgets need. The moc file is included below because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(pelx::MainFrameTest)
#include "tst_main_frame.moc"
