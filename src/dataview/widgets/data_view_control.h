#pragma once

#include "dataview/core/data_store.h"

#include <QWidget>

namespace pelx {

class ContextMenu;
class MessageBoxes;
class ShownRows;
class Transaction;

// What a data view control needs from its surroundings.
struct DataViewServices {
    ViewLookup views;                  // definitions of the drop-down list views
    MessageBoxes* messages = nullptr;  // where the control reports what it refused
};

// The data view control (dw_1 of every window): draws a view definition as a grid
// or a freeform card, lets the user edit it with keyboard or mouse, and offers the
// operations the window handlers call. Rows and columns count from 1. The
// operations answer in the handlers' codes (1 or a count on success, -1 on
// failure); lastError() then says why, with the driver's text where there is one.
// What the handlers do not look at is shown to the user by the control itself:
// a typed text or a setitem refused, drop-down lists that cannot be read.
class DataViewControl : public QWidget {
    Q_OBJECT
public:
    DataViewControl(const ViewDef& definition, DataViewServices services,
                    QWidget* parent = nullptr);
    ~DataViewControl() override;

    DataStore& store() { return *store_; }
    const DataStore& store() const { return *store_; }
    // The rows as shown, sorted or filtered; the operations below count the rows
    // as retrieved, whatever is shown.
    ShownRows& shownRows() { return *shown_; }
    const ShownRows& shownRows() const { return *shown_; }

    // 1 once bound (also when a drop-down list could not be read: the message
    // names it), -1 without a connection.
    int settransobject(Transaction& transaction);
    int retrieve(const QVariantList& arguments = {});
    int insertrow(int before);
    int deleterow(int row);
    // 1 or -1. With resetflag false the rows stay pending until resetupdate(),
    // to be called once the write is committed. The change history names the
    // title of the window the control is in.
    int update(bool resetflag = true);
    int resetupdate();
    // Takes the text being edited into the current item (raising itemchanged).
    // 1, or -1 when the text is refused (the message has been shown).
    int accepttext();
    // Whether text typed into the current item waits to be accepted.
    bool hasTypedText() const;

    // The control's context menu, to which a window adds its entries.
    ContextMenu& contextMenu();

    int rowcount() const;
    int getrow() const;         // current row, 0 when none
    int setrow(int row);        // 1 or -1
    int scrolltorow(int row);   // 1 or -1
    int getcolumn() const;      // current column, 0 when none
    int setcolumn(int column);  // 1 or -1 (a hidden or read-only column is refused)
    int setcolumn(const QString& column);
    int setfocus();
    int selectrow(int row, bool select);  // row 0: every row
    bool isselected(int row) const;

    QString describe(const QString& request) const;
    QString modify(const QString& request);
    int columnCount() const;

    QString getitemstring(int row, const QString& column) const;
    std::optional<double> getitemnumber(int row, const QString& column) const;
    QDate getitemdate(int row, const QString& column) const;
    QDateTime getitemdatetime(int row, const QString& column) const;
    QTime getitemtime(int row, const QString& column) const;
    int setitem(int row, const QString& column, const QVariant& value);

    // Why the last operation that failed did.
    QString lastError() const;
    // The same with the driver's code and state, to tell what kind of refusal it was.
    Failure lastFailure() const;

signals:
    // A click: the row (0 outside the rows) and the clicked column's name ("" for none).
    void clicked(int row, const QString& column);
    // An edited value was accepted into the row (Enter, leaving the field, accepttext).
    void itemchanged(int row, const QString& column, const QString& text);
    void rowfocuschanged(int row);

private:
    struct Private;
    DataStore* store_;
    ShownRows* shown_;
    std::unique_ptr<Private> d_;
};

}  // namespace pelx
