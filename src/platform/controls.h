// The controls a screen design is made of: label, button, text box, image, shape, line, picture
// box, option button, menu command and timer. They keep their design-time geometry in twips,
// colours as 0xBBGGRR, a free text tag, and the event handlers a screen attaches to them.
#pragma once

#include "platform/units.h"

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;


namespace contalino {

class Screen;

// Behaviour common to every control; the concrete controls are Qt widgets as well.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& widget() const { return *widget_; }
    Screen& screen() const { return screen_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }  // element index in a control array, -1 otherwise

    int left() const { return rect_.left; }
    int top() const { return rect_.top; }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }
    Rect rect() const { return rect_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void setRect(Rect r);

    bool isVisible() const { return visible_; }
    void setVisible(bool v);
    bool isEnabled() const { return widget_->isEnabled(); }
    void setEnabled(bool e) { widget_->setEnabled(e); }

    QString tag;

    void setFont(const Font& f);
    const Font& font() const { return font_; }
    void setMousePointer(Pointer p);
    void setFocus();
    bool hasFocus() const { return widget_->hasFocus(); }
    void setTabIndex(int i);
    int tabIndex() const { return tabIndex_; }
    // What a screen reader calls the control; a label's or a button's caption follows it
    // ("posto del 3: 3"), and a control emptied of its caption says the name alone.
    void setAccessibleName(const QString& n);

    // Keys: handlers may change the code; a KeyPress set to 0 discards the character.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void()> onClick;
    // Buttons raise their own clicks (mouse and keyboard); the screen clicks the others.
    virtual bool clicksByItself() const { return false; }

    // Automatic drag and drop: pressing drags the outline; a drop raises the target's handler.
    // A control that drags takes touches itself, so that a finger drags it whatever other points
    // (a hand resting on the board) are down.
    void setDragAutomatic(bool on) {
        dragAutomatic_ = on;
        widget_->setAttribute(Qt::WA_AcceptTouchEvents, on);
    }
    bool dragAutomatic() const { return dragAutomatic_; }
    std::function<void(Control& source, int xTwips, int yTwips)> onDragDrop;

    virtual void setBackColour(Colour c);
    Colour backColour() const { return back_; }
    // The screen's zoom changed: geometry and font again at the new one.
    virtual void zoomChanged();
    virtual void setForeColour(Colour c);
    Colour foreColour() const { return fore_; }

protected:
    Control(Screen& screen, QWidget* widget, QString name, int index);
    virtual void coloursChanged() { widget_->update(); }
    // The caption as a screen reader should read it (no access-key marks).
    void captionChanged(const QString& spoken);

    Colour back_ = 0xE0E0E0;
    Colour fore_ = 0x000000;

private:
    Screen& screen_;
    QWidget* widget_;
    QString name_;
    int index_;
    Rect rect_;
    Font font_;
    bool visible_ = true;
    bool hasFont_ = false;
    bool dragAutomatic_ = false;
    int tabIndex_ = -1;
    QString accessibleName_;
    QString spokenCaption_;
    void applyAccessibleName();
};

struct LabelDesign {
    QString caption;
    Rect rect;
    Font font;
    bool transparent = true;
    Colour back = 0xFFFFFF;
    Colour fore = 0x000000;
    Align align = Align::Left;
    bool border = false;
    bool wordWrap = true;
    bool visible = true;
    // A caption wider than its box (a translation longer than the Italian words) is drawn in a
    // smaller font until it fits, so that it is never cut nor lies under its neighbour.
    bool fitsCaption = false;
};

class Label : public Control {
public:
    Label(Screen& s, QWidget* parent, QString name, int index, const LabelDesign& d);
    QString caption() const;
    void setCaption(const QString& c);
    void setTransparent(bool t);
    bool transparent() const { return transparent_; }
    // Shows the caption only up to where `marker` first appears in it (the whole caption when it
    // does not): the rest, such as the line a task leaves for the answer box lying over it,
    // is not drawn. caption() still returns the whole caption.
    void showCaptionUpTo(const QString& marker);
    void zoomChanged() override;

protected:
    void coloursChanged() override;

private:
    void fitCaption();
    QLabel* label_;
    bool transparent_;
    bool fitsCaption_;
};

struct ButtonDesign {
    QString caption;
    Rect rect;
    Font font{QStringLiteral("Arial"), 14.25, true};
    Colour back = 0xE0E0E0;
    QString picture;  // resource path of the icon shown above the caption
    int pictureTwips = 32 * 15;  // the largest side of that icon (it also keeps to 3/5 of the button's height)
    bool enabled = true;
    bool visible = true;
    Pointer pointer = Pointer::Custom;
    bool cancel = false;  // Esc presses it
    QString accessibleName;  // for buttons that show only a picture
};

class ButtonFace;

// How a button's caption is drawn: its font (smaller than the design's only where the caption
// would not fit otherwise), the alignment and wrapping flags, the room it has and the room it takes.
struct CaptionLayout {
    QFont font;
    int flags = 0;
    QRect area;
    QRect needed;
    QString shown;  // the caption as drawn when it differs (a word broken over two lines)
};

class Button : public Control {
public:
    Button(Screen& s, QWidget* parent, QString name, int index, const ButtonDesign& d);
    QString caption() const;
    void setCaption(const QString& c);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const;
    // The part of the button's inner height a picture above the caption takes at most (3/5).
    void setPictureShare(double share);
    // From this pixel size down, a word too wide for the caption's room is broken over two lines
    // before the caption is drawn any smaller (0, the default: never).
    void breakWordsAt(int pixelSize);
    bool isCancel() const { return cancel_; }
    bool clicksByItself() const override { return true; }
    CaptionLayout captionLayout() const;
    void press();  // what a click does: runs the handler when enabled and visible

protected:
    void coloursChanged() override;

private:
    ButtonFace* face_;
    bool cancel_;
};

