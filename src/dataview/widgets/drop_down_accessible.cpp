/*
 * Gives assistive technology a live view of a drop-down field. A factory registered with Qt
 * answers requests for the field's class with an interface object that keeps no copy of anything:
 * text, state and children are read from the field at each call. The text half is read-only, so
 * its cursor and selection calls are stubs.
 */
#include "dataview/widgets/drop_down_accessible.h"

#include "dataview/widgets/drop_down_field.h"
#include "dataview/widgets/drop_down_popup.h"

#include <QAccessibleWidget>
#include <QToolButton>

namespace pelx {
namespace {

// The desktop's accessibility bus carries no value string for a combo box, so
// the shown choice is offered as read-only text as well.
class DropDownFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownFieldAccessible(DropDownField* field)
        : QAccessibleWidget(field, QAccessible::ComboBox) {}

    // The text interface is a second base class, so the cast has to adjust the pointer before it
    // becomes void*; passing plain this would hand Qt the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return field()->text();
        return QAccessibleWidget::text(kind);
    }

    // The end offset is exclusive: offsets 1 and 3 of "Apple" give mid(1, 2), "pp".
    QString text(int startOffset, int endOffset) const override {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // The popup is null until the list is first opened; the field then counts as collapsed.
        state.expanded = field()->popup() && field()->popup()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface* child(int index) const override {
        const QObjectList shown = parts();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    // The inverse of child(): it searches the same list, so the two agree on the order. A null or
    // foreign interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(parts().indexOf(child->object())) : -1;
    }

private:
    DropDownField* field() const { return static_cast<DropDownField*>(widget()); }

    // The arrow has index 0; the popup follows at index 1 once it has been created.
    QObjectList parts() const {
        QObjectList shown{field()->arrow()};
        if (field()->popup()) shown << field()->popup();
        return shown;
    }
};

// Returning null lets Qt go on to other factories or to the base class's name. The name compared
// is the meta-object's, which includes the namespace, and the match is what makes the static_cast
// valid.
QAccessibleInterface* dropDownFieldInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() ||
        className != QLatin1StringView(DropDownField::staticMetaObject.className()))
        return nullptr;
    return new DropDownFieldAccessible(static_cast<DropDownField*>(object));
}

}  // namespace

void exposeDropDownFields() {
    // The static initialiser runs once per process, so the factory is not registered again for
    // every further field.
    static const bool installed = [] {
        QAccessible::installFactory(dropDownFieldInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace pelx
