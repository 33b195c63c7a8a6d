/*
 * Builds the frame's menu bar from one static table and turns each chosen item into a signal. The
 * constructor walks the table once: an entry without items becomes a plain action that emits
 * endProgram, and the others become menus whose items emit either output or openWindow. The
 * table's names become object names, through which entry and group later find the actions and
 * menus.
 */
#include "frame/main_menu.h"

#include <QKeySequence>
#include <QList>
#include <QMenu>

#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// An item opens a window, or acts on the sheet in front (output).
struct MenuItem {
    QString name;
    QString caption;
    // Left empty in items that carry an output action; the constructor tests output first and does
    // not read the window then.
    QString window;
    std::optional<OutputAction> output = std::nullopt;
    QKeySequence shortcut = {};
};

// A menu-bar entry; one without items is chosen directly ("退出").
struct MenuEntry {
    QString name;
    QString caption;
    QList<MenuItem> items;
};

const QList<MenuEntry>& menuTree() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<MenuEntry> tree = {
        {u"m_基础信息"_s,
         u"基础信息"_s,
         {
             {u"m_类别编号"_s, u"类别编号"_s, u"w_lbbh"_s},
             {u"m_类别名称"_s, u"类别名称"_s, u"w_lbmc"_s},
             {u"m_使用部门"_s, u"使用部门"_s, u"w_bmwh"_s},
             {u"m_增加方式"_s, u"增加方式"_s, u"w_zjfs"_s},
             {u"m_使用状况"_s, u"使用状况"_s, u"w_syzk"_s},
             {u"m_折旧方法"_s, u"折旧方法"_s, u"w_zjff"_s},
             {u"m_减少原因"_s, u"减少原因"_s, u"w_jsyy"_s},
             {u"m_折旧费类别"_s, u"折旧费类别"_s, u"w_zjlb"_s},
         }},
        {u"m_系统管理"_s,
         u"系统管理"_s,
         {
             {u"m_用户管理"_s, u"用户管理"_s, u"w_yhwh"_s},
             {u"m_密码修改"_s, u"密码修改"_s, u"w_xgmm"_s},
             {u"m_员工管理"_s, u"员工管理"_s, u"w_yggl"_s},
             {u"m_操作日志"_s, u"操作日志"_s, u"w_czrz"_s},
             {u"m_备份数据库"_s, u"备份数据库..."_s, u"w_backup"_s},
             {u"m_恢复数据库"_s, u"恢复数据库..."_s, u"w_restore"_s},
         }},
        {u"m_固定资产管理"_s,
         u"固定资产管理"_s,
         {
             {u"m_固定资产卡片"_s, u"固定资产卡片"_s, u"w_pelxk"_s},
             {u"m_固定资产导入"_s, u"固定资产导入"_s, u"w_pelxdr"_s},
             {u"m_资产流向"_s, u"资产流向"_s, u"w_zclx"_s},
             {u"m_资产借还记录"_s, u"资产借还记录"_s, u"w_zcjh"_s},
             {u"m_固定资产清单"_s, u"固定资产清单"_s, u"w_pelxqd"_s},
             {u"m_固定资产统计"_s, u"固定资产统计"_s, u"w_pelxtj"_s},
             {u"m_折旧明细表"_s, u"折旧明细表"_s, u"w_zjmx"_s},
             {u"m_折旧费用分配表"_s, u"折旧费用分配表"_s, u"w_zjfp"_s},
         }},
        {MainMenu::kOutputGroup,
         u"输出"_s,
         {
             {u"m_打印"_s, u"打印..."_s, {}, OutputAction::Print, QKeySequence(u"Ctrl+P"_s)},
             {u"m_打印预览"_s, u"打印预览..."_s, {}, OutputAction::Preview},
             {u"m_导出"_s, u"导出..."_s, {}, OutputAction::Export, QKeySequence(u"Ctrl+E"_s)},
         }},
        {u"m_退出"_s, u"退出"_s, {}},
    };
    return tree;
}

}  // namespace

MainMenu::MainMenu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(u"m_main"_s);
    for (const MenuEntry& entry : menuTree()) {
        if (entry.items.isEmpty()) {
            QAction* action = addAction(entry.caption);
            action->setObjectName(entry.name);
            connect(action, &QAction::triggered, this, &MainMenu::endProgram);
            continue;
        }
        QMenu* menu = addMenu(entry.caption);
        menu->setObjectName(entry.name);
        // The menu and its action share the name: group finds the QMenu, while entry finds the
        // QAction that enables or disables the whole entry.
        menu->menuAction()->setObjectName(entry.name);
        for (const MenuItem& item : entry.items) {
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            action->setShortcut(item.shortcut);
            if (item.output) {
                // Collected in table order for outputActions(), through which OutputMenu enables
                // them and checks their shortcuts.
                outputActions_ << action;
                // The captured action has the same name as the signal, so the signal has to be
                // reached through this->.
                connect(action, &QAction::triggered, this,
                        [this, output = *item.output] { emit this->output(output); });
                continue;
            }
            connect(action, &QAction::triggered, this,
                    [this, window = item.window] { emit openWindow(window); });
        }
    }
}

QAction* MainMenu::entry(const QString& name) const {
    // The search is recursive, since items are children of their menus; one match is returned, so
    // names in the table must stay unique.
    return findChild<QAction*>(name);
}

QMenu* MainMenu::group(const QString& name) const {
    return findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

}  // namespace pelx
