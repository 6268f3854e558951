#include "platform/controls.h"

#include "platform/screen.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace contalino {

namespace {
Qt::Alignment toQt(Align a) {
    switch (a) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Screen& screen, QWidget* widget, QString name, int index)
    : screen_(screen), widget_(widget), name_(std::move(name)), index_(index) {
    // The screen sees each event of this widget before the widget does and can consume it.
    widget_->installEventFilter(&screen_);
}

// Deleting a child widget also takes it out of its Qt parent, so the parent does not delete it a
// second time.
Control::~Control() { delete widget_; }

// The single-edge setters take the other three values from rect_, not from the widget, so rounding
// to pixels never builds up over repeated moves.
void Control::setLeft(int t) { setRect({t, rect_.top, rect_.width, rect_.height}); }
void Control::setTop(int t) { setRect({rect_.left, t, rect_.width, rect_.height}); }
void Control::setWidth(int t) { setRect({rect_.left, rect_.top, t, rect_.height}); }
void Control::setHeight(int t) { setRect({rect_.left, rect_.top, rect_.width, t}); }

void Control::setRect(Rect r) {
    rect_ = r;
    const bool inDesignArea = widget_->parentWidget() == &screen_.client();
    widget_->setGeometry(screen_.placeOf(r, inDesignArea));
    if (inDesignArea) screen_.controlMoved();
}

void Control::zoomChanged() {
    if (hasFont_) setFont(font_);
    setRect(rect_);
    widget_->update();
}

void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
    if (v && widget_->parentWidget() == &screen_.client()) screen_.controlMoved();
}

void Control::setFont(const Font& f) {
    font_ = f;
    hasFont_ = true;
    widget_->setFont(toQFont(f));
}

void Control::setMousePointer(Pointer p) { widget_->setCursor(cursorFor(p)); }

void Control::setFocus() {
    // Testing visible_ lets a screen choose its focus before its window is shown. A disabled or
    // hidden control ignores the call.
    if (widget_->isEnabled() && visible_) widget_->setFocus(Qt::OtherFocusReason);
}

void Control::setTabIndex(int i) {
    tabIndex_ = i;
    screen_.applyTabOrder();
}

void Control::setAccessibleName(const QString& n) {
    accessibleName_ = n;
    applyAccessibleName();
}

void Control::captionChanged(const QString& spoken) {
    // Line breaks and runs of blanks become single blanks, so a caption laid out over two lines is
    // read as one phrase.
    spokenCaption_ = spoken.simplified();
    applyAccessibleName();
}

// Joins the fixed name and the current caption: "Totale" with caption "12" gives "Totale: 12". If
// either is empty, the other stands alone without the colon.
void Control::applyAccessibleName() {
    if (accessibleName_.isEmpty())
        widget_->setAccessibleName(spokenCaption_);
    else if (spokenCaption_.isEmpty())
        widget_->setAccessibleName(accessibleName_);
    else
        widget_->setAccessibleName(accessibleName_ + QStringLiteral(": ") + spokenCaption_);
}

void Control::setBackColour(Colour c) {
    back_ = c;
    coloursChanged();
}

void Control::setForeColour(Colour c) {
    fore_ = c;
    coloursChanged();
}

// ---------------------------------------------------------------- Label

Label::Label(Screen& s, QWidget* parent, QString name, int index, const LabelDesign& d)
    : Control(s, new QLabel(parent), std::move(name), index), label_(static_cast<QLabel*>(&widget())), transparent_(d.transparent),
      fitsCaption_(d.fitsCaption) {
    label_->setTextFormat(Qt::PlainText);  // captions may carry text read from a disk: never rich text
    label_->setText(d.caption);
    captionChanged(d.caption);
    // Centred captions (numbers, signs) also stand in the middle of their box: large glyphs of
    // today's fonts would otherwise sink to the bottom edge.
    const Qt::Alignment h = d.align == Align::Left ? Qt::AlignLeft : d.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignRight;
    // A caption on one line stands in the middle of its box too: a framed label indents its
    // text from the top edge it is aligned to, which cut the descenders of a one-line box.
    label_->setAlignment(h | (d.align == Align::Centre || !d.wordWrap ? Qt::AlignVCenter : Qt::AlignTop));
    label_->setWordWrap(d.wordWrap);
    if (d.border) label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    back_ = d.back;
    fore_ = d.fore;
    coloursChanged();
    setFont(d.font);
    setRect(d.rect);
    setVisible(d.visible);
    fitCaption();
}

