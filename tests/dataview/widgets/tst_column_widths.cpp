// Column widths in a grid: dragged at a column's right edge on the header, the
// field and the columns right of it follow, the width is remembered for the view
// in the settings file and a grid opened later has it; a text cut off by its
// field, or a label by its column, shows whole as a tooltip and to assistive
// technology.
#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/widgets/grid_columns.h"
#include "ui/preferences.h"
#include "ui/window_units.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

constexpr int kName = 1;  // 名称, the second column

// The lines of a group of the settings file, read as plain text.
QStringList groupLines(const QString& group) {
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inside = line == u'[' + group + u']';
        else if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

void writeSettings(const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath()).path()));
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Presses at the right edge of a column's label, drags by `dx` and lets go.
void dragEdge(QHeaderView* header, int column, int dx) {
    const int y = header->height() / 2;
    const QPoint edge(header->sectionViewportPosition(column) + header->sectionSize(column) - 1, y);
    QWidget* surface = header->viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, edge);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, edge + QPoint(dx * step / 4, 0),
                         surface->mapToGlobal(edge + QPoint(dx * step / 4, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, {}, edge + QPoint(dx, 0));
}

// The tooltip shown once the mouse rests on a cell, empty when none shows.
QString toolTipAt(QTableView* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class TstColumnWidths : public QObject {
    Q_OBJECT
private slots:
    void draggedWidthIsRemembered_data();
    void draggedWidthIsRemembered();
    void rememberingKeepsTheOtherEntries();
    void handWrittenWidths_data();
    void handWrittenWidths();
    void cutTextShowsWholeAsTooltip();
};

void TstColumnWidths::draggedWidthIsRemembered_data() {
    QTest::addColumn<int>("dx");
    QTest::newRow("wider") << 60;
    QTest::newRow("narrower") << -40;
}

void TstColumnWidths::draggedWidthIsRemembered() {
    QFETCH(int, dx);
    ControlFixture f;
    const ViewDef view = itemsGridView();
    const GridColumns columns(view);
    int dragged = 0;
    {
        DataViewControl* dw = f.open(view);
        QTableView* grid = gridOf(dw);
        QHeaderView* header = grid->horizontalHeader();
        const int before = header->sectionSize(kName);
        const int nextAt = header->sectionViewportPosition(kName + 1);
        QSignalSpy clicked(dw, &DataViewControl::clicked);
        dragEdge(header, kName, dx);
        dragged = header->sectionSize(kName);
        QCOMPARE(dragged, before + dx);
        QCOMPARE(header->sectionViewportPosition(kName + 1), nextAt + dx);
        QCOMPARE(clicked.count(), 0);
        // The field fills its section past the gap, and the label with it.
        const QRect section = grid->visualRect(grid->model()->index(0, kName));
        QCOMPARE(columns.fieldRect(section, kName).width(), dragged - columns.inset(kName));
        QVERIFY(f.messages().shown().isEmpty());
    }
    const int field = dragged - columns.inset(kName);
    QCOMPARE(groupLines(u"columnWidths"_s),
             QStringList{u"dw_items=名称:%1"_s.arg(pixelsToUnitsX(field))});
    // Owner-only, as the file holds the database password.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(settingsFilePath()) & others, QFileDevice::Permissions());
    // A grid of the same view opened later has the width; the others as designed.
    QHeaderView* again = gridOf(f.open(view))->horizontalHeader();
    QCOMPARE(again->sectionSize(kName), dragged);
    QCOMPARE(again->sectionSize(kName + 1), columns.sectionWidth(kName + 1));
}

void TstColumnWidths::rememberingKeepsTheOtherEntries() {
    ControlFixture f;
    writeSettings(
        "[database]\npassword=geheim\n\n[columnWidths]\ndw_other=名称:777\n"
        "dw_items=编号:350\n");
    DataViewControl* dw = f.open(itemsGridView());
    QHeaderView* header = gridOf(dw)->horizontalHeader();
    dragEdge(header, kName, 30);
    dragEdge(header, kName, 30);
    const GridColumns columns(itemsGridView());
    const int field = header->sectionSize(kName) - columns.inset(kName);
    QStringList widths = groupLines(u"columnWidths"_s);
    widths.sort();
    QCOMPARE(widths, (QStringList{u"dw_items=编号:350, 名称:%1"_s.arg(pixelsToUnitsX(field)),
                                  u"dw_other=名称:777"_s}));
    QCOMPARE(groupLines(u"database"_s), QStringList{u"password=geheim"_s});
}

// Entries that are no column name and whole number from 1 to 20000 are passed over.
void TstColumnWidths::handWrittenWidths_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("nameUnits");  // 0: as designed
    QTest::addColumn<int>("amountUnits");
    QTest::newRow("two") << QByteArray("dw_items=名称:600, 金额:500") << 600 << 500;
    QTest::newRow("one") << QByteArray("dw_items=名称:600") << 600 << 0;
    QTest::newRow("spaces") << QByteArray("dw_items = 名称 : 600 ,金额: 500") << 600 << 500;
    QTest::newRow("no number") << QByteArray("dw_items=名称:abc, 金额:500") << 0 << 500;
    QTest::newRow("zero") << QByteArray("dw_items=名称:0, 金额:-5") << 0 << 0;
    QTest::newRow("too wide") << QByteArray("dw_items=名称:20001") << 0 << 0;
    QTest::newRow("no width") << QByteArray("dw_items=名称") << 0 << 0;
    QTest::newRow("no such column") << QByteArray("dw_items=价格:600, 金额:500") << 0 << 500;
    QTest::newRow("another view") << QByteArray("dw_lbbh=名称:600") << 0 << 0;
}

void TstColumnWidths::handWrittenWidths() {
    QFETCH(QByteArray, line);
    QFETCH(int, nameUnits);
    QFETCH(int, amountUnits);
    ControlFixture f;
    writeSettings("[columnWidths]\n" + line + '\n');
    const GridColumns columns(itemsGridView());
    QHeaderView* header = gridOf(f.open(itemsGridView()))->horizontalHeader();
    for (const auto& [column, units] : {std::pair{kName, nameUnits}, std::pair{2, amountUnits}})
        QCOMPARE(header->sectionSize(column), units == 0
                                                  ? columns.sectionWidth(column)
                                                  : columns.inset(column) + unitsToPixelsX(units));
    QVERIFY(f.messages().shown().isEmpty());
}

void TstColumnWidths::cutTextShowsWholeAsTooltip() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QTableView* grid = gridOf(dw);
    QCOMPARE(toolTipAt(grid, 0, kName), QString());
    QCOMPARE(toolTipAt(grid, 0, 0), QString());
    grid->horizontalHeader()->resizeSection(kName, 12);
    QCOMPARE(toolTipAt(grid, 0, kName), u"桌子"_s);
    // The label above it too.
    QHeaderView* header = grid->horizontalHeader();
    const QPoint label(header->sectionViewportPosition(kName) + 6, header->height() / 2);
    QHelpEvent help(QEvent::ToolTip, label, header->viewport()->mapToGlobal(label));
    QCoreApplication::sendEvent(header->viewport(), &help);
    QCOMPARE(QToolTip::text(), u"名称"_s);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, kName);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), u"桌子"_s);
}

QTEST_MAIN(TstColumnWidths)
#include "tst_column_widths.moc"
