#pragma once

#include <QListView>

namespace pelx {

class ChoiceRows;
class DropDownSource;

// The open list of a drop-down field, below the field (above it when the screen
// ends): one line per choice, showing the list view's columns side by side. It
// is a list to assistive technology too: each choice carries its texts, and the
// choice moved to is announced. Arrows move, Enter or a click chooses, Esc, F4
// or Alt+Up closes without a choice.
class DropDownPopup : public QListView {
    Q_OBJECT
public:
    explicit DropDownPopup(QWidget* field);

    void open(const DropDownSource& source, int current);

signals:
    void chosen(int choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize listSize(const DropDownSource& source) const;
    void place(QSize size);
    void choose(int choice);

    QWidget* field_;
    ChoiceRows* rows_;
};

}  // namespace pelx
