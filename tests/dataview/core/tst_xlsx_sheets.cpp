// A view of more lines than one XLSX sheet holds goes on to a second sheet, the
// labels at its top again; read back by unzip from the workbook's own parts.
#include "dataview/core/data_store.h"
#include "dataview/core/export_file.h"
#include "dataview/core/output_table.h"
#include "dataview/core/report_data.h"
#include "dataview/core/row_buffer.h"
#include "store_test_views.h"
#include "support/test_environment.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;

namespace {

// A part of the workbook, through unzip; empty when it has none.
QByteArray part(const QString& workbook, const QString& name) {
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-p"_s, workbook, name});
    unzip.waitForFinished(120000);
    return unzip.readAllStandardOutput();
}

}  // namespace

class TstXlsxSheets : public QObject {
    Q_OBJECT
private slots:
    void linesBeyondOneSheetGoOn();
};

void TstXlsxSheets::linesBeyondOneSheetGoOn() {
    test::TestEnvironment env;
    constexpr int kSheetRows = 1048576;  // with the labels
    const int lines = kSheetRows + 1;    // two lines on the second sheet
    ViewDef view = test::codeTableView();
    view.columns[0].label = u"类别编号"_s;
    DataStore store(view);
    RowBuffer rows;
    for (int i = 1; i <= lines; ++i) rows.append({u"C%1"_s.arg(i)});
    store.takeRetrieved({}, std::move(rows));
    const ReportData report(store);
    const OutputTable table(store, report, retrievedOrder(store));
    const QString path = env.filePath(u"codes.xlsx"_s);
    QVERIFY(exportTable(table, u"类别编号"_s, ExportFormat::Xlsx, path));

    const QString workbook = QString::fromUtf8(part(path, u"xl/workbook.xml"_s));
    QVERIFY(workbook.contains(u"name=\"类别编号\""_s));
    QVERIFY(workbook.contains(u"name=\"类别编号 (2)\""_s));
    QVERIFY(!workbook.contains(u"(3)"_s));
    const QString second = QString::fromUtf8(part(path, u"xl/worksheets/sheet2.xml"_s));
    QCOMPARE(second.count(u"<row "_s), 3);
    QVERIFY(second.contains(u">类别编号<"_s));
    QVERIFY(second.contains(u">C%1<"_s.arg(lines - 1)));
    QVERIFY(second.contains(u">C%1<"_s.arg(lines)));
    QVERIFY(second.contains(u"<pane ySplit=\"1\""_s));
    QVERIFY(!second.contains(u">C%1<"_s.arg(lines - 2)));
}

QTEST_MAIN(TstXlsxSheets)
#include "tst_xlsx_sheets.moc"
