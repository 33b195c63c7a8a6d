/*
 * Times two saves of 10000 rows and a repeated retrieval through a shown control, with
 * accessibility off and on. printAccessibilityFigures starts its own executable again with
 * --accessibility; that process runs accessibilityChild, whose stdout lines come back to be
 * printed. There, timeSides gets two callbacks for each figure, and a callback builds its window,
 * warms it up, times the work between startTimed and endTimed and, after a save, removes the rows.
 * The event count passes through the file-wide lastEvents, so it has to be printed before the next
 * figure runs.
 */
#include "accessibility_figures.h"

#include "dataview/core/data_store.h"
#include "dataview/widgets/data_view_control.h"
#include "figures.h"
#include "measure.h"
#include "model/view_catalog.h"
#include "program_side.h"
#include "support/accessibility_events.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

constexpr int kSavedRows = 10000;
// As many rows as a reader reads on screen, so that Qt keeps their objects as it then does.
constexpr int kRowsOnScreen = 30;

// Accessibility switched on as by a screen reader, while it lives.
using Listening = std::optional<pelx::test::AccessibilityEvents>;
// Marks each borrowing written here; the DELETE in saveBorrowings finds its rows by this text
// alone, so no other record may carry it.
const QString kBenchRemark = u"pelx-bench"_s;

// A window holding the view's control, shown, bound to the transaction.
struct ShownView {
    // Binds after the window is shown and then handles the waiting events, so that showing and
    // first painting are over before a caller starts its clock.
    ShownView(const QString& view, pelx::Transaction& sqlca) {
        window.resize(1200, 800);
        dw = new pelx::DataViewControl(*pelx::findView(view), {pelx::viewLookup(), nullptr},
                                       &window);
        dw->resize(window.size());
        window.show();
        bound = dw->settransobject(sqlca) == 1;
        QApplication::processEvents();
    }
    QWidget window;
    // Owned by the window, its parent, whose destructor deletes it.
    pelx::DataViewControl* dw = nullptr;
    bool bound = false;
};

// The events that accessibility sent during the last timed work with it on.
int lastEvents = 0;

// Clears the count before the clock starts, so that events from typing and warming up are left
// out.
void startTimed(Listening& on, QElapsedTimer& timer) {
    if (on) on->clear();
    timer.start();
}

// Handles the posted events before reading the clock, so that repaints caused by the work belong
// to its time. With accessibility off, lastEvents keeps its value from the last run with it on.
double endTimed(const Listening& on, const QElapsedTimer& timer) {
    QApplication::processEvents();
    const double ms = msSince(timer);
    if (on) lastEvents = on->count();
    return ms;
}

// Types the rows into the shown view (not timed), then saves and commits them.
std::optional<double> saveRows(ShownView& view, pelx::Transaction& sqlca,
                               const QList<QVariantList>& rows, Listening& on, QString& error) {
    pelx::DataStore& store = view.dw->store();
    for (const QVariantList& values : rows) {
        const int row = view.dw->insertrow(0);
        for (qsizetype c = 0; c < values.size(); ++c) {
            // Columns count from 1 in the store, hence c + 1. A refused value ends the run before
            // update() is called.
            if (const pelx::Result typed = store.setItem(row, int(c) + 1, values[c]); !typed) {
                error = typed.error();
                return std::nullopt;
            }
        }
    }
    // Work that typing has put off is done here, outside the timed part.
    QApplication::processEvents();
    pelx::test::AccessibilityEvents::readTable(view.dw, kRowsOnScreen);
    QElapsedTimer timer;
    startTimed(on, timer);
    // update() reports success with 1, commit() with 0; a failed update never reaches the commit.
    // The error text is fetched before the rollback, which is a database call of its own.
    if (!view.bound || view.dw->update() != 1 || sqlca.commit() != 0) {
        error = u"the save failed: "_s + sqlca.sqlErrText();
        sqlca.rollback();
        return std::nullopt;
    }
    return endTimed(on, timer);
}

// Takes the written rows out again, untimed, so that the next run can write the same rows into a
// table of the same size.
bool removeSaved(pelx::Transaction& sqlca, const QString& sql, QString& error) {
    if (sqlca.execute(sql, {}) == 0 && sqlca.commit() == 0) return true;
    error = sqlca.sqlErrText();
    return false;
}

// As the program's save figure, the cards typed into the card window.
std::optional<double> saveCards(pelx::Transaction& sqlca, int first, bool accessible,
                                QString& error) {
    // Declared before the window: accessibility is on when the control is created and, as locals
    // die in reverse order, goes off only after the control is gone.
    Listening on;
    if (accessible) on.emplace();
    ShownView card(u"dw_pelxk"_s, sqlca);
    const std::optional<double> ms = saveRows(card, sqlca, newCards(first, kSavedRows), on, error);
    // The time counts only if the rows are gone again, since the next run writes the same numbers.
    return ms && removeSaved(sqlca, deleteNewCards(first), error) ? ms : std::nullopt;
}

