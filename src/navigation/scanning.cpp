#include "navigation/scanning.h"
#include "navigation/keyrow.h"
#include "platform/texts.h"

#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace contalino {

namespace {

// The frame: a black band outside a yellow one, so that one of them stands out at 3:1 or more
// against whatever lies around it (yellow against dark colours, black against light ones).
class Frame : public QWidget {
public:
    explicit Frame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = Scanner::frameWidth();
        const QRect r = rect();
        const int band = std::max(2, w / 2);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), Qt::black);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), Qt::black);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), Qt::black);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), Qt::black);
        const QColor yellow(0xFF, 0xE0, 0x00);
        const QRect in = r.adjusted(w - band, w - band, band - w, band - w);
        p.fillRect(QRect(in.left(), in.top(), in.width(), band), yellow);
        p.fillRect(QRect(in.left(), in.bottom() - band + 1, in.width(), band), yellow);
        p.fillRect(QRect(in.left(), in.top(), band, in.height()), yellow);
        p.fillRect(QRect(in.right() - band + 1, in.top(), band, in.height()), yellow);
    }
};

QString plain(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption.simplified();
}

// Controls whose middles lie within half a height of each other share a row.
bool sameRow(const QRect& a, const QRect& b) { return std::abs(a.center().y() - b.center().y()) <= std::min(a.height(), b.height()) / 2; }

// Reading order: rows from the top, then from the left.
template <class T>
void inReadingOrder(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) {
        if (!sameRow(a.area, b.area)) return a.area.center().y() < b.area.center().y();
        return a.area.left() < b.area.left();
    });
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A grid's controls scanned by rows: with fewer than this many, one by one.
constexpr std::size_t kGroupAbove = 8;
// The part of a menu that stands for the whole of it: the way out of it.
const char kBack = 0;

// The characters a typed answer is chosen from.
QString rowOf(const Screen& screen, const TextBox& box) {
    const QString wanted = screen.scanKeys(box);
    return wanted.isEmpty() ? QStringLiteral("0123456789") : wanted;
}

}  // namespace

Scanner::Scanner(App& app) : app_(app) {
    clock_.start();
    // Watching from the start: the display's clock is learnt from every input, scanning or not.
    qApp->installEventFilter(this);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &Scanner::step);
    // A press held for its acceptance time counts while it is still down.
    acceptTimer_.setSingleShot(true);
    connect(&acceptTimer_, &QTimer::timeout, this, [this] {
        if (timing_.held(clock_.elapsed())) act(waitingMove_, waitingDownAt_);
    });
}

Scanner::~Scanner() {
    detach();
    qApp->removeEventFilter(this);
}

int Scanner::frameWidth() { return std::max(kFrameAt1024, int(kFrameAt1024 * zoom::value() * 12000.0 / 15.0 / 1024.0 + 0.5)); }

void Scanner::attach(Screen* screen, const ScanRules& rules) {
    detach();
    if (!screen || !rules.on) return;
    screen_ = screen;
    rules_ = rules;
    timing_ = SwitchTiming(qint64(rules_.acceptSeconds * 1000), qint64(rules_.ignoreSeconds * 1000));
    if (rules_.automatic) {
        timer_.setInterval(int(rules_.stepSeconds * 1000));
        timer_.start();
    }
    step();
}

void Scanner::detach() {
    timer_.stop();
    acceptTimer_.stop();
    closeRow();
    delete frame_.data();
    screen_ = nullptr;
    dragging_ = nullptr;
    openGroup_ = nullptr;
    on_ = {};
}

std::vector<Scanner::Item> Scanner::items() const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != screen_) return boxItems(modal);
    if (QWidget* popup = QApplication::activePopupWidget()) return popupItems(popup);
    if (typing_ && row_) return rowItems();
    std::vector<Item> controls = screenItems();
    std::vector<Item> menu = menuItems();
    if (!dragging_ && screen_->scanByRows && controls.size() > kGroupAbove) return grouped(std::move(controls), std::move(menu));
    controls.insert(controls.end(), menu.begin(), menu.end());
    return controls;
}

