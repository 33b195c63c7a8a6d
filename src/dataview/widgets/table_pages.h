#pragma once

#include "dataview/core/output_table.h"
#include "dataview/widgets/print_pages.h"

#include <QDate>
#include <QString>

namespace pelx {

// A grid on paper: the window's title and today's date above, the column labels
// at the top of every page, the lines of the view as it shows them, and "Page n
// of m" below.
class TablePages : public PrintPages {
public:
    TablePages(const OutputTable& table, const QString& title);

    double contentWidth() const override;
    int layOut(QSizeF page) override;
    void paint(QPainter& painter, int page) const override;
    qsizetype linesThrough(int page) const override;

private:
    double columnLeft(int column) const;
    void paintLabels(QPainter& painter, double y) const;
    void paintLine(QPainter& painter, const OutputLine& line, double y) const;

    const OutputTable& table_;
    QString title_;
    QDate today_;
    QSizeF page_;
    qsizetype linesPerPage_ = 1;
    int pageCount_ = 1;
};

}  // namespace pelx