QString Label::caption() const { return label_->text(); }
void Label::setCaption(const QString& c) {
    label_->setText(c);
    captionChanged(c);
    fitCaption();
}

void Label::zoomChanged() {
    Control::zoomChanged();
    fitCaption();
}

void Label::fitCaption() {
    if (!fitsCaption_) return;
    QFont f = toQFont(font());
    label_->setFont(f);
    const int room = label_->contentsRect().width();
    auto widest = [&] {
        const QFontMetrics fm(f);
        int w = 0;
        for (const QString& line : label_->text().split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    while (f.pixelSize() > 6 && widest() > room) f.setPixelSize(f.pixelSize() - 1);
    label_->setFont(f);
}

// Hides the marker and what follows it by masking the widget, while caption() still returns the
// whole text. With "3+4=7" and marker "=", only the width of "3+4" stays visible. A marker that is
// not found shows everything. The mask is measured from the present text, font and height, so a
// change to these needs another call.
void Label::showCaptionUpTo(const QString& marker) {
    const qsizetype at = label_->text().indexOf(marker);
    if (at < 0) {
        label_->clearMask();
        return;
    }
    // Where the marker's first letter is drawn in a left-aligned caption.
    const QFontMetrics fm(label_->font());
    // Repeats QLabel's own default indent: half the width of an "x" when the label has a frame,
    // otherwise none.
    const int indent = label_->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int x = label_->contentsRect().left() + indent + fm.horizontalAdvance(label_->text().left(at));
    // The mask is at least one pixel wide, because Qt treats an empty region as no mask and would
    // show the whole caption.
    label_->setMask(QRegion(0, 0, std::max(1, x), label_->height()));
}

void Label::setTransparent(bool t) {
    transparent_ = t;
    coloursChanged();
}

void Label::coloursChanged() {
    // A transparent label leaves its background unpainted, but back_ stays in the palette and
    // shows again once transparency is turned off.
    label_->setAutoFillBackground(!transparent_);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::Window, toQColor(back_));
    // The same text colour goes into all three groups, so a disabled or inactive label is not
    // greyed.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, toQColor(fore_));
    label_->setPalette(pal);
}

// ---------------------------------------------------------------- TextBox

namespace {
// The constructor casts the result according to the same multiLine flag, so the two choices must
// stay in step.
QWidget* makeTextWidget(QWidget* parent, bool multiLine) {
    if (multiLine) return new QPlainTextEdit(parent);
    return new QLineEdit(parent);
}
}  // namespace

TextBox::TextBox(Screen& s, QWidget* parent, QString name, int index, const TextBoxDesign& d)
    : Control(s, makeTextWidget(parent, d.multiLine), std::move(name), index) {
    // Sets either plain_ or edit_; the other methods test plain_ to learn which widget they have.
    if (d.multiLine) {
        plain_ = static_cast<QPlainTextEdit*>(&widget());
        plain_->setPlainText(d.text);
        plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!d.border) plain_->setFrameStyle(QFrame::NoFrame);
        QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] {
            if (onChange) onChange();
        });
    } else {
        edit_ = static_cast<QLineEdit*>(&widget());
        edit_->setText(d.text);
        edit_->setAlignment(toQt(d.align));
        edit_->setFrame(d.border);
        // Qt cuts text already present to the new limit: with 3, "1234" becomes "123". Zero or
        // less keeps Qt's default limit.
        if (d.maxLength > 0) edit_->setMaxLength(d.maxLength);
        // textChanged also reports text set by the program, so setText and insertText can reach
        // onChange as typing does.
        QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
            if (onChange) onChange();
        });
    }
    // Text enters only as typed keys, each through the screen's key handlers: no input method,
    // no dragged text, no context menu (its Paste), no locked box that edits.
    QWidget& w = widget();
    w.setAttribute(Qt::WA_InputMethodEnabled, false);
    w.setAcceptDrops(false);
    w.setContextMenuPolicy(Qt::NoContextMenu);
    locked_ = d.locked;
    if (locked_) {
        if (plain_) {
            plain_->setReadOnly(true);
            // Must follow setReadOnly, which sets interaction flags of its own that still allow
            // selecting with the mouse.
            plain_->setTextInteractionFlags(Qt::NoTextInteraction);
        } else {
            edit_->setReadOnly(true);
        }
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

// Works on a locked box too: the lock stops typing and insertText, not the program's own text.
void TextBox::setText(const QString& t) {
    if (plain_)
        plain_->setPlainText(t);
    else
        edit_->setText(t);
}

void TextBox::insertText(const QString& t) {
    // Qt's read-only state stops only the user, so inserting from code needs this test. Otherwise
    // the text goes in at the cursor and replaces a selection.
    if (locked_) return;
    if (plain_)
        plain_->insertPlainText(t);
    else
        edit_->insert(t);
}

void TextBox::coloursChanged() {
    // Text widgets paint with the Base and Text roles, not Window and WindowText as a label does.
    QWidget& w = widget();
    QPalette pal = w.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, toQColor(back_));
        pal.setColor(group, QPalette::Text, toQColor(fore_));
    }
    w.setPalette(pal);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Screen& s, QWidget* parent, QString name, int index, const OptionDesign& d)
    : Control(s, new QRadioButton(parent), std::move(name), index) {
    radio_ = static_cast<QRadioButton*>(&widget());
    radio_->setText(d.caption);
    radio_->setChecked(d.value);
    // Without this the button would not paint back_ behind its caption.
    radio_->setAutoFillBackground(true);
    back_ = d.back;
    coloursChanged();
    setFont(d.font);
    setRect(d.rect);
    // clicked comes from a press, even on a button already chosen, but not from setChecked;
    // setValue therefore calls onClick itself.
    QObject::connect(radio_, &QAbstractButton::clicked, radio_, [this] {
        if (onClick) onClick();
    });
}

