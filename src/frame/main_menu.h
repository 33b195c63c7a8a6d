#pragma once

#include "ui/output_provider.h"

#include <QList>
#include <QMenuBar>

namespace pelx {

// m_main, the frame's menu bar. Every entry and item carries its name (m_基础信息,
// m_类别编号, ...) as objectName; the tree itself is a table in the source.
// The menu holds no rights logic: the frame disables entries by name.
class MainMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);

    static inline const QString kOutputGroup = QStringLiteral("m_输出");

    // The entry or item of that name, nullptr when there is none.
    QAction* entry(const QString& name) const;
    // The menu of a menu-bar entry, nullptr when there is none.
    QMenu* group(const QString& name) const;
    // The items of "输出", which act on the sheet in front.
    const QList<QAction*>& outputActions() const { return outputActions_; }

signals:
    void openWindow(const QString& window);  // an item was chosen: the window it opens
    void output(OutputAction action);        // an item of "输出" was chosen
    void endProgram();                       // "退出"

private:
    QList<QAction*> outputActions_;
};

}  // namespace pelx