// New borrowings typed into the borrow/return list, a grid.
std::optional<double> saveBorrowings(pelx::Transaction& sqlca, bool accessible, QString& error) {
    Listening on;
    if (accessible) on.emplace();
    ShownView list(u"dw_zcjh"_s, sqlca);
    QList<QVariantList> rows;
    // Names repeat after 50 rows while numbers stay unique: i = 57 gives 员工7 and ZC000000057.
    for (int i = 0; i < kSavedRows; ++i)
        rows << QVariantList{u"员工%1"_s.arg(i % 50),
                             u"ZC%1"_s.arg(i, 9, 10, QChar(u'0')),
                             reportDate(),
                             u"否"_s,
                             QVariant(),
                             kBenchRemark,
                             QVariant()};
    const std::optional<double> ms = saveRows(list, sqlca, rows, on, error);
    const QString removal = u"DELETE FROM \"借还记录\" WHERE \"备注\" = '%1'"_s.arg(kBenchRemark);
    return ms && removeSaved(sqlca, removal, error) ? ms : std::nullopt;
}

// The statistics sheet read again ("统计") while a reader has read its rows on screen.
std::optional<double> stats(pelx::Transaction& sqlca, bool accessible, QString& error) {
    Listening on;
    if (accessible) on.emplace();
    ShownView sheet(u"dw_pelxtj"_s, sqlca);
    // An untimed first retrieval, so that there are rows to read below and the timed one meets a
    // control already filled.
    if (!sheet.bound || sheet.dw->retrieve({reportDate()}) < 0) {
        error = u"the statistics cannot be read"_s;
        return std::nullopt;
    }
    QApplication::processEvents();
    pelx::test::AccessibilityEvents::readTable(sheet.dw, kRowsOnScreen);
    QElapsedTimer timer;
    startTimed(on, timer);
    if (sheet.dw->retrieve({reportDate()}) < 0) {
        error = u"the statistics cannot be read"_s;
        return std::nullopt;
    }
    return endTimed(on, timer);
}

}  // namespace

bool printAccessibilityFigures(const QString& path, int size, int runs, Print print,
                               QString& error) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--accessibility"_s, QString::number(size), QString::number(runs), path});
    // Waits an hour at most, in milliseconds; a timeout, a crash and a non-zero exit code all
    // count as failure.
    const bool ok = child.waitForFinished(60 * 60 * 1000) &&
                    child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    // Trimmed, so that the last line break gives no empty line when the text is split.
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    if (!ok) {
        // The child prints its own errors on stdout, so that text goes into the message ahead of
        // stderr.
        error = u"accessibility: "_s + out + QString::fromUtf8(child.readAllStandardError());
        return false;
    }
    print(u"# accessibility figure size off_ms on_ms ratio events (shown control, offscreen)"_s);
    for (const QString& line : out.split(u'\n')) print(line);
    return true;
}

int accessibilityChild(int argc, char** argv) {
    QApplication app(argc, argv);
    // Skips the program's name and the --accessibility switch.
    const QStringList arguments = app.arguments().mid(2);
    const int size = arguments.value(0).toInt();
    const int runs = arguments.value(1).toInt();
    ProgramSide program;
    QString error;
    // value() above gives an empty string for a missing argument, so the count can be tested here,
    // before arguments[2] is touched.
    if (arguments.size() != 3 || !program.connect(arguments[2], error)) {
        std::printf("%s\n", qPrintable(u"usage or connection: "_s + error));
        return 1;
    }
    pelx::Transaction& sqlca = program.transaction();
    // The new cards are numbered from size, and deleteNewCards removes everything from there on,
    // so the file's own cards must lie below that number.
    const std::pair<QString, std::function<std::optional<double>(bool, QString&)>> figures[] = {
        {u"save"_s, [&](bool on, QString& e) { return saveCards(sqlca, size, on, e); }},
        {u"list-save"_s, [&](bool on, QString& e) { return saveBorrowings(sqlca, on, e); }},
        {u"stats"_s, [&](bool on, QString& e) { return stats(sqlca, on, e); }},
    };
    for (const auto& [name, work] : figures) {
        // Side 0 runs with accessibility off, side 1 with it on: 20.0 and 30.0 ms print a ratio of
        // 1.50.
        const std::optional<QList<double>> t = timeSides(
            {[&](QString& e) { return work(false, e); }, [&](QString& e) { return work(true, e); }},
            runs, error);
        if (!t) {
            std::printf("%s\n", qPrintable(name + u": "_s + error));
            return 1;
        }
        std::printf("%s\n", qPrintable(u"accessibility %1 %2 %3 %4 %5 %6"_s.arg(name)
                                           .arg(size)
                                           .arg(t->at(0), 0, 'f', 1)
                                           .arg(t->at(1), 0, 'f', 1)
                                           .arg(t->at(1) / qMax(t->at(0), 0.001), 0, 'f', 2)
                                           .arg(lastEvents)));
        // Stdout is a pipe to the parent and thus buffered in blocks; flushing hands over each
        // line even if a later figure crashes.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace bench
