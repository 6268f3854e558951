/*
 * Wraps Qt widgets in controls that are measured in twips (15 to a pixel at zoom 1) and routes
 * their keys and drags through the Screen that holds them. A control is built from a design
 * record, installs the Screen as event filter on its widget and is found by the Screen once
 * adopt() has taken it over. Key events then go to the screen's and the control's callbacks before
 * Qt sees them, and mouse events of draggable controls become a drag ending in onDragDrop.
 * Positions and fonts are converted with the shared zoom at the moment they are set, so zoom::set
 * and setCustomCursor belong before the screens are built.
 */
#include "platform/forms.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace contalino {

// A Colour keeps red in its lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000
// pure blue. Higher bits are ignored.
QColor toQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

namespace zoom {
namespace {
// Shared by all screens. Geometry and fonts already set do not follow a change, while the paint
// events read the new value at once, so a change in mid-run would mix two scales.
double g_zoom = 1.0;
}
double value() { return g_zoom; }
// Zero, negative and NaN values fall back to 1, because the drop position in handleDragMouse is
// divided by the zoom.
void set(double z) { g_zoom = z > 0 ? z : 1.0; }
// The largest zoom at which the whole 800 x 600 design fits: 1920 x 1080 gives min(2.4, 1.8) =
// 1.8. Nothing is stored here; the result takes effect when it is passed to set().
double fitting(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0;
    return std::min(w / 800.0, h / 600.0);
}
// 12000 twips are 800 pixels at zoom 1 and 1440 at zoom 1.8. Halves round away from zero.
int px(double twips) { return int(std::lround(twips / 15.0 * g_zoom)); }
}  // namespace zoom

