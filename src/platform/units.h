// The units every screen design is written in: colours as 0xBBGGRR, geometry in twips, fonts by
// name and point size, and the one zoom that turns twips into pixels of today's screens.
// Qt GUI types only: the core may use these without pulling in any widget.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

#include <cstdint>

namespace contalino {

using Colour = std::uint32_t;  // 0xBBGGRR: blue in the high byte
QColor toQColor(Colour c);
// The contrast of two colours as WCAG measures it, 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// The caption of a disabled control: a darker shade of its face (a lighter one on a dark face),
// still readable, at least 4.5 : 1 against the face.
QColor disabledCaptionColour(const QColor& face);

// The zoom that turns twips into pixels. The program's zoom makes the 12000 x 9000 twips
// reference fill the primary screen (the menu bars keep it); a screen that fits its content
// sets the current zoom to its own while it is shown.
namespace zoom {
double value();
void set(double z);            // the program's zoom, and the current one
double program();
void setCurrent(double z);     // the zoom of the screen on show
int px(double twips, double z);
// The zoom that fits 800 x 600 pixels (12000 x 9000 twips at 15 twips a pixel) into the given size.
double fitting(int screenWidthPx, int screenHeightPx);
int px(double twips);
}  // namespace zoom

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};
QFont toQFont(const Font& f);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

enum class Pointer { Default, Custom, Hourglass };
enum class Align { Left, Centre, Right };

// The mouse cursor of a pointer kind; Custom is the program's cartoon creature once installed.
QCursor cursorFor(Pointer p);
// Makes the picture at the path (scaled to the zoom) the program's custom cursor.
void installCustomCursor(const QString& picturePath);

}  // namespace contalino
