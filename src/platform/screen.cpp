#include "platform/screen.h"

#include "platform/keys.h"

#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace contalino {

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

namespace {
bool g_fitsContent = false;

Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const int l = std::min(a.left, b.left), t = std::min(a.top, b.top);
    return {l, t, std::max(a.left + a.width, b.left + b.width) - l, std::max(a.top + a.height, b.top + b.height) - t};
}

bool whollyInDesignArea(const Rect& r) { return r.left >= 0 && r.top >= 0 && r.left + r.width <= 12000 && r.top + r.height <= 9000; }

// The part of a place inside the design area; empty when none is.
Rect insideDesignArea(const Rect& r) {
    const int l = std::max(0, r.left), t = std::max(0, r.top);
    const int right = std::min(12000, r.left + r.width), bottom = std::min(9000, r.top + r.height);
    if (right <= l || bottom <= t) return {};
    return {l, t, right - l, bottom - t};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}
}  // namespace

void Screen::setFitsContent(bool on) { g_fitsContent = on; }
bool Screen::fitsContent() { return g_fitsContent; }

Rect Screen::contentBox() const {
    // A hidden control counts where it waits inside the design area (a picture shown after an
    // answer); one parked partly outside it (a panel the program never opens) does not.
    Rect box;
    for (const auto& c : controls_)
        if (c->widget().parentWidget() == client_ && (c->isVisible() || whollyInDesignArea(c->rect())))
            box = unite(box, insideDesignArea(c->rect()));
    for (const Rect& r : reserved_) box = unite(box, insideDesignArea(r));
    if (box.width <= 0 || box.height <= 0) return {0, 0, 12000, 9000};
    return {box.left - kContentMargin, box.top - kContentMargin, box.width + 2 * kContentMargin, box.height + 2 * kContentMargin};
}

void Screen::reserve(const Rect& twips) {
    if (std::find(reserved_.begin(), reserved_.end(), twips) != reserved_.end()) return;
    reserved_.push_back(twips);
    controlMoved();
}

void Screen::opened() {
    // What the screen's Load and Activate placed, showed or hid is taken in before the child
    // sees it: the box as the screen really opens (a start of run in Activate hides what the
    // design shows).
    checkPending_ = false;
    if (zoom_ > 0 && contentBox() != fitted_) fitContent();
}

QRect Screen::placeOf(const Rect& r, bool inDesignArea) const {
    const double z = zoom();
    const QSize size(std::max(0, zoom::px(r.width, z)), std::max(0, zoom::px(r.height, z)));
    if (!inDesignArea || zoom_ <= 0) return {QPoint(zoom::px(r.left, z), zoom::px(r.top, z)), size};
    return {origin_ + QPoint(zoom::px(r.left - fitted_.left, z), zoom::px(r.top - fitted_.top, z)), size};
}

void Screen::controlMoved() {
    // Looked at once the handler that moves things is done: a row dealt anew passes through
    // "not yet placed" on its way.
    if (zoom_ <= 0 || checkPending_) return;
    checkPending_ = true;
    QTimer::singleShot(0, this, [this] { checkFit(); });
}

void Screen::checkFit() {
    if (!checkPending_) return;
    checkPending_ = false;
    if (zoom_ <= 0 || holds(fitted_, contentBox())) return;
    ++refits_;
    fitContent();
}

void Screen::fitContent() {
    const QSize room = area_->size();
    if (room.isEmpty()) return;
    const Rect box = contentBox();
    zoom_ = std::min(room.width() * 15.0 / box.width, room.height() * 15.0 / box.height);
    fitted_ = box;
    origin_ = QPoint((room.width() - zoom::px(box.width, zoom_)) / 2, (room.height() - zoom::px(box.height, zoom_)) / 2);
    zoom::setCurrent(zoom_);
    client_->setGeometry(QRect(QPoint(0, 0), room));
    client_->setLineWidth(std::max(1, zoom::px(15, zoom_)));
    for (const auto& c : controls_) c->zoomChanged();
    zoomed();
}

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
    layout->addWidget(area_, 1);
    client_ = new QFrame(area_);
    client_->setObjectName(QStringLiteral("client"));
    client_->resize(zoom::px(12000), zoom::px(9000));
    area_->installEventFilter(this);
    setAutoFillBackground(true);
    setBackground(background);
}

Screen::~Screen() {
    // Controls go first, in reverse order of creation, so that no widget outlives its control.
    dragSource_ = nullptr;
    while (!controls_.empty()) controls_.pop_back();
}

void Screen::adopt(std::unique_ptr<Control> c) { controls_.push_back(std::move(c)); }

