#pragma once

#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace pelx {

class DataStore;
struct ViewDef;

// The choices of one drop-down column: every row of its list view's store (with
// all the list view's columns), or its fixed values; and the value that each
// choice stores in the column. Choices count from 0, as in the list's model.
class DropDownSource : public QObject {
    Q_OBJECT
public:
    DropDownSource(const DataStore& owner, int column, QObject* parent);

    QAbstractItemModel* model() const { return model_; }
    // The list view's definition (column widths, labels); nullptr for fixed values.
    const ViewDef* listDefinition() const;
    int count() const;
    QString dataText(int choice) const;
    int choiceOf(const QString& dataText) const;  // -1 when no choice stores it

private:
    const DataStore* list_ = nullptr;
    int dataColumn_ = 0;
    QStringList values_;
    QAbstractItemModel* model_ = nullptr;
};

}  // namespace pelx
