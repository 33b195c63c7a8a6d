#pragma once

#include "dataview/widgets/export_dialog.h"
#include "ui/output_provider.h"

class QMenu;
class QWidget;

namespace pelx {

class DataViewControl;
struct Globals;

// The output of a working window's data view: "导出..." (and printing) from the
// frame's "输出" menu and from the view's context menu. It writes every row of
// the view as the view shows it, never changing a row or the register.
class ViewOutput : public OutputProvider {
    Q_OBJECT
public:
    // Made as a child of `window`, where the frame finds it.
    ViewOutput(DataViewControl& control, QWidget& window, Globals& globals);

    void run(OutputAction action) override;
    // Asks for the file and writes it.
    void exportRows();
    // Writes the view to the file in that type; a file that cannot be written
    // is said in a message naming it and why. True once written.
    bool exportTo(const ExportTarget& target);

private:
    void addEntries(QMenu& menu);
    QString title() const;

    DataViewControl& control_;
    QWidget& window_;
    Globals& globals_;
};

}  // namespace pelx
