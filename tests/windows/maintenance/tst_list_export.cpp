// A code table exported from its list window: every row, read back by a CSV
// reader of the test's own; the file dialog's proposal, types and remembered
// folder; a target that cannot be written; Escape halfway; and that an export
// changes no row of the window.
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "support/csv_reader.h"
#include "support/pdf_reader.h"
#include "support/xlsx_reader.h"
#include "text/runtime_functions.h"
#include "ui/preferences.h"
#include "window_fixture.h"
#include "windows/assets/assets_windows.h"
#include "windows/maintenance/list_window_instances.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Returns nullopt both when the file cannot be opened and when its bytes do not decode, so the
// callers check the result before they look at lines.
std::optional<QList<QStringList>> readBack(const QString& path, ExportFileType type) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Every type but Csv goes to the GBK decoder, so only the two CSV types may be passed here;
    // the XLSX and PDF tests use readers of their own.
    const std::optional<QString> text =
        type == ExportFileType::Csv ? decodeUtf8WithMark(bytes) : decodeGbk(bytes);
    if (!text) return std::nullopt;
    return readCsv(*text);
}

// Hidden files are listed too, so a half-written file left under a dotted name would also show up
// in escapeLeavesNoFile.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TstListExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    // QtTest runs this after every test function and every data row, also after a failed check, so
    // a window never outlives its test.
    void cleanup() { f.reset(); }
    void everyRowQuotedAsNeeded_data();
    void everyRowQuotedAsNeeded();
    void contextMenuOffersExport();
    void dialogProposesAndRemembers();
    void typedExtensionDecidesTheType_data();
    void typedExtensionDecidesTheType();
    void unwritableTargetIsNamed();
    void escapeLeavesNoFile();
    void exportChangesNoRow();
    void codeTableToPdf();
    void printThroughTheDialog();
    void cardsAsAList();

private:
    // Clears the messages last, so that what a test counts afterwards comes from its own steps and
    // not from opening the window.
    void openCodes() {
        f->open(listWindowEntry(u"w_lbbh"_s));
        f->messages().clear();
    }
    // Looked up on each call and not kept, since dialogProposesAndRemembers opens the window a
    // second time.
    ViewOutput* output() const {
        return f->window()->findChild<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QString folder() const { return QDir::currentPath(); }
    // Codes written straight into the table, committed.
    bool addCodes(const QStringList& codes);
    // Answers the export's file dialog with `answer` once it shows.
    void answerDialog(std::function<void(QFileDialog&)> answer);

    // Made by init and destroyed by cleanup; cardsAsAList replaces it halfway through.
    std::unique_ptr<WindowFixture> f;
};

// When the check fails here, QtTest does not run the test function that follows, so the tests can
// rely on a ready database.
void TstListExport::init() {
    f = std::make_unique<WindowFixture>();
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
}

// Stops at the first insert that fails and returns false without committing. The codes are bound
// as parameters, so quotes and line breaks reach the table as they are. Called before openCodes,
// as the window shows what it reads on opening.
bool TstListExport::addCodes(const QStringList& codes) {
    Transaction& sqlca = f->db().sqlca();
    for (const QString& code : codes)
        if (!sqlca.run(u"INSERT INTO 类别编号 (类别编号) VALUES (?)"_s, {{ValueType::Char, code}}))
            return false;
    return sqlca.commit() == 0;
}

// Must be called before exportRows, which does not return until the dialog closes: the timer fires
// inside the dialog's own event loop. The lambda holds a copy of `answer`, because this function
// has returned by then; the locals that `answer` captures by reference must live until exportRows
// is back.
void TstListExport::answerDialog(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer(*dialog);
        // An answer that only looks at the dialog, like the second one in
        // dialogProposesAndRemembers, leaves it open. Rejecting it ends its event loop, without
        // which the test would hang.
        if (dialog->isVisible()) dialog->reject();
    });
}

