#include "dataview/widgets/export_dialog.h"

#include "text/runtime_functions.h"
#include "ui/preferences.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kFolderKey = u"export/folder"_s;

struct FileType {
    ExportFileType type;
    QString filter;
    QString extension;
};

const QList<FileType>& fileTypes() {
    static const QList<FileType> types = {
        {ExportFileType::Xlsx, u"Excel 工作簿 (*.xlsx)"_s, u"xlsx"_s},
        {ExportFileType::Csv, u"CSV（UTF-8） (*.csv)"_s, u"csv"_s},
        {ExportFileType::CsvGbk, u"CSV（GBK） (*.csv)"_s, u"csv"_s},
        {ExportFileType::Pdf, u"PDF (*.pdf)"_s, u"pdf"_s},
    };
    return types;
}

const FileType& fileType(ExportFileType type) {
    for (const FileType& t : fileTypes())
        if (t.type == type) return t;
    return fileTypes().first();
}

// The name with the type's extension in place of an offered type's.
QString withExtension(const QString& name, const FileType& type) {
    const QString extension = QFileInfo(name).suffix().toLower();
    for (const FileType& t : fileTypes())
        if (t.extension == extension) return name.chopped(extension.size()) + type.extension;
    return name + u'.' + type.extension;
}

}  // namespace

QStringList exportNameFilters() {
    QStringList filters;
    for (const FileType& t : fileTypes()) filters << t.filter;
    return filters;
}

ExportTarget exportTargetFor(const QString& chosen, ExportFileType shown) {
    const QString extension = QFileInfo(chosen).suffix().toLower();
    if (extension == fileType(shown).extension) return {chosen, shown};
    for (const FileType& t : fileTypes())
        if (t.extension == extension) return {chosen, t.type};
    return {chosen + u'.' + fileType(shown).extension, shown};
}

std::optional<ExportTarget> askExportTarget(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, u"导出"_s);
    // Qt's own dialog speaks the program's language with Qt's translations.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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
                         auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
                         if (!name) return;
                         for (const FileType& t : fileTypes())
                             if (t.filter == filter) name->setText(withExtension(name->text(), t));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    ExportFileType shown = first.type;
    for (const FileType& t : fileTypes())
        if (t.filter == dialog.selectedNameFilter()) shown = t.type;
    ExportTarget target = exportTargetFor(dialog.selectedFiles().first(), shown);
    remember(kFolderKey, QFileInfo(target.path).absolutePath());
    return target;
}

}  // namespace pelx