// Points become pixels at 96 to the inch: 12 points are 16 pixels at zoom 1 and 29 at zoom 1.8. A
// pixel size keeps the text in step with px() whatever resolution the monitor reports, and it is
// held at 1 or more because Qt rejects a size of zero.
QFont toQFont(const Font& f) {
    QFont q(f.name);
    // "MS Sans Serif" has no free twin; the program's other face reads well in its place.
    if (f.name == QLatin1String("MS Sans Serif")) q.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    q.setPixelSize(std::max(1, int(std::lround(f.points * 4.0 / 3.0 * zoom::value()))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

namespace {
// Null until setCustomCursor is called; until then Pointer::Custom shows the pointing hand. As a
// pointer it builds no QCursor during static initialisation, when there is no application object
// yet.
QCursor* g_customCursor = nullptr;

QCursor cursorFor(Pointer p) {
    switch (p) {
    case Pointer::Hourglass: return QCursor(Qt::WaitCursor);
    case Pointer::Custom: return g_customCursor ? *g_customCursor : QCursor(Qt::PointingHandCursor);
    case Pointer::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}

// Single-line text boxes use this, with the text in the middle of the height. Label works out its
// own vertical position.
Qt::Alignment toQt(Align a) {
    switch (a) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Without a colour group, setColor changes the active, inactive and disabled groups together, so
// the colour stays when the window loses focus.
void setPaletteColour(QWidget& w, QPalette::ColorRole role, Colour c) {
    QPalette pal = w.palette();
    pal.setColor(role, toQColor(c));
    w.setPalette(pal);
}
}  // namespace

// Widgets given a custom pointer earlier keep their copy of the old cursor; the new one reaches
// those whose setMousePointer runs afterwards.
void setCustomCursor(const QCursor& c) {
    delete g_customCursor;
    g_customCursor = new QCursor(c);
}

// ---------------------------------------------------------------- Control

Control::Control(Screen& screen, QWidget* widget, QString name, int index)
    : screen_(screen), widget_(widget), name_(std::move(name)), index_(index) {
    // From here the widget's events pass through Screen::eventFilter first. Until adopt() has
    // listed the control, controlOf() finds nothing for the widget and its events go on to Qt
    // untouched.
    widget_->installEventFilter(&screen_);
}

// The control owns its widget although the widget also has a Qt parent. Deleting the widget takes
// it off the parent's list of children, so it is not deleted a second time.
Control::~Control() { delete widget_; }

// The four setters change one side of the rectangle kept in twips and go through setRect, so
// repeated moves gather no rounding error from pixels.
void Control::setLeft(int t) { setRect({t, rect_.top, rect_.width, rect_.height}); }
void Control::setTop(int t) { setRect({rect_.left, t, rect_.width, rect_.height}); }
void Control::setWidth(int t) { setRect({rect_.left, rect_.top, t, rect_.height}); }
void Control::setHeight(int t) { setRect({rect_.left, rect_.top, rect_.width, t}); }

// rect_ keeps the values as given, even a negative size, which the widget gets as 0. Each value is
// rounded by itself: left 20 and width 20 give 1 + 1 pixels, though a neighbour placed at 40
// starts at pixel 3.
void Control::setRect(Rect r) {
    rect_ = r;
    widget_->setGeometry(zoom::px(r.left), zoom::px(r.top), std::max(0, zoom::px(r.width)),
                         std::max(0, zoom::px(r.height)));
}

void Control::setVisible(bool v) {
    // The control's own flag is kept beside Qt's, since a Qt widget counts as not visible while
    // its window is still hidden.
    visible_ = v;
    widget_->setVisible(v);
}

void Control::setFont(const Font& f) {
    font_ = f;
    widget_->setFont(toQFont(f));
}

void Control::setMousePointer(Pointer p) { widget_->setCursor(cursorFor(p)); }

void Control::setFocus() {
    // Tests visible_ and not the widget's state, so a start control can be chosen before the
    // screen is shown; Qt then gives it the focus when the window becomes active.
    if (widget_->isEnabled() && visible_) widget_->setFocus(Qt::OtherFocusReason);
}

// The whole chain is laid again at each change, over the controls adopted so far. A control
// numbered before its adoption takes its place at the next call.
void Control::setTabIndex(int i) {
    tabIndex_ = i;
    screen_.applyTabOrder();
}

void Control::setAccessibleName(const QString& n) { widget_->setAccessibleName(n); }

void Control::setBackColour(Colour c) {
    // The field has to be stored first, because the coloursChanged overrides build the palette
    // from it.
    back_ = c;
    coloursChanged();
}

void Control::setForeColour(Colour c) {
    fore_ = c;
    coloursChanged();
}

// ---------------------------------------------------------------- Label

namespace {
// A QLabel has no click signal, so the release of the left button stands for one. Releasing
// outside the label cancels the click. The widget is still used after onClick returns, so a
// handler must not destroy its own control.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;
    Control* owner = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (owner && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && owner->onClick)
            owner->onClick();
        QLabel::mouseReleaseEvent(e);
    }
};
}  // namespace

Label::Label(Screen& s, QWidget* parent, QString name, int index, const LabelDesign& d)
    : Control(s, new LabelWidget(parent), std::move(name), index), transparent_(d.transparent) {
    // The cast holds because the initialiser above created the widget as a LabelWidget.
    static_cast<LabelWidget*>(&widget())->owner = this;
    label_ = static_cast<QLabel*>(&widget());
    label_->setTextFormat(Qt::PlainText);  // captions may carry text read from a disk: never rich text
    label_->setText(d.caption);
    // Centred captions (numbers, signs) also stand in the middle of their box: large glyphs of
    // today's fonts would otherwise sink to the bottom edge.
    const Qt::Alignment h = d.align == Align::Left ? Qt::AlignLeft : d.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignRight;
    label_->setAlignment(h | (d.align == Align::Centre ? Qt::AlignVCenter : Qt::AlignTop));
    label_->setWordWrap(d.wordWrap);
    if (d.border) label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Both fields are filled directly, so the palette is built once with the final pair of
    // colours.
    back_ = d.back;
    fore_ = d.fore;
    coloursChanged();
    setFont(d.font);
    setRect(d.rect);
    setVisible(d.visible);
}

QString Label::caption() const { return label_->text(); }
void Label::setCaption(const QString& c) { label_->setText(c); }

void Label::setTransparent(bool t) {
    transparent_ = t;
    coloursChanged();
}

// A transparent label leaves its background unfilled and shows its parent through it. The text
// colour goes into all three groups, so a disabled label does not turn to the palette's grey.
void Label::coloursChanged() {
    label_->setAutoFillBackground(!transparent_);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::Window, toQColor(back_));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, toQColor(fore_));
    label_->setPalette(pal);
}

// ---------------------------------------------------------------- Button

class ButtonWidget : public QAbstractButton {
public:
    ButtonWidget(QWidget* parent) : QAbstractButton(parent) {}
    Button* owner = nullptr;

    // Answers with the present size, so a call such as adjustSize leaves the size set by setRect
    // as it is.
    QSize sizeHint() const override { return size(); }

protected:
    // Painted from back to front: face, bevel, outline, picture, caption, focus frame. The picture
    // takes its room out of the inner rectangle before the caption is placed in what remains.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        const QColor face = toQColor(owner ? owner->backColour() : 0xE0E0E0);
        const bool sunken = isDown();
        p.fillRect(r, face);
        // A raised bevel, sunken while pressed.
        const QColor light = face.lighter(140), dark = face.darker(160);
        // 30 twips are 2 pixels at zoom 1 and 4 at zoom 1.8; a smaller zoom still leaves 2.
        const int b = std::max(2, zoom::px(30));
        p.setPen(Qt::NoPen);
        // Each polygon is an L of six points, one along the top and left edges, the other along
        // the bottom and right. Swapping their two colours turns the raised button into a pressed
        // one.
        p.setBrush(sunken ? dark : light);
        p.drawPolygon(QPolygon({r.topLeft(), r.topRight(), QPoint(r.right() - b, r.top() + b),
                                QPoint(r.left() + b, r.top() + b), QPoint(r.left() + b, r.bottom() - b), r.bottomLeft()}));
        p.setBrush(sunken ? light : dark);
        p.drawPolygon(QPolygon({r.bottomRight(), r.bottomLeft(), QPoint(r.left() + b, r.bottom() - b),
                                QPoint(r.right() - b, r.bottom() - b), QPoint(r.right() - b, r.top() + b), r.topRight()}));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle's size,
        // so without the -1 both would fall outside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));

        QRect inner = r.adjusted(b + 2, b + 2, -b - 2, -b - 2);
        if (sunken) inner.translate(1, 1);
        const QPixmap& picture = owner ? owner->picture() : QPixmap();
        if (!picture.isNull()) {
            // Picture above the caption, as a graphical button shows it.
            const bool captionless = text().trimmed().isEmpty();
            // The picture is a square of at most 480 twips, 32 pixels at zoom 1. With an inner
            // height of 40 and a caption it gets 40 * 3 / 5 = 24 pixels, leaving the rest to the
            // text; without a caption it gets 32.
            const int side = std::min({zoom::px(32 * 15), captionless ? inner.height() : inner.height() * 3 / 5, inner.width()});
            // At 4 pixels or less the picture is dropped and the caption keeps the whole inner
            // area.
            if (side > 4) {
                const QRect pic(inner.center().x() - side / 2, captionless ? inner.center().y() - side / 2 : inner.top(), side, side);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawPixmap(pic, picture);
                inner.setTop(pic.bottom() + 1);
            }
        }
        QPalette pal = palette();
        // The grey of a disabled button is chosen here and drawItemText is told the text is
        // enabled, so that the style adds no disabled effect of its own.
        pal.setColor(QPalette::ButtonText, isEnabled() ? QColor(Qt::black) : QColor(120, 120, 120));
        style()->drawItemText(&p, inner, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, pal, true, text(),
                              QPalette::ButtonText);
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(b + 1, b + 1, -b - 2, -b - 2));
        }
    }
};