struct TextBoxDesign {
    QString text;
    Rect rect;
    Font font;
    Align align = Align::Left;
    Colour back = 0xFFFFFF;
    Colour fore = 0x000000;
    bool enabled = true;
    bool visible = true;
    bool border = true;
    int maxLength = 0;
    bool multiLine = false;
    // A box that shows text and takes none (an instruction): read-only, no caret, no paste,
    // no drop, no context menu. Its key handlers still run.
    bool locked = false;
};

class TextBox : public Control {
public:
    TextBox(Screen& s, QWidget* parent, QString name, int index, const TextBoxDesign& d);
    QString text() const;
    void setText(const QString& t);
    void insertText(const QString& t);  // at the cursor, as if typed
    bool isMultiLine() const { return plain_ != nullptr; }
    bool isLocked() const { return locked_; }
    std::function<void()> onChange;

protected:
    void coloursChanged() override;

private:
    QLineEdit* edit_ = nullptr;        // single line
    QPlainTextEdit* plain_ = nullptr;  // several lines
    bool locked_ = false;
};

struct ImageDesign {
    Rect rect;
    QString picture;  // resource or file path; empty for none
    bool stretch = true;
    bool border = false;
    bool visible = true;
    bool enabled = true;
    QString accessibleName;
    Pointer pointer = Pointer::Default;
};

class ImageView;

class Image : public Control {
public:
    Image(Screen& s, QWidget* parent, QString name, int index, const ImageDesign& d);
    void setPicture(const QPixmap& p);
    // Loads the picture at a path at the size the image shows it (see loadPicture).
    void setPictureFile(const QString& path);
    // Decodes, while the program is idle, pictures this image may show next (see prefetchPictures).
    void prefetchPictureFiles(const QStringList& paths) const;
    void clear() { setPicture(QPixmap()); }
    void copyFrom(const Image& other) { setPicture(other.picture()); }
    const QPixmap& picture() const;
    bool hasPicture() const { return !picture().isNull(); }
    bool stretch() const;
    bool border() const;

private:
    ImageView* view_;
};

enum class ShapeKind { Rectangle, Circle, Oval, RoundedRectangle };

struct ShapeDesign {
    ShapeKind kind = ShapeKind::Rectangle;
    Rect rect;
    Colour fill = 0xFFFFFF;
    bool filled = true;
    Colour border = 0x000000;
    int borderWidthPx = 1;  // at zoom 1; it grows with the zoom
    bool visible = true;
};

class ShapeView;

class Shape : public Control {
public:
    Shape(Screen& s, QWidget* parent, QString name, int index, const ShapeDesign& d);
    ShapeKind kind() const { return d_.kind; }
    bool filled() const { return d_.filled; }
    Colour borderColour() const { return d_.border; }

protected:
    void coloursChanged() override;

private:
    ShapeView* view_;
    ShapeDesign d_;
};

struct LineDesign {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0x000000;
    int widthPx = 1;
};

class Line : public Control {
public:
    Line(Screen& s, QWidget* parent, QString name, int index, const LineDesign& d);
    const LineDesign& design() const { return d_; }

private:
    LineDesign d_;
};

struct PictureBoxDesign {
    Rect rect;
    Colour back = 0xFFFFFF;
    QString picture;
    bool border = true;
    QString accessibleName;
};

class PictureBoxView;

class PictureBox : public Control {
public:
    PictureBox(Screen& s, QWidget* parent, QString name, int index, const PictureBoxDesign& d);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const;
    bool border() const { return border_; }

protected:
    void coloursChanged() override;

private:
    PictureBoxView* view_;
    bool border_;
};

struct OptionDesign {
    QString caption;
    Rect rect;
    Font font;
    Colour back = 0xE0E0E0;
    bool value = false;
};

class OptionButton : public Control {
public:
    OptionButton(Screen& s, QWidget* parent, QString name, int index, const OptionDesign& d);
    bool value() const;
    bool clicksByItself() const override { return true; }
    void setValue(bool v);  // setting it true from the program runs the click handler

protected:
    void coloursChanged() override;

private:
    QRadioButton* radio_;
};

// A frame (group box) with a caption; other controls may be added inside it.
struct GroupBoxDesign {
    QString caption;
    Rect rect;
    Font font;
    Colour back = 0xE0E0E0;
    bool visible = true;
};

class GroupBox : public Control {
public:
    GroupBox(Screen& s, QWidget* parent, QString name, int index, const GroupBoxDesign& d);
    QString caption() const;

protected:
    void coloursChanged() override;
};

// A menu bar command; a command may own a submenu of further commands.
class MenuCommand {
public:
    MenuCommand(QAction* action, QString name);
    const QString& name() const { return name_; }
    QString caption() const;
    void setCaption(const QString& c);
    bool isVisible() const;
    void setVisible(bool v);
    bool isEnabled() const;
    void setEnabled(bool e);
    QAction& action() const { return *action_; }
    void trigger();
    std::function<void()> onClick;

private:
    QAction* action_;
    QString name_;
};

class Timer {
public:
    Timer(int intervalMs, bool enabled);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e);
    int interval() const { return interval_; }
    void setInterval(int ms);
    std::function<void()> onTimer;
    void tick();  // what one elapsed interval does (tests drive timers with it)

private:
    QTimer timer_;
    bool enabled_;
    int interval_;
};

}  // namespace contalino
