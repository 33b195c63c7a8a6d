#pragma once

#include <QIdentityProxyModel>
#include <QList>
#include <QStyledItemDelegate>

namespace pelx {

// Where each shown column of a choice line stands, in pixels from its left.
struct ChoiceColumn {
    int model = 0;  // column of the list's model
    int left = 0;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The choices of an open list, one line each: a single column, so that every
// choice is one item to assistive technology, named by the texts of the list's
// shown columns in their order. The delegate draws those columns from the source.
class ChoiceRows : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setColumns(QList<ChoiceColumn> columns);
    const QList<ChoiceColumn>& columns() const { return columns_; }
    int lineWidth() const;
    QString text(int row, const ChoiceColumn& column) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ChoiceColumn> columns_;
};

// Draws a choice line: every shown column at its place, the current line highlighted.
class ChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ChoiceDelegate(const ChoiceRows& rows, int lineHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const ChoiceRows& rows_;
    int lineHeight_;
};

}  // namespace pelx
