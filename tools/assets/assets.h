// The asset maker's shared tools and its makers: pictures (emoji and drawings into GIF, JPEG and
// PNG), sounds (synthesised, levelled WAV) and voices (Festival). Nothing is downloaded.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

class QPainter;
class QRectF;

namespace assets {

[[noreturn]] void fail(const QString& what);
QString mkdir(const QString& base, const QString& sub);
QString u(const char* utf8);

// Pictures (image.cpp): a transparent canvas, an emoji glyph filling a square, GIF with one
// transparent colour, PNG.
QImage canvas(int w, int h);
QImage emoji(const QString& glyph, int side);
void drawEmoji(QPainter& p, const QString& glyph, const QRectF& r);
void saveGif(const QImage& source, const QString& path);
void savePng(const QImage& img, const QString& path);

// Drawings (drawings.cpp).
QImage handsPicture(int fingers);
QImage starfish(int side);
QImage plainVersion(const QImage& coloured);
QImage child(int which);
QImage card(const QString& glyph, int count);

// Sound files (wav.cpp): 16-bit mono PCM, every sound at one loudness, a report line each.
void saveWav(const QString& path, const std::vector<double>& samples, int rate = 22050);
std::vector<double> loadWav(const QString& path, int& rate);
struct Levels {
    double seconds, peak, rms;
};
Levels levelsOf(const std::vector<double>& samples, int rate);
std::vector<double> levelled(std::vector<double> samples);
void report(const QString& name, const Levels& before, const Levels& after);
void saveLevelled(const QString& path, const std::vector<double>& samples, int rate = 22050);
std::vector<double> melody(const std::vector<std::pair<double, double>>& notes, double brightness, int rate = 22050);
std::vector<double> buzz(int rate = 22050);
// The lines of assets-report.txt.
QStringList& reportLines();

// The makers, each for its folders under the program folder.
void makePictures(const QString& program, const QString& designs);
void makeSounds(const QString& program);
// The texts a child reads, as the code marks them (SPOKEN) and the catalogue's captions; as a
// list file, one text a line.
QStringList markedTexts(const QString& sources);
// Those made from tables (the ordinal words and sentences), in the language of now.
QStringList tableTexts();
QByteArray textList(const QStringList& texts);
QStringList readTextList(const QString& file);
// The number words the voice exercises play, and every text of the list voiced.
void makeVoices(const QString& program, const QString& textList);

// A translation (translations/contalino_<code>.ts): its language and its finished texts, by the
// Italian text (and its disambiguation, after a \x04); the texts still to translate.
struct Translation {
    QString language;
    // A counted text (numerus="yes") keeps its forms one after the other, each ended by
    // kFormEnd: the singular and the plural in Italian and English.
    static constexpr QChar kFormEnd = QChar(0x1E);
    std::map<QString, QString> texts;
    std::set<QString> missing;
};
Translation readTranslation(const QString& ts);
// The translation with every text once under one context, as lrelease is given it.
void writeFlatTranslation(const QString& ts, const QString& out);
// The number words of each language (ICU's), as the program's table (core/spelledout.cpp); the
// file is written only when they changed.
void writeSpelledOut(const QStringList& codes, const QString& out);

}  // namespace assets
