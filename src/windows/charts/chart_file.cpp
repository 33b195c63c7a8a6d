/*
 * Asks for a target file and writes a chart to it as PNG or PDF. askChartFile settles path and
 * format together, and writeChartFile passes the matching writer to writeBeside, which supplies
 * the path actually written. Both writers scale their painter so that paintChartPage can lay out
 * in units of 96 to the inch whatever the device's resolution.
 */
#include "windows/charts/chart_file.h"

#include "dataview/core/export_file.h"
#include "text/runtime_functions.h"
#include "ui/preferences.h"
#include "windows/charts/chart_painting.h"
#include "windows/charts/chart_source.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The folder every export of the program starts in.
const QString kFolderKey = u"export/folder"_s;
const QString kPngFilter = u"PNG 图片 (*.png)"_s;
const QString kPdfFilter = u"PDF (*.pdf)"_s;
constexpr double kLayoutDpi = 96.0;
// The picture at twice the screen's size of a page's width, sharp when printed or enlarged.
const QSize kPictureSize(2 * 1000, 2 * 700);

Result writePng(const ChartSource& source, const QString& file) {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Images state their resolution in dots per metre and an inch is 0.0254 m, so 192 dots to the
    // inch become 7559.
    picture.setDotsPerMeterX(int(2 * kLayoutDpi / 0.0254));
    picture.setDotsPerMeterY(int(2 * kLayoutDpi / 0.0254));
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        // In the scaled units the picture is 1000 by 700; a margin of 10 on each side leaves 980
        // by 680.
        paintChartPage(source, painter,
                       QRectF(QPointF(10, 10), QSizeF(kPictureSize) / 2 - QSizeF(20, 20)));
    }
    // The file beside the target has no extension to tell the format by.
    if (!picture.save(file, "PNG")) return Failure{u"不能写入 PNG 图片"_s};
    return {};
}

Result writePdf(const ChartSource& source, const QString& file) {
    QPdfWriter pdf(file);
    pdf.setTitle(source.title());
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) return Failure{u"不能开始写入 PDF"_s};
    // At QPdfWriter's default of 1200 dots to the inch this is 12.5.
    const double scale = pdf.resolution() / kLayoutDpi;
    // The painter's origin already lies inside the margins, so only the size of this rectangle is
    // used below.
    const QRect paper = pdf.pageLayout().paintRectPixels(pdf.resolution());
    painter.scale(scale, scale);
    paintChartPage(source, painter, QRectF(QPointF(), QSizeF(paper.size()) / scale));
    if (!painter.end()) return Failure{u"不能完成 PDF"_s};
    return {};
}

}  // namespace

Result writeChartFile(const ChartSource& source, const ChartFile& target) {
    return writeBeside(target.path, [&](const QString& file) {
        return target.type == ChartFileType::Pdf ? writePdf(source, file) : writePng(source, file);
    });
}

std::optional<ChartFile> askChartFile(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, u"导出图表"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kPngFilter, kPdfFilter});
    dialog.setDirectory(rememberedValue(kFolderKey, QDir::homePath()).toString());
    dialog.selectFile(title + u'_' + today().toString(u"yyyy-MM-dd"_s) + u".png"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    ChartFile chosen{dialog.selectedFiles().first(), ChartFileType::Png};
    // An extension of pdf or png decides the format, whatever filter is selected. With any other
    // name the filter decides and its extension is appended: "a.txt" becomes "a.txt.pdf" under the
    // PDF filter and "a.txt.png" under the PNG one.
    const QString extension = QFileInfo(chosen.path).suffix().toLower();
    if (extension == u"pdf"_s)
        chosen.type = ChartFileType::Pdf;
    else if (extension != u"png"_s && dialog.selectedNameFilter() == kPdfFilter)
        chosen = {chosen.path + u".pdf"_s, ChartFileType::Pdf};
    else if (extension != u"png"_s)
        chosen.path += u".png"_s;
    // Reached only after a file was accepted, so cancelling leaves the remembered folder as it
    // was.
    remember(kFolderKey, QFileInfo(chosen.path).absolutePath());
    return chosen;
}

}  // namespace pelx
