/*
 * Turns a spreadsheet file into asset cards in three steps: read, plan, write. Opening a file or
 * choosing a sheet fills sheet_, mapHeader() derives mapping_ from its first row, and planImport()
 * joins both with the register's keys and code values into plan_. The summary, the preview, the
 * refused rows and the new codes all show plan_, so a change of sheet, mapping or checkbox has to
 * end in replan(). Writing uses plan_ as it stands, then reads the register again and plans anew.
 */
#include "windows/assets/card_import_window.h"

#include "assetimport/card_import.h"
#include "assetimport/column_mapping.h"
#include "assetimport/refused_rows_file.h"
#include "dataview/core/field_name.h"
#include "dataview/core/item_text.h"
#include "model/view_catalog.h"
#include "spreadsheet/csv_reader.h"
#include "ui/globals.h"
#include "ui/help_line.h"
#include "ui/input_guard.h"
#include "ui/message_boxes.h"
#include "ui/preferences.h"
#include "ui/window_controls.h"
#include "windows/assets/refused_rows_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kTitle = u"提示"_s;
const QString kFolderKey = u"import/folder"_s;
constexpr int kPreviewRows = 20;

// The text must end in a colon: its last character is cut off for the accessible name, so "文件："
// names the field "文件".
QLabel* labelFor(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(text.chopped(1));
    return label;
}

// A file column's header, without the colon a card label may bring along.
QString headerText(const Sheet& sheet, int column) {
    // Needs a sheet with at least one row. Trimming again after each colon removes mixed endings:
    // "名称 ：:" becomes "名称 ：" and then "名称".
    QString text = sheet.rows.first().cells.at(column).text.trimmed();
    while (text.endsWith(u':') || text.endsWith(u'：')) text = text.chopped(1).trimmed();
    // An empty header is named by its position counted from 1, so column 2 reads "第3列".
    return text.isEmpty() ? u"第%1列"_s.arg(column + 1) : text;
}

}  // namespace

// The view dw_pelxk must be in the catalogue, as card_ refers to it for the window's whole life.
// The controls have to exist before showPlan() fills them; with no sheet yet it shows the prompt
// to choose a file and disables importing and saving.
CardImportWindow::CardImportWindow(Globals& globals, QWidget* parent)
    : QWidget(parent), globals_(globals), card_(*findView(u"dw_pelxk"_s)) {
    setObjectName(u"w_pelxdr"_s);
    setWindowTitle(u"固定资产导入"_s);
    // Closing destroys the window, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    useButtonFace(this);
    setFont(windowFont());
    createControls();
    showPlan();
}

CardImportWindow::~CardImportWindow() = default;

