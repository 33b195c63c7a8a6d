/*
 * Asks where and in which format a view is exported, and turns the answer into a path with a type.
 * One table of types drives the dialog's filters, the extension swapped in its name field and the
 * type picked at the end. askExportTarget builds the dialog, lets addRowChoice append a question
 * about filtered rows, and after acceptance hands the chosen name to exportTargetFor. The folder
 * is kept as a preference from one export to the next.
 */
#include "dataview/widgets/export_dialog.h"

#include "text/runtime_functions.h"
#include "ui/preferences.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kFolderKey = u"export/folder"_s;

struct FileType {
    ExportFileType type;
    QString filter;
    QString extension;
};

// The order matters: the first entry is the default type, and a search by extension finds UTF-8
// CSV before GBK, since both use "csv".
const QList<FileType>& fileTypes() {
    static const QList<FileType> types = {
        {ExportFileType::Xlsx, u"Excel 工作簿 (*.xlsx)"_s, u"xlsx"_s},
        {ExportFileType::Csv, u"CSV（UTF-8） (*.csv)"_s, u"csv"_s},
        {ExportFileType::CsvGbk, u"CSV（GBK） (*.csv)"_s, u"csv"_s},
        {ExportFileType::Pdf, u"PDF (*.pdf)"_s, u"pdf"_s},
    };
    return types;
}

// A type missing from the table falls back to its first entry.
const FileType& fileType(ExportFileType type) {
    for (const FileType& t : fileTypes())
        if (t.type == type) return t;
    return fileTypes().first();
}

// The name with the type's extension in place of an offered type's.
QString withExtension(const QString& name, const FileType& type) {
    // Only the part after the last dot counts, in lower case, so "A.CSV" matches. Chopping the
    // suffix leaves the dot: "list.xlsx" becomes "list." and then "list.pdf". In "v1.2" the suffix
    // "2" is no offered type, so the result is "v1.2.pdf".
    const QString extension = QFileInfo(name).suffix().toLower();
    for (const FileType& t : fileTypes())
        if (t.extension == extension) return name.chopped(extension.size()) + type.extension;
    return name + u'.' + type.extension;
}

// The choice between the filtered rows and every row, below the dialog's own
// fields; it returns the button of the filtered rows.
QRadioButton* addRowChoice(QFileDialog& dialog, const FilteredRows& rows) {
    auto* box = new QGroupBox(u"导出的行"_s, &dialog);
    box->setObjectName(u"exportRows"_s);
    auto* filtered = new QRadioButton(u"只导出筛选后的行（%1 行）"_s.arg(rows.shown), box);
    filtered->setObjectName(u"filteredRows"_s);
    auto* every = new QRadioButton(u"导出全部行（%1 行）"_s.arg(rows.all), box);
    every->setObjectName(u"allRows"_s);
    // Radio buttons with the same parent exclude each other, so the state of this one alone tells
    // the answer.
    filtered->setChecked(true);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(filtered);
    layout->addWidget(every);
    // rowCount() is one past the last row, so the box gets a new row across all columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return filtered;
}

}  // namespace

QStringList exportNameFilters() {
    QStringList filters;
    for (const FileType& t : fileTypes()) filters << t.filter;
    return filters;
}

ExportTarget exportTargetFor(const QString& chosen, ExportFileType shown) {
    const QString extension = QFileInfo(chosen).suffix().toLower();
    // The shown type is tried before the table because two types share "csv": "a.csv" stays GBK
    // when GBK is shown, but becomes UTF-8 when Excel is shown.
    if (extension == fileType(shown).extension) return {chosen, shown};
    for (const FileType& t : fileTypes())
        if (t.extension == extension) return {chosen, t.type};
    // An unknown extension is kept and added to: "a.txt" with PDF shown becomes "a.txt.pdf".
    return {chosen + u'.' + fileType(shown).extension, shown};
}

std::optional<ExportTarget> askExportTarget(QWidget* parent, const QString& title,
                                            std::optional<FilteredRows> filtered) {
    QFileDialog dialog(parent, u"导出"_s);
    // Qt's own dialog speaks the program's language with Qt's translations.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt wants the option above set before other properties of the dialog change.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(exportNameFilters());
    const FileType& first = fileTypes().first();
    dialog.selectNameFilter(first.filter);
    dialog.setDirectory(rememberedValue(kFolderKey, QDir::homePath()).toString());
    const QString proposed = title + u'_' + today().toString(u"yyyy-MM-dd"_s);
    dialog.selectFile(proposed + u'.' + first.extension);
    // The name's extension follows the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         // The field is looked up by the object name that Qt's own dialog gives
                         // it. If none is found, the name simply stays as typed.
                         auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
                         if (!name) return;
                         for (const FileType& t : fileTypes())
                             if (t.filter == filter) name->setText(withExtension(name->text(), t));
                     });
    QRadioButton* filteredOnly = filtered ? addRowChoice(dialog, *filtered) : nullptr;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The filter texts differ even where extensions are equal, so they tell the two CSV types
    // apart.
    ExportFileType shown = first.type;
    for (const FileType& t : fileTypes())
        if (t.filter == dialog.selectedNameFilter()) shown = t.type;
    ExportTarget target = exportTargetFor(dialog.selectedFiles().first(), shown);
    // Without the question the value is true, the same as the struct's default.
    target.filteredOnly = !filteredOnly || filteredOnly->isChecked();
    // A cancelled dialog has returned before this, so it leaves the remembered folder alone.
    remember(kFolderKey, QFileInfo(target.path).absolutePath());
    return target;
}

}  // namespace pelx