void TstListExport::everyRowQuotedAsNeeded_data() {
    QTest::addColumn<ExportFileType>("type");
    QTest::newRow("UTF-8") << ExportFileType::Csv;
    QTest::newRow("GBK") << ExportFileType::CsvGbk;
}

void TstListExport::everyRowQuotedAsNeeded() {
    QFETCH(ExportFileType, type);
    // A comma, quotation marks and a line break each split or garble a line unless the field is
    // quoted; the last value ends in a blank that trimming would lose.
    const QStringList odd{u"办公, 设备"_s, u"\"引号\"类"_s, u"两\n行"_s, u"末尾 "_s};
    QVERIFY(addCodes(odd));
    openCodes();
    DataViewControl* dw = f->dw_1();
    QStringList shown;
    // Rows count from 1. The expected text is taken from the grid, in the order the grid shows.
    for (int row = 1; row <= dw->rowcount(); ++row) shown << dw->getitemstring(row, u"类别编号"_s);
    const QString path = QDir(folder()).filePath(u"codes.csv"_s);
    QVERIFY(output()->exportTo({path, type}));
    const std::optional<QList<QStringList>> lines = readBack(path, type);
    QVERIFY(lines);
    // One line of labels and one for each row: six rows at the start and four added make 11. An
    // unquoted line break would make it more.
    QCOMPARE(lines->size(), 1 + dw->rowcount());
    QCOMPARE(lines->first(), QStringList{u"类别编号"_s});
    QStringList written;
    for (const QStringList& line : lines->mid(1)) {
        QCOMPARE(line.size(), 1);
        written << line.first();
    }
    QCOMPARE(written, shown);
    // The comparison with the grid would also pass if the grid itself had altered a code, so the
    // inserted values are looked for as well.
    for (const QString& code : odd) QVERIFY(written.contains(code));
    QVERIFY(f->messages().shown().isEmpty());
}

void TstListExport::contextMenuOffersExport() {
    openCodes();
    QStringList entries;
    // Set up before the event is sent, because a menu run with its own event loop holds sendEvent
    // until it closes. Without a menu `entries` stays empty and the comparison below fails.
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) entries << action->text();
        menu->close();
    });
    // The grid control passes its focus on to an inner widget, and that one gets the event.
    QWidget* grid = f->dw_1()->focusProxy();
    QVERIFY(grid);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, grid->rect().center(),
                          grid->mapToGlobal(grid->rect().center()));
    QApplication::sendEvent(grid, &key);
    // Just the last three entries are compared, so entries put before them do not matter here.
    QCOMPARE(entries.mid(entries.size() - 3),
             (QStringList{u"打印..."_s, u"打印预览..."_s, u"导出..."_s}));
}

void TstListExport::dialogProposesAndRemembers() {
    openCodes();
    const QString chosen = QDir(folder()).filePath(u"out"_s);
    // The folder has to exist before the dialog can be sent to it.
    QDir().mkpath(chosen);
    QString proposed;
    QString proposedFolder;
    answerDialog([&](QFileDialog& dialog) {
        // fileNameEdit is the object name of the name field in Qt's own file dialog.
        proposed = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->text();
        proposedFolder = dialog.directory().absolutePath();
        dialog.setDirectory(chosen);
        dialog.selectFile(u"类别.csv"_s);
        // accept() is protected in QFileDialog but public in QDialog. The call through the base is
        // virtual, so the file dialog's own checks still run.
        static_cast<QDialog&>(dialog).accept();
    });
    output()->exportRows();
    QCOMPARE(proposed, u"类别编号_"_s + today().toString(u"yyyy-MM-dd"_s) + u".xlsx"_s);
    // Holds only while the settings carry no export folder from an earlier export; the home
    // directory is what is proposed then.
    QCOMPARE(proposedFolder, QDir::homePath());
    QVERIFY(QFile::exists(QDir(chosen).filePath(u"类别.csv"_s)));

    // the next export proposes the folder used last, which the settings file keeps
    QCOMPARE(QSettings(settingsFilePath(), QSettings::IniFormat).value(u"export/folder"_s),
             QVariant(chosen));
    openCodes();
    // This answer accepts nothing, so answerDialog rejects the dialog and no second file is
    // written; only the proposed folder is read.
    answerDialog([&](QFileDialog& dialog) { proposedFolder = dialog.directory().absolutePath(); });
    output()->exportRows();
    QCOMPARE(proposedFolder, chosen);
}

