/*
 * Writes an output table to a device line by line, without building the whole text first.
 * writeCsv() sends the labels and then the cells through CsvLines, which quotes fields, joins them
 * and encodes each line as UTF-8 or GBK. A failed write, a character GBK lacks or a stop request
 * ends the export with a failure, and the lines already written are not taken back.
 */
#include "dataview/core/csv_writer.h"

#include "dataview/core/output_table.h"
#include "text/gbk.h"

#include <QIODevice>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

constexpr qsizetype kStep = 512;  // lines between two looks at the hooks

QString field(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added: 5" pipe, long becomes "5"" pipe,
    // long".
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

class CsvLines {
public:
    CsvLines(ExportFormat format, QIODevice& device) : format_(format), device_(device) {}

    Result start() {
        if (format_ == ExportFormat::Csv) return write("\xEF\xBB\xBF");
        return {};
    }

    Result add(const QStringList& texts) {
        QStringList fields;
        fields.reserve(texts.size());
        for (const QString& text : texts) fields << field(text);
        const QString line = fields.join(u',') + u"\r\n"_s;
        if (format_ == ExportFormat::Csv) return write(line.toUtf8());
        const std::optional<QByteArray> gbk = toGbk(line);
        if (!gbk) return Failure{u"这一行有 GBK 不能写出的字符：%1"_s.arg(line.trimmed())};
        return write(*gbk);
    }

private:
    Result write(const QByteArray& bytes) {
        // A partial write counts as failed too.
        if (device_.write(bytes) != bytes.size()) return Failure{device_.errorString()};
        return {};
    }

    ExportFormat format_;
    QIODevice& device_;
};

}  // namespace

Result writeCsv(const OutputTable& table, ExportFormat format, QIODevice& device,
                const ExportHooks& hooks) {
    CsvLines csv(format, device);
    if (Result started = csv.start(); !started) return started;
    QStringList labels;
    for (const OutputColumn& column : table.columns()) labels << column.label;
    if (Result written = csv.add(labels); !written) return written;
    for (qsizetype i = 0; i < table.lineCount(); ++i) {
        // For 1200 lines the hooks are looked at before indexes 512 and 1024; the last progress
        // call below reports 1200.
        if (i % kStep == 0 && i > 0) {
            if (hooks.progress) hooks.progress(i);
            if (hooks.stopped && hooks.stopped()) return Failure{u"导出已取消"_s};
        }
        QStringList texts;
        for (const OutputCell& cell : table.line(i).cells) texts << cell.text;
        if (Result written = csv.add(texts); !written) return written;
    }
    if (hooks.progress) hooks.progress(table.lineCount());
    return {};
}

}  // namespace pelx
