// Screens and controls with the conventions every screen design is written in:
// geometry in twips from the top-left corner, colours as 0xBBGGRR, fonts by name and
// point size, "&" access keys, a free text tag per control, key preview with a
// KeyPress that can change or discard the character, and automatic drag and drop.
#pragma once

#include <QAbstractButton>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QPlainTextEdit;
class QMenu;

namespace contalino {

using Colour = std::uint32_t;  // 0xBBGGRR: blue in the high byte
QColor toQColor(Colour c);

// One zoom for the whole program: the 12000 x 9000 twips reference fills the primary screen.
namespace zoom {
double value();
void set(double z);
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
};

enum class Pointer { Default, Custom, Hourglass };
enum class Align { Left, Centre, Right };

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
    void setAccessibleName(const QString& n);

    // Keys: handlers may change the code; a KeyPress set to 0 discards the character.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void()> onClick;

    // Automatic drag and drop: pressing drags the outline; a drop raises the target's handler.
    void setDragAutomatic(bool on) { dragAutomatic_ = on; }
    bool dragAutomatic() const { return dragAutomatic_; }
    std::function<void(Control& source, int xTwips, int yTwips)> onDragDrop;

    virtual void setBackColour(Colour c);
    Colour backColour() const { return back_; }
    virtual void setForeColour(Colour c);
    Colour foreColour() const { return fore_; }

protected:
    Control(Screen& screen, QWidget* widget, QString name, int index);
    virtual void coloursChanged() { widget_->update(); }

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
    bool dragAutomatic_ = false;
    int tabIndex_ = -1;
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
};

class Label : public Control {
public:
    Label(Screen& s, QWidget* parent, QString name, int index, const LabelDesign& d);
    QString caption() const;
    void setCaption(const QString& c);
    void setTransparent(bool t);
    bool transparent() const { return transparent_; }

protected:
    void coloursChanged() override;

private:
    QLabel* label_;
    bool transparent_;
};

struct ButtonDesign {
    QString caption;
    Rect rect;
    Font font{QStringLiteral("Arial"), 14.25, true};
    Colour back = 0xE0E0E0;
    QString picture;  // resource path of the icon shown above the caption
    bool enabled = true;
    bool visible = true;
    Pointer pointer = Pointer::Custom;
    bool cancel = false;  // Esc presses it
    QString accessibleName;  // for buttons that show only a picture
};

class Button : public Control {
public:
    Button(Screen& s, QWidget* parent, QString name, int index, const ButtonDesign& d);
    QString caption() const;
    void setCaption(const QString& c);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }
    bool isCancel() const { return cancel_; }
    void press();  // what a click does: runs the handler when enabled and visible

private:
    friend class ButtonWidget;
    QAbstractButton* button_;
    QPixmap picture_;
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
};

class TextBox : public Control {
public:
    TextBox(Screen& s, QWidget* parent, QString name, int index, const TextBoxDesign& d);
    QString text() const;
    void setText(const QString& t);
    void insertText(const QString& t);  // at the cursor, as if typed
    bool isMultiLine() const { return plain_ != nullptr; }
    std::function<void()> onChange;

protected:
    void coloursChanged() override;

private:
    QLineEdit* edit_ = nullptr;        // single line
    QPlainTextEdit* plain_ = nullptr;  // several lines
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

class Image : public Control {
public:
    Image(Screen& s, QWidget* parent, QString name, int index, const ImageDesign& d);
    void setPicture(const QPixmap& p);
    void clear() { setPicture(QPixmap()); }
    void copyFrom(const Image& other) { setPicture(other.picture_); }
    const QPixmap& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    bool stretch() const { return stretch_; }
    bool border() const { return border_; }

private:
    QPixmap picture_;
    bool stretch_;
    bool border_;
};

enum class ShapeKind { Rectangle, Circle, Oval, RoundedRectangle };

struct ShapeDesign {
    ShapeKind kind = ShapeKind::Rectangle;
    Rect rect;
    Colour fill = 0xFFFFFF;
    bool filled = true;
    Colour border = 0x000000;
    bool visible = true;
};

class Shape : public Control {
public:
    Shape(Screen& s, QWidget* parent, QString name, int index, const ShapeDesign& d);
    ShapeKind kind() const { return kind_; }
    bool filled() const { return filled_; }
    Colour borderColour() const { return border_; }

private:
    ShapeKind kind_;
    bool filled_;
    Colour border_;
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

class PictureBox : public Control {
public:
    PictureBox(Screen& s, QWidget* parent, QString name, int index, const PictureBoxDesign& d);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }
    bool border() const { return border_; }

private:
    QPixmap picture_;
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
    void setValue(bool v);  // setting it true from the program runs the click handler

protected:
    void coloursChanged() override;

private:
    QRadioButton* radio_;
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

// A full-screen, borderless top-level window built from a design.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QString name, Colour background = 0xE0E0E0);
    ~Screen() override;

    const QString& screenName() const { return name_; }

    // Controls live in the client area below the menu bar.
    QWidget& client() const { return *client_; }

    template <class C, class D>
    C& add(QString name, const D& design, int index = -1, QWidget* parent = nullptr) {
        auto c = std::make_unique<C>(*this, parent ? parent : client_, std::move(name), index, design);
        C& ref = *c;
        adopt(std::move(c));
        return ref;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* controlOf(const QWidget* w) const;
    Control* control(const QString& name, int index = -1) const;

    MenuCommand& addMenu(QString name, const QString& caption, MenuCommand* parent = nullptr);
    MenuCommand* menu(const QString& name) const;
    QMenuBar* menuBar() const { return menuBar_; }
    Timer& addTimer(int intervalMs, bool enabled);

    Colour background() const { return background_; }
    void setBackground(Colour c);
    void setMousePointer(Pointer p);
    Pointer mousePointer() const { return pointer_; }
    bool keyPreview = false;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;

    // Full screen on the primary screen, even where no window manager runs.
    void showFullScreenOnPrimary();
    void applyTabOrder();

    // Automatic drag and drop, driven by the mouse events of draggable controls.
    bool isDragging() const { return dragSource_ != nullptr; }
    QWidget* dragOutline() const { return outline_; }

    // Screen event hooks, run by the navigator: Load before the screen shows, Activate after.
    virtual void load() {}
    virtual void activate() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void adopt(std::unique_ptr<Control> c);
    bool handleKeyPress(Control* target, QKeyEvent* e);
    bool handleKeyRelease(Control* target, QKeyEvent* e);
    bool handleDragMouse(Control& c, QEvent* e);
    Control* dropTargetAt(const QPoint& globalPos) const;

    QString name_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* area_ = nullptr;
    QWidget* client_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    const QKeyEvent* keySeenByControl_ = nullptr;
    quint64 keySeenStamp_ = 0;
    std::vector<std::unique_ptr<MenuCommand>> menus_;
    std::vector<std::unique_ptr<Timer>> timers_;
    Colour background_;
    Pointer pointer_ = Pointer::Default;
    Control* dragSource_ = nullptr;
    QPoint dragOffset_;
    QWidget* outline_ = nullptr;
};

// Key codes as the screens see them: Enter = 13, letters as capitals, digits 48..57.
int keyCodeOf(const QKeyEvent& e);
// The 8-bit character of a typed key (Windows-1252), 0 when the key types nothing.
int keyAsciiOf(const QKeyEvent& e);
QChar charOfAscii(int ascii);

// The program's custom mouse cursor (a cartoon creature), set once by the program.
void setCustomCursor(const QCursor& c);

}  // namespace contalino
