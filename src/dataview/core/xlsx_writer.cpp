/*
 * Writes an output table's lines to a workbook through libxlsxwriter. A small class owns the
 * workbook and keeps the current sheet and its next row; the export function starts a sheet, feeds
 * it the lines in order, starts another when the sheet is full and closes the workbook at the end.
 * In constant-memory mode a row is flushed once a later one is begun, so cells must be written
 * from top to bottom. The library puts the file together on closing, so an export has succeeded
 * only when close() says so.
 */
#include "dataview/core/xlsx_writer.h"

#include "dataview/core/output_table.h"

#include <QDate>
#include <QHash>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr qsizetype kStep = 512;  // lines between two looks at the hooks
constexpr int kMaxSheetName = 31;
// A window unit is 7/32 of a pixel; a spreadsheet column is counted in
// characters of 7 pixels.
constexpr double kUnitsPerCharacter = 32.0;

// A sheet's name as spreadsheets allow it: no []:*?/\ and at most 31 characters.
QString sheetName(const QString& title, int sheet) {
    QString name = title.isEmpty() ? u"Sheet"_s : title;
    for (QChar& c : name)
        if (QStringView(u"[]:*?/\\").contains(c)) c = u'_';
    // The suffix takes its room from the 31 characters: " (2)" needs 4 and leaves 27 for the
    // title, so the sheets of a long title still get different names.
    const QString suffix = sheet > 1 ? u" (%1)"_s.arg(sheet) : QString();
    return name.left(kMaxSheetName - suffix.size()) + suffix;
}

class Workbook {
public:
    explicit Workbook(const QString& file) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        // The path goes in the local 8-bit encoding, as file names do in the C library; names and
        // texts inside the workbook go as UTF-8.
        book_ = workbook_new_opt(file.toLocal8Bit().constData(), &options);
    }
    // workbook_close() also frees the workbook, so a return before close() does not leak it.
    ~Workbook() {
        if (book_) workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool isOpen() const { return book_ != nullptr; }

    Result close() {
        const lxw_error error = workbook_close(book_);
        // The workbook is freed even when closing fails, so the pointer is dropped before the
        // error is looked at; otherwise the destructor would close it a second time.
        book_ = nullptr;
        return check(error);
    }

    // A new sheet with the labels in its first row, frozen.
    Result startSheet(const QList<OutputColumn>& columns, const QString& name) {
        sheet_ = workbook_add_worksheet(book_, name.toUtf8().constData());
        if (!sheet_) return Failure{u"不能添加工作表 %1"_s.arg(name)};
        row_ = 0;
        // A column 450 units wide becomes 450 / 32, about 14 characters.
        for (int c = 0; c < columns.size(); ++c)
            if (Result set =
                    check(worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c),
                                               columns.at(c).width / kUnitsPerCharacter, nullptr));
                !set)
                return set;
        worksheet_freeze_panes(sheet_, 1, 0);
        QList<OutputCell> labels;
        // The labels go through addLine() like any line, so a fresh sheet already counts one row
        // written.
        for (const OutputColumn& column : columns) labels.append({column.label, column.label, {}});
        return addLine({labels, true});
    }

    lxw_row_t rowsWritten() const { return row_; }

    Result addLine(const OutputLine& line) {
        for (int c = 0; c < line.cells.size(); ++c)
            if (Result written = addCell(lxw_col_t(c), line.cells.at(c), line.bold); !written)
                return written;
        ++row_;
        return {};
    }

private:
    Result addCell(lxw_col_t column, const OutputCell& cell, bool bold) {
        const QVariant& value = cell.value;
        // An item without a value leaves its cell unwritten.
        if (!value.isValid()) return {};
        lxw_format* format = formatFor(cell.format, bold);
        // Only a value held as a double becomes a number; other numeric types fall through to
        // their display text.
        if (value.typeId() == QMetaType::Double)
            return check(worksheet_write_number(sheet_, row_, column, value.toDouble(), format));
        // Spreadsheet dates begin in 1900, so an earlier date is written as its display text.
        if (value.typeId() == QMetaType::QDate && value.toDate().year() >= 1900) {
            const QDate date = value.toDate();
            lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0.0};
            return check(worksheet_write_datetime(sheet_, row_, column, &when, format));
        }
        // A text drops the cell's number format and keeps only the weight.
        return check(worksheet_write_string(sheet_, row_, column, cell.text.toUtf8().constData(),
                                            bold ? formatFor(QString(), true) : nullptr));
    }

    // One format per number format and weight, made when first needed.
    lxw_format* formatFor(const QString& numberFormat, bool bold) {
        if (numberFormat.isEmpty() && !bold) return nullptr;
        // The suffix keeps the bold variant of a number format apart from the plain one.
        const QString key = numberFormat + (bold ? u"\nbold"_s : QString());
        if (lxw_format* made = formats_.value(key)) return made;
        lxw_format* format = workbook_add_format(book_);
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.toUtf8().constData());
        if (bold) format_set_bold(format);
        formats_.insert(key, format);
        return format;
    }

    static Result check(lxw_error error) {
        if (error == LXW_NO_ERROR) return {};
        return Failure{QString::fromUtf8(lxw_strerror(error))};
    }

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    // The row the next line goes to, and so the number of rows on this sheet, labels included.
    lxw_row_t row_ = 0;
    // The formats belong to the workbook and are freed with it, so they serve every sheet.
    QHash<QString, lxw_format*> formats_;
};

}  // namespace

Result writeXlsx(const OutputTable& table, const QString& title, const QString& file,
                 const ExportHooks& hooks) {
    Workbook book(file);
    if (!book.isOpen()) return Failure{u"不能创建工作簿"_s};
    int sheets = 0;
    if (Result started = book.startSheet(table.columns(), sheetName(title, ++sheets)); !started)
        return started;
    for (qsizetype i = 0; i < table.lineCount(); ++i) {
        if (i % kStep == 0 && i > 0) {
            if (hooks.progress) hooks.progress(i);
            if (hooks.stopped && hooks.stopped()) return Failure{u"导出已取消"_s};
        }
        // The limit is 1048576 rows. The labels take one, so a sheet holds 1048575 lines, and a
        // further sheet is started only when there is a line to put on it.
        if (book.rowsWritten() == LXW_ROW_MAX)
            if (Result started = book.startSheet(table.columns(), sheetName(title, ++sheets));
                !started)
                return started;
        if (Result written = book.addLine(table.line(i)); !written) return written;
    }
    if (hooks.progress) hooks.progress(table.lineCount());
    return book.close();
}

}  // namespace pelx