std::vector<Scanner::Item> Scanner::grouped(std::vector<Item> controls, std::vector<Item> after) const {
    // The rows of the grid; a single column is cut into blocks of about the square root of its length.
    std::vector<std::vector<Item>> rows;
    for (Item& i : controls) {
        if (rows.empty() || !sameRow(rows.back().front().area, i.area)) rows.emplace_back();
        rows.back().push_back(std::move(i));
    }
    if (std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r.size() == 1; })) {
        const std::size_t block = std::size_t(std::ceil(std::sqrt(double(rows.size()))));
        std::vector<std::vector<Item>> blocks;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i % block == 0) blocks.emplace_back();
            blocks.back().push_back(std::move(rows[i].front()));
        }
        rows = std::move(blocks);
    }
    Scanner* self = const_cast<Scanner*>(this);
    std::vector<Item> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Item>& row = rows[r];
        QPointer<QWidget> first = row.front().target.widget;
        if (row.size() == 1 || !openGroup_ || openGroup_ != first) continue;
        // Inside the row entered: its controls, then the row again as the way back to the rows.
        QRect area;
        for (const Item& i : row) area = area.united(i.area);
        const Target rowTarget{first, nullptr, int(r)};
        for (Item& i : row) {
            std::function<void()> choose = std::move(i.choose);
            i.choose = [self, choose, rowTarget] {
                // After a choice the frame goes back to the rows, on this one.
                self->openGroup_ = nullptr;
                self->on_ = rowTarget;
                choose();
            };
            out.push_back(std::move(i));
        }
        out.push_back({Target{first, nullptr, int(r), true}, area, nullptr, tr("indietro"), [self, rowTarget] {
                           self->openGroup_ = nullptr;
                           self->on_ = rowTarget;
                       }});
        return out;
    }
    // The rows (a row entered that is no longer there, the screen having changed, is left).
    self->openGroup_ = nullptr;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Item>& row = rows[r];
        if (row.size() == 1) {
            out.push_back(std::move(row.front()));
            continue;
        }
        QRect area;
        for (const Item& i : row) area = area.united(i.area);
        QPointer<QWidget> first = row.front().target.widget;
        out.push_back({Target{first, nullptr, int(r)}, area, nullptr, tr("riga %1").arg(r + 1), [self, first] { self->openGroup_ = first; }});
    }
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

std::vector<Scanner::Item> Scanner::boxItems(QWidget* box) const {
    std::vector<Item> out;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled()) out.push_back({Target{b}, globalRect(b), nullptr, plain(b->text()), [b] { b->click(); }});
    inReadingOrder(out);
    return out;
}

std::vector<Scanner::Item> Scanner::menuItems() const {
    std::vector<Item> out;
    QMenuBar* bar = screen_ ? screen_->menuBar() : nullptr;
    if (!bar || !bar->isVisible()) return out;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
        const QRect at = bar->actionGeometry(a);
        if (at.isEmpty()) continue;
        QPointer<QMenuBar> b = bar;
        out.push_back({Target{bar, a}, QRect(bar->mapToGlobal(at.topLeft()), at.size()), nullptr, plain(a->text()), [b, a] {
                           if (a->menu()) {
                               if (b) b->setActiveAction(a);  // the submenu opens, and is scanned
                           } else {
                               a->trigger();
                           }
                       }});
    }
    return out;
}

std::vector<Scanner::Item> Scanner::popupItems(QWidget* popup) const {
    std::vector<Item> out;
    auto* menu = qobject_cast<QMenu*>(popup);
    if (!menu) return out;
    QPointer<QMenu> m = menu;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
        const QRect at = menu->actionGeometry(a);
        out.push_back({Target{menu, a}, QRect(menu->mapToGlobal(at.topLeft()), at.size()), nullptr, plain(a->text()), [m, a] {
                           if (m) m->hide();
                           a->trigger();
                       }});
    }
    // The whole menu, last: closes it.
    out.push_back({Target{menu, &kBack}, globalRect(menu), nullptr, tr("chiudi"), [m] {
                       if (m) m->hide();
                   }});
    return out;
}