void CardImportWindow::createControls() {
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    sle_1 = new QLineEdit(this);
    sle_1->setReadOnly(true);
    cb_1 = makeButton(u"选择文件…"_s, {}, this);
    ddlb_1 = new QComboBox(this);
    ddlb_1->setEnabled(false);
    fileRow->addWidget(labelFor(u"文件："_s, sle_1, this));
    fileRow->addWidget(sle_1, 1);
    fileRow->addWidget(cb_1);
    fileRow->addWidget(labelFor(u"工作表："_s, ddlb_1, this));
    fileRow->addWidget(ddlb_1);
    layout->addLayout(fileRow);

    auto* mappingBox = new QGroupBox(u"文件的列导入到卡片的栏目"_s, this);
    auto* scroll = new QScrollArea(mappingBox);
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(u"列的对应"_s);
    mappingPanel_ = new QWidget(scroll);
    mappingGrid_ = new QGridLayout(mappingPanel_);
    scroll->setWidget(mappingPanel_);
    (new QVBoxLayout(mappingBox))->addWidget(scroll);
    // A file with many columns scrolls inside this box instead of pushing the tables below out of
    // view.
    mappingBox->setMaximumHeight(190);
    layout->addWidget(mappingBox);

    st_summary = new QLabel(this);
    layout->addWidget(st_summary);

    dw_1 = new QTableWidget(this);
    dw_1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dw_1->setAccessibleName(u"将要保存的前%1行"_s.arg(kPreviewRows));
    layout->addWidget(new QLabel(dw_1->accessibleName() + u"："_s, this));
    layout->addWidget(dw_1, 2);

    refused_ = new RefusedRowsModel(this);
    dw_2 = new QTableView(this);
    dw_2->setModel(refused_);
    dw_2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dw_2->horizontalHeader()->setStretchLastSection(true);
    dw_2->setAccessibleName(u"拒绝的行"_s);
    layout->addWidget(new QLabel(u"拒绝的行："_s, this));
    layout->addWidget(dw_2, 2);

    // The box gets its text in showCodes(), since the text carries the number of new codes.
    cbx_1 = new QCheckBox(this);
    tv_1 = new QTreeWidget(this);
    tv_1->setHeaderLabels({u"代码表"_s, u"新的代码值"_s});
    tv_1->setAccessibleName(u"新的代码值"_s);
    tv_1->setMaximumHeight(110);
    layout->addWidget(cbx_1);
    layout->addWidget(tv_1);

    auto* buttons = new QHBoxLayout;
    cb_2 = makeButton(u"导入"_s, {}, this);
    cb_3 = makeButton(u"保存拒绝的行…"_s, {}, this);
    cb_4 = makeButton(u"关闭"_s, {}, this);
    buttons->addStretch();
    for (QPushButton* b : {cb_2, cb_3, cb_4}) {
        // text() returns a copy, so the ellipsis goes from the accessible name only and stays on
        // the button.
        b->setAccessibleName(b->text().remove(u'…'));
        buttons->addWidget(b);
    }
    cb_1->setAccessibleName(u"选择文件"_s);
    layout->addLayout(buttons);

    const QList<std::pair<QObject*, QString>> names = {
        {sle_1, u"sle_1"_s}, {cb_1, u"cb_1"_s}, {ddlb_1, u"ddlb_1"_s}, {st_summary, u"st_1"_s},
        {dw_1, u"dw_1"_s},   {dw_2, u"dw_2"_s}, {cbx_1, u"cbx_1"_s},   {tv_1, u"tv_1"_s},
        {cb_2, u"cb_2"_s},   {cb_3, u"cb_3"_s}, {cb_4, u"cb_4"_s}};
    for (const auto& [control, name] : names) control->setObjectName(name);

    connect(cb_1, &QPushButton::clicked, this, &CardImportWindow::chooseFile);
    // activated comes from the person's choice only, so setCurrentIndex() in readSheet() does not
    // lead back here.
    connect(ddlb_1, &QComboBox::activated, this, &CardImportWindow::chooseSheet);
    connect(cbx_1, &QCheckBox::toggled, this, [this] { replan(); });
    connect(cb_2, &QPushButton::clicked, this, &CardImportWindow::importRows);
    connect(cb_3, &QPushButton::clicked, this, &CardImportWindow::chooseRefusedFile);
    connect(cb_4, &QPushButton::clicked, this, [this] { closeWindow(this); });
}

void CardImportWindow::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, u"选择要导入的文件"_s, rememberedValue(kFolderKey, QDir::homePath()).toString(),
        u"表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)"_s, nullptr,
        QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    // The folder is remembered before the file is read, so the next dialog starts there even if
    // this file proves unreadable.
    remember(kFolderKey, QFileInfo(path).absolutePath());
    openFile(path);
}