// `shown` is an index into exportNameFilters(): 0 is XLSX, 1 CSV in UTF-8, 2 CSV in GBK. `written`
// is the name expected on disk.
void TstListExport::typedExtensionDecidesTheType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("written");
    QTest::addColumn<ExportFileType>("type");
    const QStringList filters = exportNameFilters();
    QTest::newRow("no extension, UTF-8 shown") << u"a"_s << 1 << u"a.csv"_s << ExportFileType::Csv;
    QTest::newRow("no extension, GBK shown") << u"b"_s << 2 << u"b.csv"_s << ExportFileType::CsvGbk;
    // The extension is matched whatever its case, and the name keeps the case typed. As .csv fits
    // both CSV types, the filter shown decides between them.
    QTest::newRow(".csv, GBK shown") << u"c.CSV"_s << 2 << u"c.CSV"_s << ExportFileType::CsvGbk;
    // .txt belongs to no export type, so it counts as part of the name and the extension of the
    // shown filter is added: d.txt becomes d.txt.csv.
    QTest::newRow("another extension") << u"d.txt"_s << 1 << u"d.txt.csv"_s << ExportFileType::Csv;
    QTest::newRow(".csv, XLSX shown") << u"e.csv"_s << 0 << u"e.csv"_s << ExportFileType::Csv;
    // A known extension outweighs the filter: .xlsx is written as XLSX although CSV is shown.
    QTest::newRow(".xlsx, CSV shown") << u"f.xlsx"_s << 1 << u"f.xlsx"_s << ExportFileType::Xlsx;
    QTest::newRow("no extension, XLSX shown") << u"g"_s << 0 << u"g.xlsx"_s << ExportFileType::Xlsx;
}

void TstListExport::typedExtensionDecidesTheType() {
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(QString, written);
    QFETCH(ExportFileType, type);
    openCodes();
    answerDialog([&](QFileDialog& dialog) {
        // Without this the file would land in the folder the dialog proposes and not where the
        // check below looks.
        dialog.setDirectory(folder());
        dialog.selectNameFilter(exportNameFilters().at(shown));
        dialog.selectFile(typed);
        static_cast<QDialog&>(dialog).accept();
    });
    output()->exportRows();
    const QString path = QDir(folder()).filePath(written);
    if (type == ExportFileType::Xlsx) {
        const std::optional<QJsonObject> book = readXlsx(path);
        QVERIFY(book);
        const QJsonArray sheets = (*book)[u"sheets"_s].toArray();
        // The labels are the first row of the sheet, hence one more than the grid has.
        QCOMPARE(sheets.first().toObject()[u"rows"_s].toArray().size(), 1 + f->dw_1()->rowcount());
        return;
    }
    // Decoded as the type expected, which is how the two CSV encodings are told apart.
    const std::optional<QList<QStringList>> lines = readBack(path, type);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 1 + f->dw_1()->rowcount());
}