std::vector<Scanner::Item> Scanner::rowItems() const {
    std::vector<Item> out;
    for (QLabel* cell : row_->findChildren<QLabel*>()) {
        const QString key = cell->property("scanKey").toString();
        Scanner* self = const_cast<Scanner*>(this);
        const Target t{cell};
        if (key == QLatin1String("invio"))
            out.push_back({t, globalRect(cell), nullptr, tr("invio"), [self] { self->type(QStringLiteral("\r"), Qt::Key_Return); }});
        else if (key == QLatin1String("cancella"))
            out.push_back({t, globalRect(cell), nullptr, tr("cancella"), [self] { self->type(QStringLiteral("\b"), Qt::Key_Backspace); }});
        else {
            const int code = key.at(0).isDigit() ? Qt::Key_0 + key.at(0).digitValue() : Qt::Key_A + (key.at(0).toLower().unicode() - 'a');
            out.push_back({t, globalRect(cell), nullptr, key, [self, key, code] { self->type(key, code); }});
        }
    }
    inReadingOrder(out);
    return out;
}

std::vector<Scanner::Item> Scanner::screenItems() const {
    std::vector<Item> out;
    if (!screen_) return out;
    Scanner* self = const_cast<Scanner*>(this);
    for (const auto& owned : screen_->controls()) {
        Control& c = *owned;
        QWidget* w = &c.widget();
        if (!w->isVisible()) continue;
        const Target t{w};
        const QRect area = globalRect(w);
        if (dragging_) {
            // A card chosen: where it goes. The card itself takes it back.
            if (&c == dragging_) out.push_back({t, area, &c, plain(c.name()), [self] { self->dragging_ = nullptr; }});
            else if (c.onDragDrop)
                out.push_back({t, area, &c, plain(c.name()), [self, &c] {
                                   Control* source = self->dragging_;
                                   self->dragging_ = nullptr;
                                   const QSize size = c.widget().size();
                                   c.onDragDrop(*source, int(size.width() / 2 * 15 / zoom::value()), int(size.height() / 2 * 15 / zoom::value()));
                               }});
            continue;
        }
        if (!w->isEnabled()) continue;
        if (auto* b = dynamic_cast<Button*>(&c)) out.push_back({t, area, &c, plain(b->caption()), [b] { b->press(); }});
        else if (auto* o = dynamic_cast<OptionButton*>(&c)) out.push_back({t, area, &c, plain(c.name()), [o] { o->setValue(true); }});
        else if (auto* tb = dynamic_cast<TextBox*>(&c)) {
            if (!tb->isLocked()) out.push_back({t, area, &c, tb->text(), [self, tb] { self->openRow(*tb); }});
        } else if (c.dragAutomatic()) {
            const auto* l = dynamic_cast<Label*>(&c);
            out.push_back({t, area, &c, l ? l->caption() : plain(c.name()), [self, &c] { self->dragging_ = &c; }});
        } else if (c.onClick) {
            const auto* l = dynamic_cast<Label*>(&c);
            out.push_back({t, area, &c, l ? l->caption() : plain(c.name()), [&c] { c.onClick(); }});
        }
    }
    inReadingOrder(out);
    return out;
}

bool Scanner::holds(const std::vector<Item>& all, const Target& t) const {
    return t && std::any_of(all.begin(), all.end(), [&](const Item& i) { return i.target == t; });
}

QString Scanner::highlighted() const {
    const std::vector<Item> all = items();
    for (const Item& i : all)
        if (i.target == on_) return i.name;
    return {};
}

QWidget* Scanner::highlightedWidget() const { return on_.widget; }

void Scanner::step() {
    if (!screen_) return;
    const std::vector<Item> all = items();
    if (all.empty()) {
        if (frame_) frame_->hide();
        on_ = {};
        return;
    }
    // Where the frame was, if that is still there; a new context (a box, the row) starts at its first.
    int now = -1;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].target == on_) now = int(i);
    const Item& next = all[std::size_t((now + 1) % int(all.size()))];
    on_ = next.target;
    show();
    cue(next);
}

void Scanner::show() {
    if (!on_) return;
    const std::vector<Item> all = items();
    const auto it = std::find_if(all.begin(), all.end(), [this](const Item& i) { return i.target == on_; });
    if (it == all.end()) return;
    QWidget* top = on_.widget->window();
    if (!frame_ || frame_->parentWidget() != top) {
        delete frame_.data();
        frame_ = new Frame(top);
        frame_->setObjectName(QString::fromLatin1(kFrameName));
    }
    const int w = frameWidth();
    const QRect r(top->mapFromGlobal(it->area.topLeft()), it->area.size());
    frame_->setGeometry(r.adjusted(-w, -w, w, w).intersected(top->rect()));  // whole at the window's edges (the menu bar)
    frame_->show();
    frame_->raise();
    if (framedSince_.empty() || !(framedSince_.back().second == on_)) {
        framedSince_.emplace_back(clock_.elapsed(), on_);
        if (framedSince_.size() > 8) framedSince_.erase(framedSince_.begin());
    }
}