Button::Button(Screen& s, QWidget* parent, QString name, int index, const ButtonDesign& d)
    : Control(s, new ButtonWidget(parent), std::move(name), index), cancel_(d.cancel) {
    auto* w = static_cast<ButtonWidget*>(&widget());
    w->owner = this;
    button_ = w;
    back_ = d.back;
    // A path that cannot be loaded gives a null pixmap, which paintEvent skips.
    if (!d.picture.isEmpty()) picture_ = QPixmap(d.picture);
    setCaption(d.caption);
    // Has to follow setCaption, which takes the accessible name from the caption and would
    // overwrite this one. A later setCaption with visible text does replace it.
    if (!d.accessibleName.isEmpty()) setAccessibleName(d.accessibleName);
    setEnabled(d.enabled);
    button_->setFocusPolicy(Qt::StrongFocus);
    setMousePointer(d.pointer);
    setFont(d.font);
    setRect(d.rect);
    setVisible(d.visible);
    // onClick is looked up at each click, so it can be assigned after construction. The button
    // itself is the context of the connection, which therefore ends with the widget.
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
        if (onClick) onClick();
    });
}

QString Button::caption() const { return button_->text(); }

void Button::setCaption(const QString& c) {
    button_->setText(c);
    // The accessibility layer reads the caption without its access-key marker.
    QString plain = c;
    // Removes each & that no other & follows: "&Avanti" becomes "Avanti", and "A && B" becomes "A
    // & B", as the button shows it.
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    // A blank caption leaves the accessible name alone, so a button with just a picture keeps the
    // name from its design.
    if (!plain.trimmed().isEmpty()) setAccessibleName(plain.simplified());
}

void Button::setPicture(const QPixmap& p) {
    picture_ = p;
    button_->update();
}

// Escape and Enter in handleKeyPress arrive here; click() then emits the same signal as the mouse.
// The visibility test matters because Qt's click() would also work on a hidden button.
void Button::press() {
    if (isEnabled() && isVisible()) button_->click();
}

// ---------------------------------------------------------------- TextBox

namespace {
// The kind of widget has to be settled before the Control base is constructed, which is why the
// choice stands in a function of its own.
QWidget* makeTextWidget(QWidget* parent, bool multiLine) {
    if (multiLine) return new QPlainTextEdit(parent);
    return new QLineEdit(parent);
}
}  // namespace

// A multi-line box sets plain_, a single-line one edit_, and the text methods choose by testing
// plain_. The first text goes in before the signal is connected, so it causes no onChange.
TextBox::TextBox(Screen& s, QWidget* parent, QString name, int index, const TextBoxDesign& d)
    : Control(s, makeTextWidget(parent, d.multiLine), std::move(name), index) {
    if (d.multiLine) {
        plain_ = static_cast<QPlainTextEdit*>(&widget());
        plain_->setPlainText(d.text);
        plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!d.border) plain_->setFrameStyle(QFrame::NoFrame);
        // textChanged also fires for text set by the program, so onChange runs after setText and
        // insertText too. A handler that changes the text is entered again.
        QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] {
            if (onChange) onChange();
        });
    } else {
        edit_ = static_cast<QLineEdit*>(&widget());
        edit_->setText(d.text);
        edit_->setAlignment(toQt(d.align));
        edit_->setFrame(d.border);
        // A first text longer than the limit is cut here. Zero or less means no limit of the
        // design's, and Qt's default stays.
        if (d.maxLength > 0) edit_->setMaxLength(d.maxLength);
        QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
            if (onChange) onChange();
        });
    }
    back_ = d.back;
    fore_ = d.fore;
    coloursChanged();
    setEnabled(d.enabled);
    setFont(d.font);
    setRect(d.rect);
    setVisible(d.visible);
}