// A folder that is a file: no file, and a message that names the target and why.
void TstListExport::unwritableTargetIsNamed() {
    openCodes();
    // An ordinary file stands where the path needs a folder, so opening the target fails whatever
    // rights the user has.
    QFile plain(QDir(folder()).filePath(u"plain"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = plain.fileName() + u"/codes.csv"_s;
    QVERIFY(!output()->exportTo({path, ExportFileType::Csv}));
    QCOMPARE(f->messages().shown().size(), 1);
    const QString text = f->messages().lastText();
    QVERIFY2(text.startsWith(u"不能写入文件 "_s + path + u"："_s), qPrintable(text));
    // Something must follow the prefix: the reason, whose wording is left open.
    QVERIFY(text.size() > (u"不能写入文件 "_s + path + u"："_s).size());
    QCOMPARE(f->messages().shown().first().title, u"提示"_s);
    QVERIFY(!QFile::exists(path));
}

// Escape pressed while the lines are written: nothing left behind, nothing said.
void TstListExport::escapeLeavesNoFile() {
    QStringList many;
    // Five digits with leading zeros, C00000 to C02999, so no two codes are alike.
    for (int i = 0; i < 3000; ++i) many << u"C%1"_s.arg(i, 5, 10, QChar(u'0'));
    QVERIFY(addCodes(many));
    openCodes();
    const QString target = QDir(folder()).filePath(u"halfway"_s);
    QDir().mkpath(target);
    // Posted and not sent: the key waits in the queue until exportTo handles events between its
    // lines. Sent directly, it would be over before the export began. The queue takes ownership of
    // the event, so it is made with new.
    QCoreApplication::postEvent(f->dw_1()->focusProxy(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QVERIFY(!output()->exportTo({QDir(target).filePath(u"codes.csv"_s), ExportFileType::Csv}));
    QCOMPARE(filesIn(target), QStringList());
    QVERIFY(f->messages().shown().isEmpty());
    // the window goes on as before
    QCOMPARE(f->dw_1()->rowcount(), 6 + 3000);
    // The same target again: the earlier Escape must not stop this export too. The file then has
    // one line of labels and 3006 rows.
    QVERIFY(output()->exportTo({QDir(target).filePath(u"codes.csv"_s), ExportFileType::Csv}));
    QCOMPARE(readBack(QDir(target).filePath(u"codes.csv"_s), ExportFileType::Csv)->size(),
             1 + 6 + 3000);
}

// A new row being typed into: exported as it stands, and still pending after.
void TstListExport::exportChangesNoRow() {
    openCodes();
    // From here the new code has three states at once: the database has no such row, the store
    // holds “新类别” after setitem, and the editor holds the typed “改了”, not yet accepted. The export
    // takes the value in the store and leaves all three as they are.
    f->click(u"cb_1"_s);
    DataViewControl* dw = f->dw_1();
    const int added = dw->getrow();
    QVERIFY(dw->setitem(added, u"类别编号"_s, u"新类别"_s) == 1);
    f->type(added, u"类别编号"_s, u"改了"_s);
    QVERIFY(dw->hasTypedText());
    // Counted after the typing and before the export, so a difference below can only come from the
    // export.
    const int modified = dw->store().modifiedCount();
    const QString path = QDir(folder()).filePath(u"pending.csv"_s);
    QVERIFY(output()->exportTo({path, ExportFileType::Csv}));
    QCOMPARE(dw->store().modifiedCount(), modified);
    QCOMPARE(dw->store().rowStatus(added), RowStatus::NewModified);
    QVERIFY(dw->hasTypedText());
    QCOMPARE(dw->getitemstring(added, u"类别编号"_s), u"新类别"_s);
    // The export must not save the pending row on its way.
    QVERIFY(!f->db().texts(u"select 类别编号 from 类别编号"_s).contains(u"新类别"_s));
    QVERIFY(readBack(path, ExportFileType::Csv)->contains(QStringList{u"新类别"_s}));
}

// A grid on paper: upright where it fits, the title, today's date and the label
// on every page, every row; the paper chosen in the preview is kept for the next
// printout.
void TstListExport::codeTableToPdf() {
    QStringList many;
    // P000 to P119; with the six rows present at the start that makes 126, more than one page
    // holds.
    for (int i = 0; i < 120; ++i) many << u"P%1"_s.arg(i, 3, 10, QChar(u'0'));
    QVERIFY(addCodes(many));
    openCodes();
    const QString path = QDir(folder()).filePath(u"codes.pdf"_s);
    QVERIFY(output()->exportTo({path, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(path);
    QVERIFY(pages);
    QVERIFY(pages->size() > 1);
    for (int page = 1; page <= pages->size(); ++page) {
        const QString text = pages->at(page - 1);
        QVERIFY(text.contains(u"Page %1 of %2"_s.arg(page).arg(pages->size())));
        QVERIFY(text.contains(today().toString(u"yyyy-MM-dd"_s)));
        // Counts exactly because no code contains this text.
        QCOMPARE(text.count(u"类别编号"_s), 2);  // the title and the label
    }
    const QString all = pages->join(u'\n');
    for (const QString& code : many) QVERIFY2(all.contains(code), qPrintable(code));
    const QSizeF a4 = pdfPageSize(path);
    // PDF sizes are in points, 72 to the inch. A4 is 210 by 297 mm: 210 / 25.4 * 72 = 595.3 and
    // 297 / 25.4 * 72 = 841.9. The width being the smaller one shows the page is upright.
    QCOMPARE(qRound(a4.width()), 595);
    QCOMPARE(qRound(a4.height()), 842);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->printer()->setPageSize(QPageSize(QPageSize::A5));
        // Closed without printing; the paper set on the dialog's printer has to be kept all the
        // same.
        dialog->reject();
    });
    output()->run(OutputAction::Preview);
    QVERIFY(output()->exportTo({path, ExportFileType::Pdf}));
    const QSizeF a5 = pdfPageSize(path);
    // A5 is 148 by 210 mm, which is 419.5 by 595.3 points.
    QCOMPARE(qRound(a5.width()), 420);
    QCOMPARE(qRound(a5.height()), 595);
}

// Qt's print dialog, printing to a file as it offers without a printer.
void TstListExport::printThroughTheDialog() {
    openCodes();
    const QString path = QDir(folder()).filePath(u"printed.pdf"_s);
    // Tells a dialog that never came from one that came but printed nothing.
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        asked = true;
        // The path goes into the dialog's own field, where there is one, as well as into the
        // printer, so that accepting the dialog does not bring back another file name.
        if (auto* file = dialog->findChild<QLineEdit*>(u"filename"_s)) file->setText(path);
        dialog->printer()->setOutputFileName(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    output()->run(OutputAction::Print);
    QVERIFY(asked);
    const std::optional<QStringList> pages = pdfPageTexts(path);
    QVERIFY(pages);
    QCOMPARE(pages->size(), 1);
    QVERIFY(pages->first().contains(u"Page 1 of 1"_s));
    QVERIFY(f->messages().shown().isEmpty());
}

// The asset cards as a list: the card's columns, one line a card.
void TstListExport::cardsAsAList() {
    // The assignment alone would build the new fixture first and destroy the old one afterwards,
    // so the old one is reset beforehand.
    f.reset();  // its directory, and so the current one, goes before the next comes
    f = std::make_unique<WindowFixture>(true);
    QVERIFY2(f->db().isReady(), qPrintable(f->db().error()));
    f->open(*findWindow(assetWindows(), u"w_pelxk"_s));
    const DataStore& store = f->dw_1()->store();
    // With a single card the test could not tell one line a card from one line in all.
    QVERIFY(store.rowCount() > 1);
    const QString path = QDir(folder()).filePath(u"cards.csv"_s);
    QVERIFY(output()->exportTo({path, ExportFileType::Csv}));
    const std::optional<QList<QStringList>> lines = readBack(path, ExportFileType::Csv);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 1 + store.rowCount());
    QStringList labels;
    QList<int> shown;
    for (int c = 1; c <= store.columnCount(); ++c) {
        // Column numbers start at 1 in the store, while the list of definitions starts at 0.
        // `shown` keeps the store's numbers for displayText below.
        const ColumnDef& def = store.definition().columns.at(c - 1);
        if (!def.visible) continue;
        labels << def.label;
        shown << c;
    }
    QCOMPARE(lines->first(), labels);
    for (int row = 1; row <= store.rowCount(); ++row) {
        QStringList card;
        for (int c : shown) card << store.displayText(row, c);
        // Index 0 holds the labels, so row n of the store is line n of the file.
        QCOMPARE(lines->at(row), card);
    }
}

// Creates the QApplication that widgets need and runs every private slot. The .moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstListExport)
#include "tst_list_export.moc"