void Scanner::cue(const Item& item) {
    if (rules_.cue == Aids::StepCue::Sound) app_.sound.play(app_.asset(QStringLiteral("\\suoni\\suono.wav")));
    else if (rules_.cue == Aids::StepCue::Voice) {
        const QString name = item.name.trimmed();
        if (name.size() == 1 && name.at(0).isDigit() && name != QLatin1String("0")) app_.sayNumber(app_.asset(language::voiceClip(name + QStringLiteral(".wav"))), name.toInt());
        else if (app_.speech) app_.speech->say(name, app_.homeLanguageNow());
    }
}

void Scanner::choose() {
    if (!screen_) return;
    const std::vector<Item> all = items();
    const auto it = std::find_if(all.begin(), all.end(), [this](const Item& i) { return i.target == on_; });
    if (it == all.end()) {
        // The frame was on nothing that can be chosen now (a box just opened): it goes to the first.
        step();
        return;
    }
    const Screen* before = screen_;
    const std::function<void()> act = it->choose;
    act();
    // A new screen was attached meanwhile (and framed): nothing more here.
    if (screen_ != before) return;
    QTimer::singleShot(0, this, [this] { replace(); });
}

void Scanner::replace() {
    // The frame stays where it is while that can still be chosen; else it goes to the first.
    if (!screen_) return;
    if (holds(items(), on_)) {
        show();
        return;
    }
    on_ = {};
    step();
    if (timer_.isActive()) timer_.start();
}

void Scanner::openRow(TextBox& box) {
    closeRow();
    typing_ = &box;
    box.setFocus();
    row_ = new QWidget(screen_);
    row_->setAutoFillBackground(true);
    QPalette pal = row_->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    row_->setPalette(pal);
    auto* grid = new QGridLayout(row_);
    const QString keys = rowOf(*screen_, box);
    QStringList cells;
    for (QChar k : keys) cells << QString(k);
    // The two commands keep their names whatever the language: what a key does is told by them.
    cells << QStringLiteral("cancella") << QStringLiteral("invio");
    // The keys fit the screen at every size, in the free band between the screen's own controls
    // (the counters and the face stay in sight): as large as the design wants where there is
    // room, else smaller or in more lines.
    std::vector<QRect> keep;
    for (const auto& c : screen_->controls()) {
        const QWidget& w = c->widget();
        const bool face = c->name() == QLatin1String("ComandoIconaSi") || c->name() == QLatin1String("ComandoIconaNo");
        if (w.isVisible() || face) keep.push_back(QRect(w.mapTo(screen_, QPoint(0, 0)), w.size()));
    }
    if (screen_->menuBar() && screen_->menuBar()->isVisible()) keep.push_back(screen_->menuBar()->geometry());
    const KeyRowPlace place = placeKeyRow(int(cells.size()), screen_->rect(), keep, zoom::px(900), std::max(28, zoom::px(375)));
    grid->setSpacing(place.gap);
    grid->setContentsMargins(2 * place.gap, 2 * place.gap, 2 * place.gap, 2 * place.gap);
    QFont big = row_->font();
    big.setPixelSize(std::max(12, place.key * 2 / 3));
    big.setBold(true);
    for (int i = 0; i < cells.size(); ++i) {
        auto* cell = new QLabel(cells[i] == QLatin1String("cancella") ? QStringLiteral("⌫") : cells[i] == QLatin1String("invio") ? QStringLiteral("⏎") : cells[i]);
        cell->setProperty("scanKey", cells[i]);
        cell->setFont(big);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(place.key, place.key);
        cell->setStyleSheet(QStringLiteral("QLabel { border: 2px solid #404040; background: #F0F0F0; color: black; }"));
        cell->setAccessibleName(i >= cells.size() - 2 ? tr(cells[i].toUtf8().constData()) : cells[i]);
        grid->addWidget(cell, i / place.columns, i % place.columns);
    }
    row_->setGeometry(place.rect);
    row_->show();
    row_->raise();
}

void Scanner::closeRow() {
    delete row_.data();
    typing_ = nullptr;
}

