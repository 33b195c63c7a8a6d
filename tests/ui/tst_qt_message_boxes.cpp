/*
 * Tests the modal boxes of QtMessageBoxes by answering them from within their own event loop.
 * message() and ask() return only after the box is closed, so a test first calls whenShown(),
 * which queues a callback that records the box in a SeenBox and then closes it. The comparisons
 * follow once the call has returned.
 */
#include "ui/qt_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

struct SeenBox {
    QString title;
    QString text;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Once the box is up: records it, then lets `answer` close it.
void whenShown(SeenBox& seen, std::function<void(QMessageBox&)> answer) {
    // The timer fires on the first pass of the event loop, which runs while the box is open.
    // whenShown() must therefore come before the call that opens the box, or nothing would close
    // it. `seen` is held by reference and has to outlive the box; `answer` is copied, because
    // whenShown() has returned by then.
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) QFAIL("no modal message box");
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons()) seen.buttons << box->standardButton(button);
        // Without a default button the field keeps NoButton.
        if (QPushButton* preset = box->defaultButton())
            seen.defaultButton = box->standardButton(preset);
        answer(*box);
    });
}

}  // namespace

class QtMessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void messageHasOneOkButton();
    void askPreselectsNo_data();
    void askPreselectsNo();
    void focusReturnsToTheWindowBehind();
};

void QtMessageBoxesTest::messageHasOneOkButton() {
    SeenBox seen;
    whenShown(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QtMessageBoxes().message(u"提示"_s, u"保存成功"_s);
    QCOMPARE(seen.title, u"提示"_s);
    QCOMPARE(seen.text, u"保存成功"_s);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>({QMessageBox::Ok}));
}

void QtMessageBoxesTest::askPreselectsNo_data() {
    QTest::addColumn<int>("key");
    // ask() returns 1 for Yes and 2 for No. A key of 0 means that Yes is clicked instead of a key
    // being pressed.
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter takes the preselected No") << int(Qt::Key_Return) << 2;
    QTest::newRow("Esc is No") << int(Qt::Key_Escape) << 2;
    QTest::newRow("Yes chosen") << 0 << 1;
}

void QtMessageBoxesTest::askPreselectsNo() {
    QFETCH(int, key);
    QFETCH(int, answer);
    SeenBox seen;
    whenShown(seen, [key](QMessageBox& box) {
        if (key)
            QTest::keyClick(&box, Qt::Key(key));
        else
            box.button(QMessageBox::Yes)->click();
    });
    QCOMPARE(QtMessageBoxes().ask(u"提示"_s, u"您确定要保存当前信息吗?"_s), answer);
    QCOMPARE(seen.text, u"您确定要保存当前信息吗?"_s);
    QCOMPARE(seen.defaultButton, QMessageBox::No);
    QCOMPARE(seen.buttons.size(), 2);
}

// Without a window manager nothing hands the keyboard back once a box is
// gone: the window that asked gets it again, on the control that had it.
void QtMessageBoxesTest::focusReturnsToTheWindowBehind() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // The window must be active before the box opens; otherwise there would be no focus to give
    // back.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SeenBox seen;
    whenShown(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QtMessageBoxes().message(u"提示"_s, u"请输入有效的数字"_s);
    // Activation can arrive some time after the box has closed, so this is polled.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), edit);
}

}  // namespace pelx

QTEST_MAIN(pelx::QtMessageBoxesTest)
#include "tst_qt_message_boxes.moc"
