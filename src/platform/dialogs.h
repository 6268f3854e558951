// Modal message boxes: a text, the title "Contalino", a standard icon, OK or Yes/No.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace contalino {

enum class BoxIcon { None, Information, Question, Critical, Exclamation };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the box and waits until it is closed. Only Yes is consent.
    virtual BoxAnswer message(const QString& text, BoxIcon icon, BoxButtons buttons) = 0;
};

// QMessageBox with plain text only: names read from a disk are never read as rich text.
class QtDialogs : public Dialogs {
public:
    BoxAnswer message(const QString& text, BoxIcon icon, BoxButtons buttons) override;
};

class Screen;

// How a message box looks over a screen: drawn at the screen's zoom, its text as large as the
// screen's captions, its buttons at least as large as the screen's smallest button, with
// margins; `room` is the screen's available size.
struct BoxLook {
    QFont font;
    QSize button;    // the least size of each button
    QSize textRoom;  // the room the text is fitted to
    int margin = 11;
    int iconSide = 32;
};
BoxLook boxLook(const Screen* screen, QSize room);

// The text cut so that it fits the room when wrapped at word boundaries in the font: a word
// wider than the room is elided, and a text taller than the room ends with an ellipsis. A box
// never grows past the screen, whatever a name read from a disk holds.
QString fitText(const QString& text, const QFont& font, QSize room);

// A box's icon painted at `side` pixels (times the screen's device pixel ratio): crisp at any
// size, none for BoxIcon::None.
QPixmap paintedBoxIcon(BoxIcon icon, int side, qreal devicePixelRatio = 1.0);
// A button's icon (a tick for Yes and OK, a cross for No), painted at `side` pixels.
QIcon paintedButtonIcon(bool yes, int side, qreal devicePixelRatio = 1.0);


}  // namespace contalino