Control* Screen::control(const QString& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control* Screen::controlOf(const QWidget* w) const {
    for (const auto& c : controls_)
        if (&c->widget() == w) return c.get();
    return nullptr;
}

MenuCommand& Screen::addMenu(QString name, const QString& caption, MenuCommand* parent, MenuCommand* before) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, menuBar_);
        QFont f = menuBar_->font();
        f.setPixelSize(std::max(12, int(std::lround(12 * zoom::program()))));
        menuBar_->setFont(f);
    }
    auto* action = new QAction(caption, menuBar_);
    if (parent) {
        // The parent command becomes a submenu.
        QAction& owner = parent->action();
        if (!owner.menu()) owner.setMenu(new QMenu(owner.text(), menuBar_));
        owner.menu()->insertAction(before ? &before->action() : nullptr, action);
    } else {
        menuBar_->insertAction(before ? &before->action() : nullptr, action);
    }
    menus_.push_back(std::make_unique<MenuCommand>(action, std::move(name)));
    return *menus_.back();
}

void Screen::setDesignFrame(bool on) {
    // A thin fixed border around the design area, for the screens designed with one.
    client_->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    client_->setLineWidth(std::max(1, zoom::px(15)));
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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c));
    setPalette(pal);
}

void Screen::setMousePointer(Pointer p) {
    pointer_ = p;
    setCursor(cursorFor(p));
}

void Screen::showFullScreenOnPrimary() {
    if (QScreen* primary = QGuiApplication::primaryScreen()) setGeometry(primary->geometry());
    showFullScreen();
}

void Screen::applyTabOrder() {
    std::vector<Control*> ordered;
    for (const auto& c : controls_)
        if (c->tabIndex() >= 0) ordered.push_back(c.get());
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < ordered.size(); ++i) QWidget::setTabOrder(&ordered[i - 1]->widget(), &ordered[i]->widget());
}

namespace {
// Whether a key event carries a character a text box would insert.
bool typesCharacter(const QKeyEvent& e) {
    const QString t = e.text();
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isPrint(); });
}
}  // namespace

bool Screen::handleKeyPress(Control* target, QKeyEvent* e) {
    int code = keyCodeOf(*e);
    const int shift = shiftOf(*e);
    if (keyPreview && onKeyDown) onKeyDown(code, shift);
    if (target && target->onKeyDown) target->onKeyDown(code, shift);

    auto* box = dynamic_cast<TextBox*>(target);
    // With Ctrl or Alt held a key types nothing.
    int ascii = (shift & 6) ? 0 : keyAsciiOf(*e);
    if (ascii != 0) {
        const int typed = ascii;
        if (keyPreview && onKeyPress) onKeyPress(ascii);
        if (ascii != 0 && target && target->onKeyPress) target->onKeyPress(ascii);
        if (ascii == 0) return true;  // the character was discarded
        if (box && ascii >= 32) {
            // The box gets the character as the handlers left it, never the key's own text.
            box->insertText(QString(charOfAscii(ascii)));
            return true;
        }
        if (ascii != typed && box) return true;
    }
    // A character that has no 8-bit form, or came with Ctrl or Alt: the box takes none of it.
    if (box && typesCharacter(*e)) return true;
    if (e->key() == Qt::Key_Escape) {
        for (const auto& c : controls_)
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isCancel()) {
                b->press();
                return true;
            }
    }
    if (auto* b = dynamic_cast<Button*>(target)) {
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
    return false;
}

void Screen::keyPressEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;  // a held key is one answer
    // A key that a control saw first and let through reaches the screen again: handle it once.
    if (e == keySeenByControl_ && e->timestamp() == keySeenStamp_) return QWidget::keyPressEvent(e);
    if (!handleKeyPress(nullptr, e)) QWidget::keyPressEvent(e);
}