QString TextBox::text() const { return plain_ ? plain_->toPlainText() : edit_->text(); }

void TextBox::setText(const QString& t) {
    if (plain_)
        plain_->setPlainText(t);
    else
        edit_->setText(t);
}

// Inserts at the cursor and replaces a selection, as typing would; handleKeyPress relies on this
// when a handler has changed the typed character.
void TextBox::insertText(const QString& t) {
    if (plain_)
        plain_->insertPlainText(t);
    else
        edit_->insert(t);
}

void TextBox::coloursChanged() {
    QWidget& w = widget();
    QPalette pal = w.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Text fields take their colours from Base and Text, where a label uses Window and
        // WindowText. Setting the disabled group too keeps the design's colours in a locked box.
        pal.setColor(group, QPalette::Base, toQColor(back_));
        pal.setColor(group, QPalette::Text, toQColor(fore_));
    }
    w.setPalette(pal);
}

// ---------------------------------------------------------------- Image

namespace {
class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    Image* owner = nullptr;

private:
    // The last scaled copy and the key of the picture it came from. The copy serves until the
    // picture or the wanted size changes.
    QPixmap scaled_;
    qint64 scaledKey_ = 0;

public:
protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner) return;
        QPainter p(this);
        const QPixmap& pic = owner->picture();
        if (!pic.isNull()) {
            // Scaled once per picture and size: repaints (a drag passing over) stay cheap.
            const QSize target = owner->stretch() ? size() : pic.size() * zoom::value();
            // cacheKey changes with a pixmap's contents, so a new picture of the same size is
            // noticed. Unstretched, a 40 x 30 picture at zoom 1.8 is scaled to 72 x 54; stretched,
            // it fills the widget whatever its proportions.
            if (scaledKey_ != pic.cacheKey() || scaled_.size() != target) {
                scaled_ = pic.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaledKey_ = pic.cacheKey();
            }
            p.drawPixmap(0, 0, scaled_);
        }
        if (owner->border()) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    // The click follows the same rule as a label's, and here too the handler must leave this
    // control alive.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (owner && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && owner->onClick)
            owner->onClick();
        QWidget::mouseReleaseEvent(e);
    }
};
}  // namespace

Image::Image(Screen& s, QWidget* parent, QString name, int index, const ImageDesign& d)
    : Control(s, new ImageWidget(parent), std::move(name), index), stretch_(d.stretch), border_(d.border) {
    static_cast<ImageWidget*>(&widget())->owner = this;
    if (!d.picture.isEmpty()) picture_ = QPixmap(d.picture);
    if (!d.accessibleName.isEmpty()) setAccessibleName(d.accessibleName);
    setMousePointer(d.pointer);
    setEnabled(d.enabled);
    setRect(d.rect);
    setVisible(d.visible);
}

void Image::setPicture(const QPixmap& p) {
    picture_ = p;
    widget().update();
}

// ---------------------------------------------------------------- Shape

namespace {
class ShapeWidget : public QWidget {
public:
    using QWidget::QWidget;
    Shape* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, owner->kind() != ShapeKind::Rectangle);
        p.setPen(QPen(toQColor(owner->borderColour()), 1));
        p.setBrush(owner->filled() ? QBrush(toQColor(owner->backColour())) : Qt::NoBrush);
        // The half-pixel inset puts the centre of the one-pixel pen inside the widget, so the
        // outline is not cut at the edges.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (owner->kind()) {
        case ShapeKind::Rectangle: p.drawRect(r); break;
        // The corner radii follow each side: 160 x 80 gives 20 across and 10 down.
        case ShapeKind::RoundedRectangle: p.drawRoundedRect(r, r.width() / 8, r.height() / 8); break;
        case ShapeKind::Oval: p.drawEllipse(r); break;
        case ShapeKind::Circle: {
            // The shorter side is the diameter and the circle stands in the middle: a box of 200 x
            // 120 holds a circle of 120.
            const double side = std::min(r.width(), r.height());
            p.drawEllipse(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
            break;
        }
        }
    }
};
}  // namespace

Shape::Shape(Screen& s, QWidget* parent, QString name, int index, const ShapeDesign& d)
    : Control(s, new ShapeWidget(parent), std::move(name), index), kind_(d.kind), filled_(d.filled), border_(d.border) {
    static_cast<ShapeWidget*>(&widget())->owner = this;
    // Clicks go to whatever lies below the shape. Qt's childAt passes over such widgets as well,
    // so a shape lying on a drop target does not hide it from dropTargetAt.
    widget().setAttribute(Qt::WA_TransparentForMouseEvents);
    back_ = d.fill;
    setRect(d.rect);
    setVisible(d.visible);
}

