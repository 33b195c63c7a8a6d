#pragma once

#include "assetimport/code_lists.h"
#include "assetimport/import_plan.h"
#include "db/outcome.h"
#include "spreadsheet/sheet.h"
#include "spreadsheet/xlsx_workbook.h"

#include <QSet>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTreeWidget;

namespace pelx {

struct Globals;
class RefusedRowsModel;

// w_pelxdr: asset cards from a spreadsheet (XLSX or CSV). The file's columns are
// mapped to the card's by their headers, each mapping changeable; the window
// shows the first rows as they would be stored, every refused row with its line
// and reason, and the code values the rows would add. "导入" writes the accepted
// rows in one transaction, with progress in the help line; Escape stops it and
// nothing is written.
class CardImportWindow : public QWidget {
    Q_OBJECT
public:
    explicit CardImportWindow(Globals& globals, QWidget* parent = nullptr);
    ~CardImportWindow() override;

    // Reads the file and shows what an import of it would do; on failure the
    // person is told why.
    bool openFile(const QString& path);
    void chooseSheet(int index);
    void mapColumn(int fileColumn, int cardColumn);  // cardColumn -1: not imported
    bool importRows();
    void saveRefusedRows(const QString& path);

    const ImportPlan& plan() const { return plan_; }
    const QList<int>& mapping() const { return mapping_; }

private:
    void createControls();
    void chooseFile();
    void chooseRefusedFile();
    bool readSheet(int index);
    bool readRegister();
    void showMapping();
    void replan();
    void showPlan();
    void showPreview();
    void showCodes();
    bool write();

    Globals& globals_;
    const ViewDef& card_;
    std::optional<XlsxWorkbook> workbook_;
    Sheet sheet_;
    QList<int> mapping_;
    QSet<QString> registerKeys_;
    CodeLists codes_;
    ImportPlan plan_;

    QLineEdit* sle_1 = nullptr;   // the file
    QPushButton* cb_1 = nullptr;  // choose a file
    QComboBox* ddlb_1 = nullptr;  // the sheet
    QWidget* mappingPanel_ = nullptr;
    QGridLayout* mappingGrid_ = nullptr;
    QLabel* st_summary = nullptr;
    QTableWidget* dw_1 = nullptr;  // the first rows as stored
    QTableView* dw_2 = nullptr;    // the refused rows
    RefusedRowsModel* refused_ = nullptr;
    QCheckBox* cbx_1 = nullptr;   // add the new code values
    QTreeWidget* tv_1 = nullptr;  // the new code values by table
    QPushButton* cb_2 = nullptr;  // 导入
    QPushButton* cb_3 = nullptr;  // save the refused rows
    QPushButton* cb_4 = nullptr;  // 关闭
};

QWidget* makeCardImportWindow(Globals& globals);

}  // namespace pelx
