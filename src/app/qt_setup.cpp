#include "app/qt_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

void loadQtTranslations(QApplication& application, QTranslator& translator) {
    if (translator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(&translator);
    }
}

// The windows name the classic faces; these are the free faces that match their
// metrics here (AR PL UMing's 10-point line fits a 60-unit field as the Song face does).
void substituteFonts() {
    QFont::insertSubstitutions(u"宋体"_s, {u"AR PL UMing CN"_s, u"Noto Sans CJK SC"_s});
    QFont::insertSubstitutions(u"黑体"_s, {u"WenQuanYi Zen Hei"_s, u"Noto Sans CJK SC"_s});
}

// Read as the PNG it is: a reader left to find the format asks every image
// plugin about the file, which loads the GIF, ICO and JPEG plugins before the
// first window.
QIcon applicationIcon() {
    QImageReader reader(u":/pelx.png"_s, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

void setUpQt(QApplication& application, QTranslator& translator) {
    loadQtTranslations(application, translator);
    substituteFonts();
    application.setWindowIcon(applicationIcon());
}

}  // namespace pelx