// ---------------------------------------------------------------- Line

namespace {
class LineWidget : public QWidget {
public:
    using QWidget::QWidget;
    Line* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner) return;
        const LineDesign& d = owner->design();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(toQColor(d.colour), std::max(1.0, d.widthPx * zoom::value())));
        // The end points are taken relative to the widget's corner, which keeps the slope. From
        // (300, 900) to (900, 300) the corner is (300, 300), and the line runs from (0, 40) to
        // (40, 0) in pixels at zoom 1.
        const int l = std::min(d.x1, d.x2), t = std::min(d.y1, d.y2);
        p.drawLine(zoom::px(d.x1 - l), zoom::px(d.y1 - t), zoom::px(d.x2 - l), zoom::px(d.y2 - t));
    }
};
}  // namespace

Line::Line(Screen& s, QWidget* parent, QString name, int index, const LineDesign& d)
    : Control(s, new LineWidget(parent), std::move(name), index), d_(d) {
    static_cast<LineWidget*>(&widget())->owner = this;
    widget().setAttribute(Qt::WA_TransparentForMouseEvents);
    const int l = std::min(d.x1, d.x2), t = std::min(d.y1, d.y2);
    // A horizontal or vertical line has no extent in one direction; the extra 30 twips, 2 pixels
    // at zoom 1, give its widget room to draw in.
    setRect({l, t, std::abs(d.x2 - d.x1) + 30, std::abs(d.y2 - d.y1) + 30});
}

// ---------------------------------------------------------------- PictureBox

namespace {
class PictureBoxWidget : public QWidget {
public:
    using QWidget::QWidget;
    PictureBox* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner) return;
        QPainter p(this);
        p.fillRect(rect(), toQColor(owner->backColour()));
        const QPixmap& pic = owner->picture();
        if (!pic.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRect inner = rect().adjusted(2, 2, -2, -2);
            // The proportions are kept: a 200 x 100 picture in an inner area of 96 x 96 becomes 96
            // x 48, centred with a band of background above and below.
            const QPixmap scaled = pic.scaled(inner.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawPixmap(inner.center() - QPoint(scaled.width() / 2, scaled.height() / 2), scaled);
        }
        if (owner->border()) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (owner && e->button() == Qt::LeftButton && owner->onClick) owner->onClick();
        QWidget::mouseReleaseEvent(e);
    }
};
}  // namespace

PictureBox::PictureBox(Screen& s, QWidget* parent, QString name, int index, const PictureBoxDesign& d)
    : Control(s, new PictureBoxWidget(parent), std::move(name), index), border_(d.border) {
    static_cast<PictureBoxWidget*>(&widget())->owner = this;
    back_ = d.back;
    if (!d.picture.isEmpty()) picture_ = QPixmap(d.picture);
    if (!d.accessibleName.isEmpty()) setAccessibleName(d.accessibleName);
    setRect(d.rect);
}

void PictureBox::setPicture(const QPixmap& p) {
    picture_ = p;
    widget().update();
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Screen& s, QWidget* parent, QString name, int index, const OptionDesign& d)
    : Control(s, new QRadioButton(parent), std::move(name), index) {
    // Qt lets one radio button be checked among those with the same parent, so the parent passed
    // in decides which options form a group.
    radio_ = static_cast<QRadioButton*>(&widget());
    radio_->setText(d.caption);
    radio_->setChecked(d.value);
    radio_->setAutoFillBackground(true);
    back_ = d.back;
    coloursChanged();
    setFont(d.font);
    setRect(d.rect);
    // clicked comes from the user's click and not from setChecked or from losing the mark to a
    // neighbour, so onClick runs for the option that was chosen.
    QObject::connect(radio_, &QAbstractButton::clicked, radio_, [this] {
        if (onClick) onClick();
    });
}

bool OptionButton::value() const { return radio_->isChecked(); }

void OptionButton::setValue(bool v) {
    const bool was = radio_->isChecked();
    // setChecked emits no clicked signal, so the call below makes it for a change from off to on;
    // setting an option that is already on stays silent. Qt refuses to uncheck the checked option
    // of a group: to clear it, set another one.
    radio_->setChecked(v);
    if (v && !was && onClick) onClick();
}

void OptionButton::coloursChanged() { setPaletteColour(*radio_, QPalette::Window, back_); }

// ---------------------------------------------------------------- MenuCommand

