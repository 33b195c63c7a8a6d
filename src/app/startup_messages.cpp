/*
 * Composes the startup texts from values and reasons the callers pass in; nothing is shown or
 * logged here. Values that may hold control characters go through one escaping helper first, so
 * they cannot break a message's lines.
 */
#include "app/startup_messages.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Control characters as escapes, so that a message shows every one of them.
QString visible(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c == u'\n')
            shown += u"\\n"_s;
        else if (c == u'\r')
            shown += u"\\r"_s;
        else if (c == u'\t')
            shown += u"\\t"_s;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            shown += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

}  // namespace

QString invalidSettingsMessage(const QList<InvalidSetting>& invalid) {
    QStringList lines;
    for (const InvalidSetting& setting : invalid) {
        QString line = u"设置 %1 的值“%2”无效，改用默认值“%3”"_s.arg(
            setting.key, visible(setting.value), setting.used);
        // The timeout is the one setting whose line also states its range, taken from the constant
        // the check uses.
        if (setting.key == kTimeoutKey)
            line += u"（应为 0 到 %1 的整数毫秒）"_s.arg(kMaxTimeoutMilliseconds);
        lines << line;
    }
    // The file's path comes once, after the lines of all settings.
    lines << u"设置文件：%1"_s.arg(settingsFilePath());
    return lines.join(u'\n');
}

QString unwritableSettingsMessage(const QString& reason) {
    return u"不能写入设置文件 %1：%2\n缺少的设置本次使用默认值，未能写入文件"_s.arg(
        settingsFilePath(), reason);
}

QString unwritableValueMessage(const QString& valueName, const QString& value, bool shown) {
    // For a secret the text names the setting to change, and `value` is not used at all.
    const QString text =
        shown ? u"“%1”"_s.arg(visible(value)) : u"（设置 database/password，密码不显示）"_s;
    return u"数据源 pelx 的值 %1 含有换行或控制字符，不能写入数据源文件：%2"_s.arg(valueName, text);
}

QString dataSourceWriteMessage(const QString& reason) {
    return u"不能写入数据源 pelx：%1"_s.arg(reason);
}

QString connectionFailedMessage(const QString& reason) {
    return u"数据库不存在或连接失败"_s + reason;
}

}  // namespace pelx
