#pragma once

#include <QFrame>

class QTableView;

namespace pelx {

class DropDownSource;

// The open list of a drop-down field, below the field (above it when the screen
// ends): every choice with the list view's columns. Arrows move, Enter or a
// click chooses, Esc or F4 closes without a choice.
class DropDownPopup : public QFrame {
    Q_OBJECT
public:
    explicit DropDownPopup(QWidget* field);

    void open(const DropDownSource& source, int current);
    QTableView* list() const { return list_; }

signals:
    void chosen(int choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut(const DropDownSource& source);
    QSize listSize(const DropDownSource& source) const;
    void place(QSize size);
    void choose(int choice);

    QWidget* field_;
    QTableView* list_;
};

}  // namespace pelx
