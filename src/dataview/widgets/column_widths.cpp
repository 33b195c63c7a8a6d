/*
 * Keeps column widths as name:width texts under one settings key per view. Reading and writing
 * both split an entry at its last colon, so a column name may contain colons itself.
 */
#include "dataview/widgets/column_widths.h"

#include "ui/preferences.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr int kWidest = 20000;

QString keyOf(const QString& view) {
    return u"columnWidths/"_s + view;
}

// A value of one entry is read as a text, of several as a list.
QStringList entriesOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList();
    const QString text = value.toString();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

}  // namespace

QHash<QString, int> rememberedColumnWidths(const QString& view) {
    QHash<QString, int> widths;
    for (const QString& entry : entriesOf(rememberedValue(keyOf(view)))) {
        // Without a colon this is -1 and the whole entry is tried as a width; the test for colon >
        // 0 then turns it away, as it does an entry with an empty name.
        const qsizetype colon = entry.lastIndexOf(u':');
        bool whole = false;
        const int width = entry.mid(colon + 1).trimmed().toInt(&whole);
        if (colon > 0 && whole && width >= 1 && width <= kWidest)
            widths.insert(entry.left(colon).trimmed(), width);
    }
    return widths;
}

Result rememberColumnWidth(const QString& view, const QString& column, int width) {
    const QString path = settingsFilePath();
    QSettings file(path, QSettings::IniFormat);
    QStringList entries = entriesOf(file.value(keyOf(view)));
    // Held to the range that reading accepts: a width of 0 is stored as 1.
    const QString entry = u"%1:%2"_s.arg(column).arg(qBound(1, width, kWidest));
    qsizetype at = 0;
    while (at < entries.size() && entries.at(at).section(u':', 0, -2).trimmed() != column) ++at;
    if (at < entries.size())
        entries[at] = entry;
    else
        entries << entry;
    file.setValue(keyOf(view), entries);
    // Writes the file now, so that the permissions and the status below concern the finished
    // write.
    file.sync();
    // The file holds the database password: it stays its owner's alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.status() != QSettings::NoError)
        return Failure{u"列宽无法保存到设置文件 %1"_s.arg(path)};
    return {};
}

}  // namespace pelx