void Screen::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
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
        if (g_fitsContent) {
            fitContent();
            return false;
        }
        client_->resize(zoom::px(12000), std::max(area_->height(), zoom::px(9000)));
        client_->move(std::max(0, (area_->width() - client_->width()) / 2), 0);
        return false;
    }
    Control* c = watched->isWidgetType() ? controlOf(static_cast<QWidget*>(watched)) : nullptr;
    if (!c) return QWidget::eventFilter(watched, event);
    if (speak) {
        const auto hover = hoverTexts_.find(c);
        switch (event->type()) {
        case QEvent::Enter:
            if (hover != hoverTexts_.end()) {
                hovered_ = c;
                hover_->start();
            }
            break;
        case QEvent::Leave:
            if (hovered_ == c) hover_->stop();
            break;
        case QEvent::FocusIn:
            if (focusSpeaks_ && hover != hoverTexts_.end()) speak(hover->second);
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            if (std::find(instruction_.begin(), instruction_.end(), c) != instruction_.end()) speak(instruction());
            break;
        default: break;
        }
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        // A held key repeats as release/press pairs: only its first press and its last release
        // count, so a held Enter judges, counts or presses a button once.
        if (ke->isAutoRepeat()) return true;
        keySeenByControl_ = ke;
        keySeenStamp_ = ke->timestamp();
        // Text boxes take no pasted text (Ctrl+V, Shift+Insert): only typed keys pass their filters.
        if (dynamic_cast<TextBox*>(c) && ke->matches(QKeySequence::Paste)) return true;
        if (handleKeyPress(c, ke)) return true;
        if (dynamic_cast<TextBox*>(c) || dynamic_cast<OptionButton*>(c) || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab ||
            ke->key() == Qt::Key_Space)
            return false;
        return true;  // nothing else of a button or an image wants the key
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->isAutoRepeat()) return true;
        handleKeyRelease(c, ke);
        return !dynamic_cast<TextBox*>(c) && ke->key() != Qt::Key_Space;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the X selection into a text box: never.
        if (dynamic_cast<TextBox*>(c) && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) return true;
        if (c->dragAutomatic() || dragSource_ == c) return handleDragMouse(*c, event);
        if (event->type() == QEvent::MouseButtonRelease) handleClick(*c, static_cast<QMouseEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (c->dragAutomatic() || dragSource_ == c) return handleDragTouch(*c, static_cast<QTouchEvent*>(event));
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

QString Screen::instruction() const {
    QStringList lines;
    for (const Control* c : instruction_) {
        if (!c->isVisible()) continue;
        if (const auto* label = dynamic_cast<const Label*>(c)) lines << label->caption();
        else if (const auto* box = dynamic_cast<const TextBox*>(c)) lines << box->text();
    }
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

void Screen::speakOnHover(Control& c, const QString& text) {
    hoverTexts_[&c] = text;
    if (!hover_) {
        hover_ = new QTimer(this);
        hover_->setSingleShot(true);
        hover_->setInterval(kHoverMs);
        connect(hover_, &QTimer::timeout, this, [this] {
            const auto it = hoverTexts_.find(hovered_);
            if (speak && it != hoverTexts_.end() && it->first->widget().underMouse()) speak(it->second);
        });
    }
}

void Screen::handleClick(Control& c, QMouseEvent* e) {
    // Buttons and option buttons click by themselves (keyboard included); the other controls
    // click when the left button is released over them.
    if (c.clicksByItself() || !c.onClick || !c.isEnabled() || e->button() != Qt::LeftButton) return;
    if (!c.widget().rect().contains(e->position().toPoint())) return;
    c.onClick();
}

void Screen::beginDrag(Control& c, const QPoint& global) {
    dragSource_ = &c;
    dragOffset_ = c.widget().mapFromGlobal(global);
    if (!outline_) {
        outline_ = new DragOutline(client_);
        outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    outline_->setGeometry(QRect(c.widget().mapTo(client_, QPoint(0, 0)), c.widget().size()));
    outline_->show();
    outline_->raise();
}

void Screen::moveDrag(const QPoint& global) {
    if (outline_) outline_->move(client_->mapFromGlobal(global) - dragOffset_);
}

void Screen::endDrag(Control& c, const QPoint& global) {
    dragSource_ = nullptr;
    dragTouch_ = -1;
    if (outline_) outline_->hide();
    Control* target = dropTargetAt(global);
    if (target && target->onDragDrop) {
        const QPoint local = target->widget().mapFromGlobal(global);
        target->onDragDrop(c, int(local.x() * 15 / zoom()), int(local.y() * 15 / zoom()));
    }
}

bool Screen::handleDragMouse(Control& c, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint global = me->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (me->button() != Qt::LeftButton || !c.isEnabled() || dragTouch_ >= 0) return true;
        beginDrag(c, global);
        return true;
    case QEvent::MouseMove:
        if (dragSource_ == &c && dragTouch_ < 0) moveDrag(global);
        return true;
    case QEvent::MouseButtonRelease:
        if (dragSource_ == &c && dragTouch_ < 0) endDrag(c, global);
        return true;
    default: break;
    }
    return true;
}

bool Screen::handleDragTouch(Control& c, QTouchEvent* e) {
    // The finger that began on the card drags it; other points (a hand resting on the board,
    // another child's finger) are not looked at.
    e->accept();
    if (e->type() == QEvent::TouchCancel) {
        if (dragSource_ == &c) {
            dragSource_ = nullptr;
            dragTouch_ = -1;
            if (outline_) outline_->hide();
        }
        return true;
    }
    for (const QEventPoint& p : e->points()) {
        const QPoint global = p.globalPosition().toPoint();
        if (dragTouch_ < 0 && !dragSource_ && p.state() == QEventPoint::Pressed && c.isEnabled() &&
            c.widget().rect().contains(c.widget().mapFromGlobal(global))) {
            dragTouch_ = p.id();
            beginDrag(c, global);
            continue;
        }
        if (dragSource_ != &c || p.id() != dragTouch_) continue;
        if (p.state() == QEventPoint::Released)
            endDrag(c, global);
        else
            moveDrag(global);
    }
    return true;
}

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
