/*
 * Times the way of a card file from disk to database. The same generated cards are written to an
 * XLSX and a CSV file in a temporary directory, and ImportCheck reads each file back and turns it
 * into an import plan. The plan left by the last check then feeds three writers, the program, ODBC
 * and the SQLite C API, all opened on one path. Each writer's cards are deleted after its timing,
 * so every run meets the register in the same state.
 */
#include "import_figures.h"

#include "assetimport/card_import.h"
#include "assetimport/column_mapping.h"
#include "assetimport/import_plan.h"
#include "figures.h"
#include "floor_side.h"
#include "limit_side.h"
#include "measure.h"
#include "model/view_catalog.h"
#include "spreadsheet/csv_reader.h"
#include "spreadsheet/xlsx_workbook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;
using pelx::ValueType;

namespace bench {
namespace {

// The view has to be in the catalog under this name, since the lookup's result is dereferenced
// directly.
const pelx::ViewDef& card() {
    return *pelx::findView(u"dw_pelxk"_s);
}

// The card's labels, as a person's spreadsheet heads its columns.
QStringList headerLabels() {
    QStringList labels;
    for (const pelx::ColumnDef& column : card().columns)
        labels << (column.label.isEmpty() ? column.name : column.label);
    return labels;
}

// A rate the card shows as "0%" is kept in a spreadsheet as a percentage too.
bool isPercent(qsizetype column) {
    // The index counts view columns, while callers use the same number for cardColumns().types, so
    // both lists have to keep one order.
    return card().columns.at(column).format == u"0%"_s;
}

// Gives the CSV text of one value; a null becomes an empty field.
QString textOf(const QVariant& value, qsizetype column) {
    if (!value.isValid() || value.isNull()) return QString();
    // The cents of a rate are already its whole percent: 0.05, held as 5 cents, is written as 5%.
    // This test must come before the switch, which would write the plain decimal text.
    if (isPercent(column)) return QString::number(value.value<pelx::Decimal>().cents) + u'%';
    switch (cardColumns().types[column]) {
        case ValueType::Char:
            return value.toString();
        case ValueType::Long:
            return QString::number(value.toInt());
        case ValueType::Decimal:
            return QString::fromLatin1(value.value<pelx::Decimal>().toText());
        case ValueType::Date:
            return value.toDate().toString(Qt::ISODate);
    }
    return QString();
}

bool writeXlsx(const QList<QVariantList>& cards, const QString& file) {
    lxw_workbook_options options{};
    // In this mode libxlsxwriter keeps just the current row in memory and flushes it when a later
    // one starts. Cells must therefore be written row by row, as the loops below do; going back to
    // an earlier row would lose data.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(file.toLocal8Bit().constData(), &options);
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "固定资产");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* percent = workbook_add_format(book);
    format_set_num_format(percent, "0%");
    const QStringList labels = headerLabels();
    for (qsizetype c = 0; c < labels.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), labels[c].toUtf8().constData(), nullptr);
    const QList<ValueType>& types = cardColumns().types;
    for (qsizetype r = 0; r < cards.size(); ++r) {
        // Row 0 holds the labels, so card 0 goes to row 1.
        const auto row = lxw_row_t(r + 1);
        for (qsizetype c = 0; c < cards[r].size(); ++c) {
            const QVariant& value = cards[r][c];
            // An empty value leaves its cell out altogether, so the switch below sees real values.
            if (!value.isValid() || value.isNull()) continue;
            const auto at = lxw_col_t(c);
            switch (types[c]) {
                case ValueType::Char:
                    worksheet_write_string(sheet, row, at, value.toString().toUtf8().constData(),
                                           nullptr);
                    break;
                case ValueType::Long:
                    worksheet_write_number(sheet, row, at, value.toInt(), nullptr);
                    break;
                case ValueType::Decimal:
                    // The number stays a fraction, 0.05 for instance, and the cell format shows it
                    // as 5%.
                    worksheet_write_number(sheet, row, at, value.value<pelx::Decimal>().toDouble(),
                                           isPercent(c) ? percent : nullptr);
                    break;
                case ValueType::Date: {
                    const QDate d = value.toDate();
                    lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0.0};
                    worksheet_write_datetime(sheet, row, at, &when, date);
                    break;
                }
            }
        }
    }
    // Closing assembles the file and frees the workbook with its sheets and formats, so none of
    // these pointers may be used afterwards.
    return workbook_close(book) == LXW_NO_ERROR;
}

// Quotes a field when it holds a comma, a quote or a line break, and doubles the quotes inside:
// a"b becomes "a""b". Other text passes unchanged.
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

bool writeCsv(const QList<QVariantList>& cards, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QStringList fields;
    for (const QString& label : headerLabels()) fields << csvField(label);
    // The leading bytes are the UTF-8 byte order mark, which marks the encoding for spreadsheet
    // readers.
    QByteArray text = "\xEF\xBB\xBF" + fields.join(u',').toUtf8() + "\r\n";
    for (const QVariantList& values : cards) {
        fields.clear();
        for (qsizetype c = 0; c < values.size(); ++c) fields << csvField(textOf(values[c], c));
        text += fields.join(u',').toUtf8() + "\r\n";
    }
    // QFile buffers its writes, so a full disk may show up first at the flush; both results count.
    return out.write(text) == text.size() && out.flush();
}

// What the import window does from the file's name to its preview: the sheet
// read, the header mapped, the register read and every row checked.
class ImportCheck {
public:
    // The transaction is held by reference and must outlive this object; the row count is what a
    // complete import has to accept.
    ImportCheck(pelx::Transaction& transaction, int rows)
        : transaction_(transaction), rows_(rows) {}

