// pelx-icon-sizes SOURCE DIRECTORY SIZE...: writes SOURCE scaled to each SIZE as
// DIRECTORY/SIZExSIZE/apps/pelx.png, the icon theme's layout.

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

// Reads the source once and scales each icon from that original, so no size inherits blur from
// another. Arguments from the third on are sizes, and fewer than one size ends with the usage text
// and code 2. An unreadable source or a failed write ends with code 1, leaving the icons already
// written in place.
int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: pelx-icon-sizes SOURCE DIRECTORY SIZE...\n", stderr);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "pelx-icon-sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString folder =
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
        // A size equal to the source's width keeps the pixels untouched. Otherwise the proportions
        // are kept, so a 100 by 50 source at size 48 becomes 48 by 24.
        const QImage scaled = size == icon.width() ? icon
                                                   : icon.scaled(size, size, Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation);
        if (!QDir().mkpath(folder) || !scaled.save(folder + QStringLiteral("/pelx.png"))) {
            std::fprintf(stderr, "pelx-icon-sizes: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