void Scanner::type(const QString& text, int key) {
    if (!typing_) return;
    TextBox* box = typing_;
    const bool enter = key == Qt::Key_Return;
    sending_ = true;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    box->setFocus();
    QCoreApplication::sendEvent(&box->widget(), &press);
    QCoreApplication::sendEvent(&box->widget(), &release);
    sending_ = false;
    // Enter answers: the row closes (the box opens it again if the answer was wrong). A box that
    // judged the answer as it came and takes no more closes it as well: the child goes on
    // without a choice that means nothing.
    if (enter || !box->isEnabled() || !box->isVisible() || box->isLocked()) closeRow();
}

bool Scanner::isMove(int key) const { return rules_.spaceMoves && key == Qt::Key_Space; }

bool Scanner::isChoose(int key) const {
    if (isMove(key)) return false;
    if (rules_.anyKeyChooses) return key != 0 && key != Qt::Key_unknown;
    if (rules_.enterChooses && (key == Qt::Key_Return || key == Qt::Key_Enter)) return true;
    return rules_.spaceChooses && key == Qt::Key_Space;
}

qint64 Scanner::timeOf(const QKeyEvent& ke) const {
    if (ke.timestamp() > 0 && displayToClock_) return std::min(clock_.elapsed(), qint64(ke.timestamp()) + *displayToClock_);
    return clock_.elapsed();
}

void Scanner::act(bool move, qint64 downAt) {
    if (!screen_) return;
    if (move) {
        step();
        return;
    }
    // One switch: the frame may have moved on between the switch going down and this moment (a
    // busy PC, a press that must last): what was framed then is chosen, if it can still be.
    if (rules_.automatic) {
        Target then;
        for (const auto& [since, target] : framedSince_)
            if (since <= downAt) then = target;
        if (then && !(then == on_) && holds(items(), then)) {
            on_ = then;
            show();
        }
    }
    choose();
}

bool Scanner::eventFilter(QObject* watched, QEvent* event) {
    // A message box or a menu that opens takes the frame at once, and gives it back as it closes.
    if (screen_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && (qobject_cast<QDialog*>(watched) || qobject_cast<QMenu*>(watched))) {
        // A box just shown starts at its first button, the screen after a box at its first control.
        QTimer::singleShot(0, this, [this] { replace(); });
        return QObject::eventFilter(watched, event);
    }
    // Every input from the display tells how far the display's clock is from ours (plus the delay
    // of its delivery: the smallest seen is the truest). A teacher's click counts too, so even the
    // child's first press is read on the right clock.
    const qint64 now = clock_.elapsed();
    if (event->spontaneous() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonPress ||
                                 event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchBegin)) {
        if (const auto timestamp = qint64(static_cast<QInputEvent*>(event)->timestamp()); timestamp > 0) {
            const qint64 gap = now - timestamp;
            if (!displayToClock_ || gap < *displayToClock_) displayToClock_ = gap;
        }
    }
    if (sending_ || !screen_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return QObject::eventFilter(watched, event);
    // A key reaches a window first, where the program's input rules drop the repeats of a held
    // key (the X server may send them as release and press pairs); the switch is taken as the
    // window hands the key on to a widget, so a held switch is one press here too.
    if (watched->isWindowType()) return QObject::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    const int key = ke->key();
    if (!isMove(key) && !isChoose(key)) return QObject::eventFilter(watched, event);
    // A switch is a key for nobody else; a held one is one press.
    if (ke->isAutoRepeat()) return true;
    const qint64 at = timeOf(*ke);
    if (event->type() == QEvent::KeyRelease) {
        // A press that had to last: it counts if it did (and its timer came late).
        if (key == waitingKey_ && timing_.waiting()) {
            acceptTimer_.stop();
            if (timing_.up(at)) act(waitingMove_, waitingDownAt_);
        }
        return true;
    }
    switch (timing_.down(at)) {
    case SwitchTiming::Down::Ignored: return true;
    case SwitchTiming::Down::Counts: act(isMove(key), at); return true;
    case SwitchTiming::Down::Wait: break;
    }
    waitingKey_ = key;
    waitingMove_ = isMove(key);
    waitingDownAt_ = at;
    acceptTimer_.start(int(timing_.acceptMs()));
    return true;
}

}  // namespace contalino