// The old workbook goes first, then the file is read, its columns are mapped, the register is read
// and the plan is made. Each failure leaves sheet_ empty, so replan() still runs and shows an
// empty plan rather than that of the file before.
bool CardImportWindow::openFile(const QString& path) {
    if (globals_.helpLine) globals_.helpLine->setmicrohelp(u"正在读取文件…"_s);
    workbook_.reset();
    ddlb_1->clear();
    ddlb_1->setEnabled(false);
    bool read = false;
    // Only the suffix decides, in either case: "A.XLSX" opens as a workbook, while "a.txt" and
    // everything else is read as CSV.
    if (QFileInfo(path).suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) == 0) {
        Expected<XlsxWorkbook> workbook = XlsxWorkbook::open(path);
        if (!workbook) {
            globals_.messages->message(kTitle, u"不能读取文件：\n"_s + workbook.error());
        } else {
            workbook_ = std::move(workbook.value());
            // The names must be in the box before readSheet() selects one of them by index.
            ddlb_1->addItems(workbook_->sheetNames());
            ddlb_1->setEnabled(ddlb_1->count() > 1);
            read = readSheet(0);
        }
    } else {
        Expected<Sheet> sheet = readCsvFile(path);
        if (!sheet)
            globals_.messages->message(kTitle, u"不能读取文件：\n"_s + sheet.error());
        else
            sheet_ = std::move(sheet.value());
        read = sheet.ok();
    }
    if (!read) sheet_ = Sheet();
    sle_1->setText(read ? QDir::toNativeSeparators(path) : QString());
    mapping_ = sheet_.rows.isEmpty() ? QList<int>() : mapHeader(card_, sheet_.rows.first());
    showMapping();
    // The register is read only when the file could be, and afresh for each file, so that the plan
    // is made against its present keys and codes.
    read = read && readRegister();
    replan();
    if (globals_.helpLine) globals_.helpLine->setmicrohelp(u"就绪"_s);
    return read;
}

// Does nothing after a CSV file, which has no workbook. If the sheet cannot be read, readSheet()
// has emptied sheet_, and the mapping and the plan become empty with it.
void CardImportWindow::chooseSheet(int index) {
    if (!workbook_) return;
    readSheet(index);
    mapping_ = sheet_.rows.isEmpty() ? QList<int>() : mapHeader(card_, sheet_.rows.first());
    showMapping();
    replan();
}

// Needs an open workbook; the index counts from 0 in the order of the names in ddlb_1.
bool CardImportWindow::readSheet(int index) {
    Expected<Sheet> sheet = workbook_->readSheet(index);
    if (!sheet) {
        globals_.messages->message(kTitle, u"不能读取工作表：\n"_s + sheet.error());
        sheet_ = Sheet();
        return false;
    }
    sheet_ = std::move(sheet.value());
    ddlb_1->setCurrentIndex(index);
    return true;
}

// What the register holds now: its asset numbers and its code values.
bool CardImportWindow::readRegister() {
    // The codes are read only if the keys were. A failure of the keys is passed on as that of the
    // codes, so the single test below covers both.
    const Expected<QSet<QString>> keys = registerKeys(*globals_.sqlca, card_);
    Expected<CodeLists> codes =
        keys ? CodeLists::read(*globals_.sqlca, card_) : Expected<CodeLists>(keys.failure());
    if (!codes) {
        globals_.messages->message(kTitle, u"不能读取登记簿：\n"_s + codes.error());
        sheet_ = Sheet();
        return false;
    }
    // Both members are replaced only after both reads succeeded, so keys and codes always come
    // from the same reading.
    registerKeys_ = *keys;
    codes_ = std::move(codes.value());
    return true;
}