bool OptionButton::value() const { return radio_->isChecked(); }

void OptionButton::setValue(bool v) {
    const bool was = radio_->isChecked();
    radio_->setChecked(v);
    // Only a change from off to on counts as a click: setting true twice calls onClick once, and
    // setting false never does.
    if (v && !was && onClick) onClick();
}

void OptionButton::coloursChanged() {
    QPalette pal = radio_->palette();
    pal.setColor(QPalette::Window, toQColor(back_));
    radio_->setPalette(pal);
}

// ---------------------------------------------------------------- GroupBox

GroupBox::GroupBox(Screen& s, QWidget* parent, QString name, int index, const GroupBoxDesign& d)
    : Control(s, new QGroupBox(d.caption, parent), std::move(name), index) {
    widget().setAutoFillBackground(true);
    back_ = d.back;
    coloursChanged();
    setFont(d.font);
    setRect(d.rect);
    setVisible(d.visible);
}

// The cast holds because the constructor made this widget as a QGroupBox.
QString GroupBox::caption() const { return static_cast<const QGroupBox&>(widget()).title(); }

void GroupBox::coloursChanged() {
    QPalette pal = widget().palette();
    pal.setColor(QPalette::Window, toQColor(back_));
    widget().setPalette(pal);
}

// ---------------------------------------------------------------- MenuCommand

MenuCommand::MenuCommand(QAction* action, QString name) : action_(action), name_(std::move(name)) {
    // The lambda keeps this object's address, so a MenuCommand must stay in place while its action
    // can fire.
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
    // A call from code obeys the menu's conditions: a hidden or disabled command does nothing.
    if (action_->isEnabled() && action_->isVisible()) action_->trigger();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(int intervalMs, bool enabled) : enabled_(false), interval_(intervalMs) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
    // Comes after the interval and the connection are set, since it may start the timer at once.
    setEnabled(enabled);
}

void Timer::setEnabled(bool e) {
    enabled_ = e;
    // An interval of zero or less means no ticks, whereas a QTimer at zero would fire on each pass
    // of the event loop. enabled_ stays true, so a later setInterval(500) starts it.
    if (e && interval_ > 0)
        timer_.start();
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms);
    // Starts or stops the timer to suit the new interval; a running one begins its wait afresh.
    setEnabled(enabled_);
}

void Timer::tick() {
    // enabled_ is tested again so that a tick handled after the timer was turned off calls
    // nothing.
    if (enabled_ && onTimer) onTimer();
}

}  // namespace contalino