    // Returns the milliseconds of one check, or nothing with the reason in error. A run counts
    // when no row was refused and all expected rows were accepted.
    std::optional<double> run(const QString& file, bool xlsx, QString& error) {
        QElapsedTimer timer;
        timer.start();
        pelx::Expected<pelx::Sheet> sheet = xlsx ? readXlsx(file) : pelx::readCsvFile(file);
        if (!sheet) return failed(sheet.error(), error);
        // The header is taken from the first row below, so an empty sheet has to stop here.
        if (sheet->rows.isEmpty()) return failed(u"the file has no rows"_s, error);
        const QList<int> mapping = pelx::mapHeader(card(), sheet->rows.first());
        const pelx::Expected<QSet<QString>> keys = pelx::registerKeys(transaction_, card());
        if (!keys) return failed(keys.error(), error);
        const pelx::Expected<pelx::CodeLists> codes = pelx::CodeLists::read(transaction_, card());
        if (!codes) return failed(codes.error(), error);
        plan_ = pelx::planImport({card(), *sheet, mapping, *keys, *codes}, false);
        // The clock is read before the result is examined, which keeps those tests out of the
        // figure.
        const double ms = msSince(timer);
        if (!plan_.refused.isEmpty())
            return failed(u"line %1 refused: %2"_s.arg(plan_.refused.first().line)
                              .arg(plan_.refused.first().reason),
                          error);
        if (plan_.values.size() != rows_)
            return failed(u"%1 of %2 rows accepted"_s.arg(plan_.values.size()).arg(rows_), error);
        return ms;
    }
    // Refers to the member itself, so another run replaces what the caller sees.
    const pelx::ImportPlan& plan() const { return plan_; }

private:
    static pelx::Expected<pelx::Sheet> readXlsx(const QString& file) {
        const pelx::Expected<pelx::XlsxWorkbook> workbook = pelx::XlsxWorkbook::open(file);
        // Passes the open error on in the sheet's own Expected type, so run handles both formats
        // alike.
        if (!workbook) return workbook.failure();
        return workbook->readSheet(0);
    }
    static std::optional<double> failed(const QString& why, QString& error) {
        error = why;
        return std::nullopt;
    }

    pelx::Transaction& transaction_;
    int rows_;
    pelx::ImportPlan plan_;
};

// A side's timed work, then the imported cards removed through the program's
// connection, untimed.
Work thenRemoved(Work work, ProgramSide& program, int first) {
    // The returned function owns the work but refers to the program side, which must outlive it.
    return [work = std::move(work), &program, first](QString& error) -> std::optional<double> {
        const std::optional<double> ms = work(error);
        if (!ms) return ms;
        pelx::Transaction& sqlca = program.transaction();
        // The delete runs on a different connection from the ODBC and C API inserts, so those must
        // be committed by now. A failed removal discards the measured time, because the next run
        // writes the same cards again.
        if (sqlca.execute(deleteNewCards(first), {}) != 0 || sqlca.commit() != 0) {
            error = sqlca.sqlErrText();
            return std::nullopt;
        }
        return ms;
    };
}

}  // namespace

bool printImportFigures(const QString& path, int size, int runs, const PrintLine& print,
                        QString& error) {
    // The first argument is the size too, and thenRemoved gets the same number below; the two must
    // agree for the delete to match the cards written.
    const QList<QVariantList> cards = newCards(size, size);
    // The directory and both files vanish when this object goes out of scope, so it has to live
    // through the checks.
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(u"cards.xlsx"_s), csv = dir.filePath(u"cards.csv"_s);
    if (!dir.isValid() || !writeXlsx(cards, xlsx) || !writeCsv(cards, csv)) {
        error = u"the import files could not be written"_s;
        return false;
    }
    ProgramSide program;
    FloorSide floor;
    LimitSide limit;
    if (!program.connect(path, error) || !floor.open(path, error) || !limit.open(path, error))
        return false;
    ImportCheck check(program.transaction(), size);
    const struct {
        QString name, file;
        bool xlsx;
    } files[] = {{u"import-check-xlsx"_s, xlsx, true}, {u"import-check-csv"_s, csv, false}};
    for (const auto& f : files) {
        // A single side is timed, hence its times are at index 0 below.
        const std::optional<QList<double>> t =
            timeSides({[&](QString& e) { return check.run(f.file, f.xlsx, e); }}, runs, error);
        if (!t) {
            error = f.name + u": "_s + error;
            return false;
        }
        // Reading and checking a file has no other side to compare with.
        print(figureLine(f.name, size, t->at(0), std::nullopt, std::nullopt));
    }
    // Holds the result of the last CSV run. No check runs after this point, so all three writers
    // get identical rows.
    const pelx::ImportPlan& plan = check.plan();
    const QList<SideFigure> write = {
        {u"import"_s,
         {thenRemoved(
              [&](QString& e) -> std::optional<double> {
                  QElapsedTimer timer;
                  timer.start();
                  const pelx::Expected<pelx::ImportEnd> end =
                      pelx::writeImport(program.transaction(), card(), plan, {}, {});
                  if (!end) {
                      e = end.error();
                      return std::nullopt;
                  }
                  return msSince(timer);
              },
              program, size),
          thenRemoved([&](QString& e) { return floor.insert(plan.values, e); }, program, size),
          thenRemoved([&](QString& e) { return limit.insert(plan.values, e); }, program, size)}},
    };
    return printFigures(write, size, runs, print, error);
}

}  // namespace bench