MenuCommand::MenuCommand(QAction* action, QString name) : action_(action), name_(std::move(name)) {
    // The signal comes both from the user's choice in the menu and from trigger() below, so the
    // two share one handler.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (onClick) onClick();
    });
}
QString MenuCommand::caption() const { return action_->text(); }
void MenuCommand::setCaption(const QString& c) { action_->setText(c); }
bool MenuCommand::isVisible() const { return action_->isVisible(); }
void MenuCommand::setVisible(bool v) { action_->setVisible(v); }
bool MenuCommand::isEnabled() const { return action_->isEnabled(); }
void MenuCommand::setEnabled(bool e) { action_->setEnabled(e); }
void MenuCommand::trigger() {
    if (action_->isEnabled() && action_->isVisible()) action_->trigger();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(int intervalMs, bool enabled) : enabled_(false), interval_(intervalMs) {
    timer_.setInterval(intervalMs);
    // The timer is its own context, so the connection ends with it and tick() is not called on a
    // destroyed object.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
    setEnabled(enabled);
}

void Timer::setEnabled(bool e) {
    enabled_ = e;
    // Qt would fire a timer of 0 milliseconds at each turn of the event loop, so an interval of
    // zero or less does not run. enabled_ stays true, and a later setInterval with a positive
    // value starts it.
    if (e && interval_ > 0)
        timer_.start();
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms);
    // Starts a running timer again, so the new interval is counted in full from this call.
    setEnabled(enabled_);
}

void Timer::tick() {
    if (enabled_ && onTimer) onTimer();
}

// ---------------------------------------------------------------- Screen

namespace {
// The dashed outline that follows the pointer while a control is dragged.
class DragOutline : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(Qt::black, std::max(2, zoom::px(30)), Qt::DashLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};
}  // namespace

Screen::Screen(QString name, Colour background) : QWidget(nullptr), name_(std::move(name)), background_(background) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Contalino"));
    setObjectName(name_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The design area has the reference size at the program's zoom and stands centred
    // across the screen; the space beside it shows the screen's background.
    area_ = new QWidget(this);
    // The stretch factor gives the area all the height that a menu bar leaves over.
    layout->addWidget(area_, 1);
    client_ = new QWidget(area_);
    client_->setObjectName(QStringLiteral("client"));
    client_->resize(zoom::px(12000), zoom::px(9000));
    // The area's resize events reach eventFilter, which centres the client in it.
    area_->installEventFilter(this);
    setAutoFillBackground(true);
    setBackground(background);
}

// dragSource_ points at one of the controls, so it is cleared before they are destroyed.
Screen::~Screen() {
    // Controls go first, in reverse order of creation, so that no widget outlives its control.
    dragSource_ = nullptr;
    while (!controls_.empty()) controls_.pop_back();
}

// Takes ownership. The order of adoption counts later: it settles equal tab indexes, which of two
// controls with the same name and index is found, and which cancel button answers Escape.
void Screen::adopt(std::unique_ptr<Control> c) { controls_.push_back(std::move(c)); }

// Name and index together identify a control, so several may share a name. Null when none matches.
Control* Screen::control(const QString& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

// Matches the control's own widget and not a child inside it; callers that need an enclosing
// control climb the parents themselves.
Control* Screen::controlOf(const QWidget* w) const {
    for (const auto& c : controls_)
        if (&c->widget() == w) return c.get();
    return nullptr;
}

MenuCommand& Screen::addMenu(QString name, const QString& caption, MenuCommand* parent) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window on platforms that would move it to a common bar of the
        // desktop.
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, menuBar_);
        QFont f = menuBar_->font();
        f.setPixelSize(std::max(12, int(std::lround(12 * zoom::value()))));
        menuBar_->setFont(f);
    }
    QAction* action = nullptr;
    if (parent) {
        // The parent command becomes a submenu.
        QMenu* sub = nullptr;
        // The parent is recognised by its present caption among the entries of the bar, so
        // captions there must differ, and submenus go one level deep.
        for (QAction* a : menuBar_->actions())
            if (a->text() == parent->caption() && a->menu()) sub = a->menu();
        if (!sub) {
            for (QAction* a : menuBar_->actions())
                if (a->text() == parent->caption()) {
                    sub = new QMenu(parent->caption(), menuBar_);
                    a->setMenu(sub);
                }
        }
        // The first child turns the parent's entry into a submenu; later children find that menu
        // in the loop above and join it.
        action = sub ? sub->addAction(caption) : menuBar_->addAction(caption);
    } else {
        action = menuBar_->addAction(caption);
    }
    // Commands are held by pointer, so the reference returned stays valid when more are added. The
    // same holds for timers.
    menus_.push_back(std::make_unique<MenuCommand>(action, std::move(name)));
    return *menus_.back();
}

MenuCommand* Screen::menu(const QString& name) const {
    for (const auto& m : menus_)
        if (m->name() == name) return m.get();
    return nullptr;
}

Timer& Screen::addTimer(int intervalMs, bool enabled) {
    timers_.push_back(std::make_unique<Timer>(intervalMs, enabled));
    return *timers_.back();
}

void Screen::setBackground(Colour c) {
    background_ = c;
    setPaletteColour(*this, QPalette::Window, c);
}

void Screen::setMousePointer(Pointer p) {
    pointer_ = p;
    // Child widgets without a cursor of their own show this one; buttons and images set theirs
    // when built and keep it.
    setCursor(cursorFor(p));
}

