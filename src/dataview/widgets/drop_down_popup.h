#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QString>

namespace pelx {

class ChoiceRows;
class DropDownSource;

// The open list of a drop-down field, below the field (above it when the screen
// ends): one line per choice, showing the list view's columns side by side. It
// is a list to assistive technology too: each choice carries its texts, and the
// choice moved to is announced. Arrows move, typing finds (the characters typed
// without a pause of a second make one search), Enter or a click chooses, Esc, F4
// or Alt+Up closes without a choice.
class DropDownPopup : public QListView {
    Q_OBJECT
public:
    explicit DropDownPopup(QWidget* field);

    void open(const DropDownSource& source, int current);
    void keyboardSearch(const QString& search) override;

signals:
    void chosen(int choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QSize listSize(const DropDownSource& source) const;
    void place(QSize size);
    void choose(int choice);

    QWidget* field_;
    ChoiceRows* rows_;
    // The list opened on its first choice for a field with none: a search starts there.
    bool onNoChoice_ = false;
    QString typed_;
    QElapsedTimer typing_;
};

}  // namespace pelx
