// Renders the application icon (SVG) into the PNG sizes of the hicolor theme, and the Windows
// icon (an .ico of PNG images, 16 to 256 pixels) for the Windows programs and installer:
//   contalino-icons <icon.svg> <output folder> [<file.ico>]
//   writes <output>/<size>x<size>/apps/<name>.png (and the .ico)
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Draws one SVG at eight sizes, saves each drawing as a PNG in its theme folder, and collects all
// but the 22 pixel one in memory for the optional icon file. The icon file is put together only
// after the loop, because its header needs the number and byte sizes of the finished images. It
// returns 2 for a wrong argument count and 1 as soon as the SVG cannot be read or a file cannot be
// written; files saved before that stay.
int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin while it is built;
    // offscreen lets the tool run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: contalino-icons <icon.svg> <output folder> [<file.ico>]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "contalino-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
    QList<QPair<int, QByteArray>> icoImages;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        svg.render(&p);
        p.end();
        const QString dir = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
        QDir().mkpath(dir);
        if (!img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "contalino-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
        if (size != 22) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "PNG");
            icoImages.append({size, png});
        }
    }
    if (argc == 4) {
        // ICONDIR, one ICONDIRENTRY per size (0 stands for 256), then the PNG images.
        QByteArray ico;
        auto le16 = [&ico](int v) { ico.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        auto le32 = [&](quint32 v) { le16(int(v & 0xFFFF)), le16(int(v >> 16)); };
        le16(0), le16(1), le16(int(icoImages.size()));
        // The first image starts after the 6 byte header and one 16 byte entry per image: with
        // seven images, 6 + 16 * 7 = 118.
        quint32 offset = 6 + 16 * quint32(icoImages.size());
        for (const auto& [size, png] : icoImages) {
            ico.append(char(size == 256 ? 0 : size)).append(char(size == 256 ? 0 : size)).append(char(0)).append(char(0));
            le16(1), le16(32), le32(quint32(png.size())), le32(offset);
            offset += quint32(png.size());
        }
        // Same order as the entries, since each entry's offset was summed from the sizes of the
        // images before it.
        for (const auto& image : icoImages) ico.append(image.second);
        QFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size()) {
            std::fprintf(stderr, "contalino-icons: cannot write %s\n", argv[3]);
            return 1;
        }
    }
    return 0;
}