void CardImportWindow::showMapping() {
    // takeAt() hands over the layout item but not its widget, so each has to be deleted on its
    // own.
    while (QLayoutItem* item = mappingGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<int> columns = importableColumns(card_);
    for (int f = 0; f < mapping_.size(); ++f) {
        auto* choice = new QComboBox(mappingPanel_);
        // mapColumn() finds the box again by this name, which counts from 1: file column 0 has
        // "ddlb_column1".
        choice->setObjectName(u"ddlb_column%1"_s.arg(f + 1));
        // The value -1 is also what mapping_ holds for a column not imported, so findData() below
        // selects this entry for it.
        choice->addItem(u"（不导入）"_s, -1);
        // The entry carries the column's index in card_.columns, not its place in the box, because
        // some card columns may not be importable.
        for (int c : columns) choice->addItem(fieldName(card_.columns.at(c)), c);
        choice->setCurrentIndex(choice->findData(mapping_.at(f)));
        auto* label = new QLabel(headerText(sheet_, f) + u"："_s, mappingPanel_);
        label->setBuddy(choice);
        choice->setAccessibleName(u"“%1”列导入到"_s.arg(headerText(sheet_, f)));
        // Three pairs of label and box share a grid row. File column 4 goes to row 1, with its
        // label in grid column 2 and its box in 3.
        mappingGrid_->addWidget(label, f / 3, (f % 3) * 2, Qt::AlignRight);
        mappingGrid_->addWidget(choice, f / 3, (f % 3) * 2 + 1);
        connect(choice, &QComboBox::activated, this,
                [this, f, choice] { mapColumn(f, choice->currentData().toInt()); });
    }
}

// A card column takes one file column: choosing it for another frees it.
void CardImportWindow::mapColumn(int fileColumn, int cardColumn) {
    if (fileColumn < 0 || fileColumn >= mapping_.size()) return;
    // With a mapping of 2, 5, -1, giving card column 5 to file column 2 first frees file column 1
    // and ends as 2, -1, 5.
    for (int& c : mapping_)
        if (cardColumn >= 0 && c == cardColumn) c = -1;
    mapping_[fileColumn] = cardColumn;
    // The boxes are updated in place. Calling showMapping() here would delete the very box whose
    // signal is being handled.
    for (int f = 0; f < mapping_.size(); ++f) {
        auto* choice = mappingPanel_->findChild<QComboBox*>(u"ddlb_column%1"_s.arg(f + 1));
        if (choice) choice->setCurrentIndex(choice->findData(mapping_.at(f)));
    }
    replan();
}

// Computes the whole plan anew from the present sheet, mapping, register and checkbox, and shows
// it. Without rows the plan is empty, so mapHeader's and planImport's need for a header row never
// arises.
void CardImportWindow::replan() {
    plan_ = sheet_.rows.isEmpty()
                ? ImportPlan()
                : planImport({card_, sheet_, mapping_, registerKeys_, codes_}, cbx_1->isChecked());
    showPlan();
}

void CardImportWindow::showPlan() {
    st_summary->setText(sheet_.rows.isEmpty()
                            ? u"请选择要导入的文件（XLSX或CSV）"_s
                            : u"文件中有%1行数据：可以导入%2行，拒绝%3行"_s.arg(plan_.dataRows())
                                  .arg(plan_.acceptedRows.size())
                                  .arg(plan_.refused.size()));
    showPreview();
    refused_->setRows(plan_.refused);
    // Line and asset number take just the width they need; the reason, as the last column,
    // stretches over the rest.
    dw_2->resizeColumnToContents(0);
    dw_2->resizeColumnToContents(1);
    showCodes();
    // The buttons follow the plan, so neither an import without accepted rows nor an empty file of
    // refused rows can be started from here.
    cb_2->setEnabled(!plan_.acceptedRows.isEmpty());
    cb_3->setEnabled(!plan_.refused.isEmpty());
}

void CardImportWindow::showPreview() {
    const QList<int> columns = importableColumns(card_);
    // clear() removes the headers as well as the cells, so both are set again each time.
    dw_1->clear();
    dw_1->setColumnCount(int(columns.size()));
    QStringList labels;
    for (int c : columns) labels << fieldName(card_.columns.at(c));
    dw_1->setHorizontalHeaderLabels(labels);
    // 35 accepted rows show 20, and 3 show 3.
    const int rows = int(qMin<qsizetype>(kPreviewRows, plan_.values.size()));
    dw_1->setRowCount(rows);
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < columns.size(); ++i) {
            const ColumnDef& column = card_.columns.at(columns.at(i));
            // The values of a row are indexed by card column, while i counts only the importable
            // ones, hence the step through columns. The table takes ownership of the item.
            dw_1->setItem(
                r, i,
                new QTableWidgetItem(editableText(column, plan_.values.at(r).at(columns.at(i)))));
        }
        // acceptedRows runs parallel to values and gives the row's index in the sheet. The header
        // shows the line in the file, so gaps reveal where rows were refused.
        lines << QString::number(sheet_.rows.at(plan_.acceptedRows.at(r)).line);
    }
    dw_1->setVerticalHeaderLabels(lines);
}

