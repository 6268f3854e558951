// Makes the program's pictures and sounds at build time:
//   <program folder>/suoni, /VOCI, /gif, /gif/bimbi, /gif/contrassegni, /jpg   loaded by path
//   <designs folder>/*.png                                                  stored with the designs
//   <program folder>/assets-report.txt   every sound's levels, every voice and what it says
// Pictures are glyphs of the Noto Color Emoji font or shapes drawn here; voices are spoken by
// Festival (espeak-ng where Festival is missing), trimmed with sox; effect sounds are synthesised;
// every sound levelled to one loudness. Nothing is downloaded.
//   contalino-assets texts <source folder> <list file>        the spoken texts (rewritten when changed)
//   contalino-assets make <program folder> <designs folder> <list file>
//   contalino-assets words <file.inc> <language code>...        the number words of each language (ICU)
//   contalino-assets translation <file.ts> <flat file.ts>       one language's texts as lrelease takes them
#include "assets.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace assets {

void fail(const QString& what) {
    std::fprintf(stderr, "assets: %s\n", qPrintable(what));
    std::exit(1);
}

QString mkdir(const QString& base, const QString& sub) {
    const QString dir = base + QLatin1Char('/') + sub;
    if (!QDir().mkpath(dir)) fail(QStringLiteral("cannot make ") + dir);
    return dir;
}

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace assets

int main(int argc, char** argv) {
    using namespace assets;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("texts")) {
        // Written only when the texts changed, so that the voices are made again only then.
        const QByteArray list = textList(markedTexts(args[1]));
        QFile old(args[2]);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == list) return 0;
        old.close();
        QFile out(args[2]);
        if (!out.open(QIODevice::WriteOnly) || out.write(list) != list.size()) fail(QStringLiteral("cannot write ") + args[2]);
        return 0;
    }
    if (args.size() >= 2 && args[0] == QLatin1String("words")) {
        writeSpelledOut(args.mid(2), args[1]);
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("translation")) {
        writeFlatTranslation(args[1], args[2]);
        return 0;
    }
    if (args.size() != 4 || args[0] != QLatin1String("make"))
        fail(QStringLiteral("usage: contalino-assets texts <source folder> <list file> | make <program folder> <designs folder> <list file>"));
    const QString program = args[1];
    const QString designs = args[2];
    makeSounds(program);
    makeVoices(program, args[3]);
    makePictures(program, designs);
    QFile levels(program + QStringLiteral("/assets-report.txt"));
    if (levels.open(QIODevice::WriteOnly)) levels.write(reportLines().join(QLatin1Char('\n')).toUtf8() + "\n");
    QFile stamp(program + QStringLiteral("/assets.stamp"));
    if (!stamp.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write the stamp"));
    stamp.write("ok\n");
    return 0;
}