void Screen::showFullScreenOnPrimary() {
    // Full screen covers the monitor the window is on, so the window is moved to the primary one
    // first.
    if (QScreen* primary = QGuiApplication::primaryScreen()) setGeometry(primary->geometry());
    showFullScreen();
}

// Negative indexes stay out of the chain, and equal ones keep the order of adoption: controls with
// 2, 0, -1, 0 are visited as second, fourth, first.
void Screen::applyTabOrder() {
    std::vector<Control*> ordered;
    for (const auto& c : controls_)
        if (c->tabIndex() >= 0) ordered.push_back(c.get());
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->tabIndex() < b->tabIndex(); });
    // Each call places one widget right after its predecessor, so the pairs must be linked from
    // front to back. With fewer than two controls nothing is done.
    for (std::size_t i = 1; i < ordered.size(); ++i) QWidget::setTabOrder(&ordered[i - 1]->widget(), &ordered[i]->widget());
}

// -- keys

int keyCodeOf(const QKeyEvent& e) {
    // The results are Windows virtual-key codes. Letters and digits have the same values in Qt, so
    // they pass unchanged.
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    // The number pad has codes of its own: 5 in the top row gives 53, on the pad 101. F3, below,
    // gives 114.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return (e.modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    // Other keys with a code below 256 keep Qt's value; special keys not listed above give 0.
    return k < 256 ? k : 0;
}

namespace {
// Windows-1252 code points 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

// The typed character as a Windows-1252 code, or 0 when the key types none. Tab counts as none, so
// it reaches no onKeyPress handler and is left to move the focus.
int keyAsciiOf(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
    }
    const QString t = e.text();
    // Arrows, modifiers and the like carry no text, and more than one UTF-16 unit cannot be a
    // single code.
    if (t.size() != 1) return 0;
    const char16_t u = t.at(0).unicode();
    // Outside 0x80..0x9F the code page equals Unicode: "à" gives 224. The table covers that gap,
    // so "€" gives 128, and a character in neither gives 0.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u) return 0x80 + i;
    return 0;
}

// The inverse of keyAsciiOf for character codes: 146 is entry 18 of the table, the right single
// quotation mark. Above 255 the low byte counts.
QChar charOfAscii(int ascii) {
    if (ascii >= 0x80 && ascii <= 0x9F) return QChar(kCp1252High[ascii - 0x80]);
    return QChar(char16_t(ascii & 0xFF));
}

namespace {
// Bits 1, 2 and 4 for Shift, Ctrl and Alt; handleKeyPress tests the last two together as 6.
int shiftOf(const QKeyEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= 1;
    if (e.modifiers() & Qt::ControlModifier) s |= 2;
    if (e.modifiers() & Qt::AltModifier) s |= 4;
    return s;
}
}  // namespace

// True means the key is used up and Qt must not see it. The screen's preview runs before the
// control's handler, first for the key and then for the character, and Escape and Enter act after
// both. The target is used again after the handlers, so they must not destroy it.
bool Screen::handleKeyPress(Control* target, QKeyEvent* e) {
    int code = keyCodeOf(*e);
    const int shift = shiftOf(*e);
    if (keyPreview && onKeyDown) onKeyDown(code, shift);
    if (target && target->onKeyDown) target->onKeyDown(code, shift);

    // With Ctrl or Alt held there is no character to offer, so shortcuts such as Ctrl+C skip
    // onKeyPress and go on to the widget.
    int ascii = (shift & 6) ? 0 : keyAsciiOf(*e);
    if (ascii != 0) {
        const int typed = ascii;
        if (keyPreview && onKeyPress) onKeyPress(ascii);
        // A handler can change the character or set it to 0. A 0 from the preview discards the key
        // before the control's handler is asked.
        if (ascii != 0 && target && target->onKeyPress) target->onKeyPress(ascii);
        if (ascii == 0) return true;  // the character was discarded
        if (ascii != typed) {
            // The event still carries the old character, so the new one is inserted by hand and
            // the event is stopped: "." (46) turned into "," (44) types a comma. A replacement
            // below 32 inserts nothing, and the typed character is still dropped.
            if (auto* box = dynamic_cast<TextBox*>(target)) {
                if (ascii >= 32) box->insertText(QString(charOfAscii(ascii)));
                return true;
            }
        }
    }
    // The first cancel button adopted takes the key, even when it is disabled or hidden and
    // press() does nothing. A handler that sets the character 27 to 0 keeps Escape from getting
    // here.
    if (e->key() == Qt::Key_Escape) {
        for (const auto& c : controls_)
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isCancel()) {
                b->press();
                return true;
            }
    }
    if (auto* b = dynamic_cast<Button*>(target)) {
        // A Qt push button answers Space by itself; Enter on the focused button is added here.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            b->press();
            return true;
        }
    }
    return false;
}

bool Screen::handleKeyRelease(Control* target, QKeyEvent* e) {
    int code = keyCodeOf(*e);
    const int shift = shiftOf(*e);
    if (keyPreview && onKeyUp) onKeyUp(code, shift);
    if (target && target->onKeyUp) target->onKeyUp(code, shift);
    // Both callers ignore the result; eventFilter decides by itself whether a release goes
    // further.
    return false;
}

