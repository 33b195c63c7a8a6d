#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QMenu;
class QPoint;
class QWidget;

namespace pelx {

// The context menu of a data view control, opened by a right click, the
// context-menu key or Shift+F10 anywhere in the control: the edit entries of
// the field it opens on (a field's own menu), then the entries the windows add.
// Where no entry is added, everything shows its own menu as before.
class ContextMenu : public QObject {
    Q_OBJECT
public:
    // Called each time the menu opens, to add the caller's entries (or none).
    using Entries = std::function<void(QMenu& menu)>;

    explicit ContextMenu(QWidget* control);

    void addEntries(Entries entries);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    void openByKey(QWidget* target);
    bool open(QWidget* target, const QPoint& globalPos);

    QWidget* control_;
    QList<Entries> entries_;
};

}  // namespace pelx
