#pragma once

#include "dataview/core/row_status.h"
#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace pelx {

class RowBuffer;
class Transaction;

// Finds a view definition by name (the model's catalogue); used for drop-down lists.
using ViewLookup = std::function<const ViewDef*(const QString& name)>;

// The data of one data view without any widget: the rows as retrieved and as
// edited, their statuses, the rows deleted since the last retrieval or update,
// the per-column protect attribute, and the drop-down lists' own stores.
// Rows and columns count from 1, as the window handlers do. Every operation that
// can fail says whether it succeeded (or gives its value) and why not.
class DataStore : public QObject {
    Q_OBJECT
public:
    explicit DataStore(const ViewDef& definition, ViewLookup views = {}, QObject* parent = nullptr);
    ~DataStore() override;

    const ViewDef& definition() const { return definition_; }

    // Binds the store to the transaction and reads the rows of its drop-down
    // lists. Fails without a connection (the store stays unbound). A list whose
    // rows cannot be read stays empty and the store is bound all the same: the
    // failure names each such list, with the driver's text.
    Result setTransObject(Transaction* transaction);
    // From now on setTransObject only binds and leaves the lists unread, for a
    // background retrieval to read with the rows (see BackgroundRetrieval).
    void readDropDownsLater() { dropDownsLater_ = true; }
    // The drop-down lists whose rows are not read yet, or failed to be, in the
    // order of the columns that show them.
    QList<ViewDef> unreadDropDowns() const;
    // Rows of a list read elsewhere become its rows; a read that failed leaves
    // it empty and unread, and the failure names it with the reason.
    Result takeDropDown(const QString& view, Expected<RowBuffer> rows);
    Transaction* transObject() const { return transaction_; }

    // Replaces every row with the table's rows; pending changes are dropped.
    // The row count; on failure the rows held stay, also when an argument the
    // view names is missing. The arguments are kept for the computed fields,
    // which are evaluated once per row here and again only for a row whose values
    // change; a view that reads nothing has no rows.
    Expected<int> retrieve(const QVariantList& arguments = {});
    // Rows read elsewhere for the arguments (see BackgroundRetrieval) become the
    // rows, as after a retrieve; the row count.
    int takeRetrieved(const QVariantList& arguments, RowBuffer rows);
    // Drops every row, as a retrieval that found none would (after one that
    // failed, so that nothing is shown as the register's).
    void clear();
    QVariantList retrievalArguments() const;
    // Appends (before = 0) or inserts a row holding the initial values; its number.
    Expected<int> insertRow(int before);
    // Moves the row to the deleted buffer (a new row is simply dropped).
    Result deleteRow(int row);
    // Writes deletions, then changes and insertions, by key, with bound parameters,
    // only the columns written back. On success statuses reset and keys that the
    // database assigned are in the rows. On failure every row, value and status
    // stays as it was, so that a corrected second update writes them all.
    // An UPDATE or DELETE that touches no row is a failure. No commit.
    // With resetFlags false a successful write leaves every row pending until
    // resetUpdate(), so that a commit that fails afterwards (and is rolled back)
    // leaves the rows to be written again. The change history names `window` as
    // where the change was made.
    Result update(bool resetFlags = true, const QString& window = {});
    // After update(false) and its commit: the rows written are saved.
    void resetUpdate();

    int rowCount() const;
    int deletedCount() const;
    int modifiedCount() const;  // rows with a status other than NotModified
    RowStatus rowStatus(int row) const;
    int columnCount() const;
    int columnNumber(const QString& column) const;  // 1-based, 0 when absent

    // Values: QString (char), int (long), pelx::Decimal (decimal), QDate (date);
    // an invalid QVariant is NULL.
    QVariant item(int row, int column) const;
    QVariant item(int row, const QString& column) const;
    // The items of several columns of a row at once, as item() gives each.
    QVariantList items(int row, const QList<int>& columns) const;
    QVariant originalItem(int row, int column) const;  // as retrieved
    // Sets a value that already has the column's type; refuses values of another
    // type. Text wider than the column is refused by update(), as the database
    // would. The row becomes modified unless the value is the same.
    Result setItem(int row, int column, const QVariant& value);
    // Parses typed text for the column (number, date, text limits) and sets it;
    // a password kept as a hash is stored as the hash of the text. When the text
    // is refused, or cannot be hashed, the item keeps what it had.
    Result setItemText(int row, int column, const QString& text);
    // The value as the view shows it (display format, password mask, and for a
    // drop-down list the display column of the matching row).
    QString displayText(int row, int column) const;
    // For a scan over many rows. The count that orders a long, decimal or date
    // item (the integer, the cents, the day number) where it can be read without
    // making the item; nullopt where item() is to be asked (an empty cell, an
    // edited row, a text column).
    std::optional<qint64> orderCount(int row, int column) const;
    // displayText() into `text`, whose capacity the next call reuses where the
    // cell shows its text as it is held.
    void displayTextInto(int row, int column, QString& text) const;
    // The value as an editor starts with it (no format, no mask; empty for a
    // hashed password, which the user retypes).
    QString editText(int row, int column) const;

    QString getItemString(int row, const QString& column) const;  // null QString when empty
    std::optional<double> getItemNumber(int row, const QString& column) const;
    QDate getItemDate(int row, const QString& column) const;  // null QDate when empty
    // A date is a date and time at midnight; other columns, and empty items, give null.
    QDateTime getItemDateTime(int row, const QString& column) const;
    QTime getItemTime(int row, const QString& column) const;

    // "#3.Name", "col.Tag", "col.Coltype", "col_t.text", "DataView.Column.Count",
    // "col.Protect"; "!" for an unknown object or attribute.
    QString describe(const QString& request) const;
    // "col.protect=1" / "col.protect=0".
    Result modify(const QString& request);
    bool isProtected(int column) const;
    bool isEditable(int column) const;  // tab order > 0, visible and not protected

    // The store of a drop-down view column's list (nullptr for other columns).
    DataStore* dropDownStore(int column) const;

signals:
    void reset();  // after retrieve
    void rowInserted(int row);
    void rowRemoved(int row);
    void itemSet(int row, int column);
    void protectChanged(int column);
    void updated();  // after a successful update
    // During retrieve, after each block of rows read from the database.
    void retrieveProgress(qint64 rowsRead);

private:
    Result readDropDown(const ColumnDef& column, bool now);
    DataStore* createDropDownStore(const ViewDef& view);
    static Failure dropDownFailure(const ColumnDef& column, const QString& reason);
    static QVariant initialValue(const ColumnDef& column);
    void store(int row, int column, const QVariant& value);
    void recompute(int row);
    std::optional<QString> dropDownDisplay(int column, const QVariant& value) const;
    bool isRow(int row) const;
    bool isCell(int row, int column) const;
    const ColumnDef& columnDef(int column) const;

    struct Private;
    ViewDef definition_;
    ViewLookup views_;
    Transaction* transaction_ = nullptr;
    bool dropDownsLater_ = false;
    std::unique_ptr<Private> d_;
};

}  // namespace pelx
