#pragma once

#include "dataview/core/export_file.h"
#include "dataview/widgets/export_dialog.h"
#include "ui/output_provider.h"

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace pelx {

class DataViewControl;
class PrintPages;
class ShownRows;
class ViewPrintout;
struct Globals;

// The output of a working window's data view: "打印...", "打印预览..." and
// "导出..." from the frame's "输出" menu and from the view's context menu. It
// prints or writes every row of the view as the view shows it, never changing a
// row or the register.
class ViewOutput : public OutputProvider {
    Q_OBJECT
public:
    // Made as a child of `window`, where the frame finds it.
    ViewOutput(DataViewControl& control, QWidget& window, Globals& globals);

    void run(OutputAction action) override;
    void print();
    void preview();
    // Asks for the file and writes it.
    void exportRows();
    // Writes the view to the file in that type, with a filter active its rows
    // or, as the target says, every row; a file that cannot be written
    // is said in a message naming it and why. True once written.
    bool exportTo(const ExportTarget& target);
    // Pages printed after the view's, and written after them to a PDF (the
    // window's picture of what the view shows), made anew for each printout.
    using FollowingPages = std::function<std::unique_ptr<PrintPages>()>;
    void setFollowingPages(FollowingPages pages) { followingPages_ = std::move(pages); }

private:
    void addEntries(QMenu& menu);
    QString title() const;
    std::unique_ptr<ViewPrintout> printout(const ShownRows& rows) const;
    // Writes with the help line's progress and Escape; a failure is shown,
    // after `failed`.
    bool runWriting(const std::function<Result(const ExportHooks&)>& write,
                    const QString& failed = {});

    DataViewControl& control_;
    QWidget& window_;
    Globals& globals_;
    FollowingPages followingPages_;
};

}  // namespace pelx