// The address alone would not identify the event, as a later one may occupy the same memory, so
// the timestamp is compared too. Without a focused control the key is handled here with no target,
// and the preview handlers and Escape still work.
void Screen::keyPressEvent(QKeyEvent* e) {
    // A key that a control saw first and let through reaches the screen again: handle it once.
    if (e == keySeenByControl_ && e->timestamp() == keySeenStamp_) return QWidget::keyPressEvent(e);
    if (!handleKeyPress(nullptr, e)) QWidget::keyPressEvent(e);
}

void Screen::keyReleaseEvent(QKeyEvent* e) {
    handleKeyRelease(nullptr, e);
    QWidget::keyReleaseEvent(e);
}

void Screen::closeEvent(QCloseEvent* e) {
    // Screens close only through the program's own commands; a window manager's close (Alt+F4)
    // would otherwise leave the program running with no screen at all.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// -- event filter: keys of the controls and automatic drag

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) {
        // The client keeps the design's width and grows with a taller area. At zoom 1.8 in an area
        // 1920 wide it is 1440 wide and starts at 240; in a narrower area it starts at 0, so its
        // left edge stays in sight.
        client_->resize(zoom::px(12000), std::max(area_->height(), zoom::px(9000)));
        client_->move(std::max(0, (area_->width() - client_->width()) / 2), 0);
        return false;
    }
    Control* c = watched->isWidgetType() ? controlOf(static_cast<QWidget*>(watched)) : nullptr;
    if (!c) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Noted before handling, so that keyPressEvent recognises the event if the widget lets it
        // through to the screen.
        keySeenByControl_ = ke;
        keySeenStamp_ = ke->timestamp();
        if (handleKeyPress(c, ke)) return true;
        // These need Qt's own handling: typing in text boxes, arrows within an option group, Tab
        // for the focus, Space to press a button. Anything else is stopped, or a button would move
        // the focus with the arrow keys.
        if (dynamic_cast<TextBox*>(c) || dynamic_cast<OptionButton*>(c) || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab ||
            ke->key() == Qt::Key_Space)
            return false;
        return true;  // nothing else of a button or an image wants the key
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        handleKeyRelease(c, ke);
        // Space has to pass because a Qt button completes its click when the key is released.
        return !dynamic_cast<TextBox*>(c) && ke->key() != Qt::Key_Space;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The second test lets a drag finish even if automatic dragging is switched off halfway.
        // handleDragMouse takes all these events, so a draggable control gets no clicks from the
        // mouse.
        if (c->dragAutomatic() || dragSource_ == c) return handleDragMouse(*c, event);
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Screen::handleDragMouse(Control& c, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint global = me->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (me->button() != Qt::LeftButton || !c.isEnabled()) return true;
        dragSource_ = &c;
        // Where in the control it was grabbed. Grabbed at (10, 5), with the pointer at (300, 200)
        // of the client, the outline stands at (290, 195).
        dragOffset_ = c.widget().mapFromGlobal(global);
        if (!outline_) {
            outline_ = new DragOutline(client_);
            outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // The outline starts exactly over the control, which itself does not move during the drag;
        // what a drop means is left to the target's handler.
        outline_->setGeometry(QRect(c.widget().mapTo(client_, QPoint(0, 0)), c.widget().size()));
        outline_->show();
        outline_->raise();
        return true;
    case QEvent::MouseMove:
        if (dragSource_ == &c && outline_) outline_->move(client_->mapFromGlobal(global) - dragOffset_);
        return true;
    case QEvent::MouseButtonRelease: {
        // A release without a drag of this control, such as that of the right button, is swallowed
        // without effect.
        if (dragSource_ != &c) return true;
        // Cleared before the target's handler runs, so the handler finds no drag in progress.
        dragSource_ = nullptr;
        if (outline_) outline_->hide();
        Control* target = dropTargetAt(global);
        if (target && target->onDragDrop) {
            const QPoint local = target->widget().mapFromGlobal(global);
            // Back from pixels to twips of the target, the reverse of zoom::px: 36 pixels at zoom
            // 1.8 are 300 twips.
            target->onDragDrop(c, int(local.x() * 15 / zoom::value()), int(local.y() * 15 / zoom::value()));
        }
        return true;
    }
    default: break;
    }
    return true;
}

// Starts from the innermost widget at the point and climbs its parents, so a drop on a label
// inside a picture box reaches the box if the label takes no drops. Controls that are merely
// covered by another are not tried. A disabled control with a drop handler ends the search with
// null, and so does a point outside the client.
Control* Screen::dropTargetAt(const QPoint& globalPos) const {
    QWidget* w = client_->childAt(client_->mapFromGlobal(globalPos));
    while (w && w != client_) {
        if (w != outline_) {
            if (Control* c = controlOf(w)) {
                if (c->onDragDrop) return c->isEnabled() ? c : nullptr;
            }
        }
        w = w->parentWidget();
    }
    return nullptr;
}

}  // namespace contalino