void CardImportWindow::showCodes() {
    tv_1->clear();
    QTreeWidgetItem* table = nullptr;
    const ViewDef* list = nullptr;
    for (const NewCode& code : plan_.newCodes) {
        // A new table node starts whenever the list changes, which relies on the codes of one list
        // standing together in the plan; otherwise a table would appear twice.
        if (code.list != list) {
            list = code.list;
            table = new QTreeWidgetItem(tv_1, {codeTableName(*list)});
            table->setExpanded(true);
        }
        new QTreeWidgetItem(table, {QString(), code.value});
    }
    cbx_1->setText(u"同时添加 %1 个新的代码值"_s.arg(plan_.newCodes.size()));
    cbx_1->setAccessibleName(cbx_1->text());
    // A ticked box stays enabled even without new codes, so that it can be unticked again. None of
    // these calls changes the tick, so showing the codes does not set off another replan().
    cbx_1->setEnabled(!plan_.newCodes.isEmpty() || cbx_1->isChecked());
}

bool CardImportWindow::importRows() {
    if (plan_.acceptedRows.isEmpty()) return false;
    const QString question =
        plan_.addCodes && !plan_.newCodes.isEmpty()
            ? u"您确定要导入%1行固定资产，并添加%2个新的代码值吗?"_s.arg(plan_.acceptedRows.size())
                  .arg(plan_.newCodes.size())
            : u"您确定要导入%1行固定资产吗?"_s.arg(plan_.acceptedRows.size());
    // Any answer but 1 ends here, before anything is written.
    if (globals_.messages->ask(kTitle, question) != 1) return false;
    return write();
}

bool CardImportWindow::write() {
    const QString before = globals_.helpLine ? globals_.helpLine->microhelp() : QString();
    // Declared outside the block so that the result outlives the guard.
    Expected<ImportEnd> end = Failure{};
    {
        // The block ends the guard before the message boxes below are shown, as they need the
        // person's answer.
        InputGuard guard;
        end = writeImport(
            *globals_.sqlca, card_, plan_,
            [this, &guard](qsizetype written, qsizetype total) {
                if (globals_.helpLine)
                    globals_.helpLine->setmicrohelp(
                        u"正在导入：已写入%1行，共%2行（按Esc取消）"_s.arg(written).arg(total));
                // Without this the window would not repaint the progress, and a press of Escape
                // would wait unseen until the writing was over.
                QCoreApplication::processEvents();
                return !guard.stopAsked();
            },
            windowTitle());
    }
    // The help line gets its earlier text back on each outcome, before any message is shown.
    if (globals_.helpLine) globals_.helpLine->setmicrohelp(before);
    if (!end) {
        globals_.messages->message(kTitle, u"导入失败，没有写入任何数据。\n"_s + end.error());
        return false;
    }
    if (*end == ImportEnd::Cancelled) {
        globals_.messages->message(kTitle, u"导入已取消，没有写入任何数据"_s);
        return false;
    }
    // The counts are taken for the message now, because replan() below replaces plan_.
    const qsizetype rows = plan_.acceptedRows.size();
    const qsizetype codes = plan_.addCodes ? plan_.newCodes.size() : 0;
    globals_.messages->message(
        kTitle, codes > 0 ? u"导入成功：%1行固定资产，%2个新的代码值"_s.arg(rows).arg(codes)
                          : u"导入成功：%1行固定资产"_s.arg(rows));
    // The register now holds the new cards and codes, so the next plan has to be made against
    // them.
    readRegister();
    replan();
    return true;
}

void CardImportWindow::chooseRefusedFile() {
    // The dialog starts in the folder of the last import; the folder chosen here is not
    // remembered.
    const QString folder = rememberedValue(kFolderKey, QDir::homePath()).toString();
    const QString path = QFileDialog::getSaveFileName(
        this, u"保存拒绝的行"_s, QDir(folder).filePath(u"拒绝导入的行.csv"_s),
        u"CSV（UTF-8） (*.csv)"_s, nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) saveRefusedRows(path);
}

void CardImportWindow::saveRefusedRows(const QString& path) {
    // The rows come from sheet_ and the refusals from plan_, so both must stem from the same
    // reading, which replan() after each change of sheet ensures.
    if (Result saved = writeRefusedRows(sheet_, plan_, path); !saved) {
        globals_.messages->message(kTitle, u"拒绝的行没有保存：\n"_s + saved.error());
        return;
    }
    globals_.messages->message(kTitle, u"已保存%1个拒绝的行"_s.arg(plan_.refused.size()));
}

QWidget* makeCardImportWindow(Globals& globals) {
    return new CardImportWindow(globals);
}

}  // namespace pelx
