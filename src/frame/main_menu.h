#pragma once

#include <QMenuBar>

namespace pelx {

// m_main, the frame's menu bar. Every entry and item carries its name (m_基础信息,
// m_类别编号, ...) as objectName; the tree itself is a table in the source.
// The menu holds no rights logic: the frame disables entries by name.
class MainMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);

    // The entry or item of that name, nullptr when there is none.
    QAction* entry(const QString& name) const;

signals:
    void openWindow(const QString& window);  // an item was chosen: the window it opens
    void endProgram();                       // "退出"
};

}  // namespace pelx
