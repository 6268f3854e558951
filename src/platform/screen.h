// A screen: a full-screen, borderless top-level window built from a design, holding its
// controls, menu bar and timers. It routes the controls' keys (with key preview), their clicks
// and the automatic drag and drop.
#pragma once

#include "platform/controls.h"

#include <QFrame>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace contalino {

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

    // A command on the menu bar, or in the submenu of `parent`; before `before`, or last.
    MenuCommand& addMenu(QString name, const QString& caption, MenuCommand* parent = nullptr, MenuCommand* before = nullptr);
    MenuCommand* menu(const QString& name) const;
    QMenuBar* menuBar() const { return menuBar_; }
    Timer& addTimer(int intervalMs, bool enabled);

    // The zoom to content. Off (the tests' default), the 12000 x 9000 twips design area stands at
    // the program's zoom, centred across the screen. On (the program), each screen is zoomed so
    // that the box holding its controls, with a small margin, fills the screen and stands in
    // its middle: a design that uses the top-left part of the area is shown large and centred.
    static void setFitsContent(bool on);
    static bool fitsContent();
    // The box (twips) the screen is fitted to: every control of the design area where it stands
    // (shown or hidden, the part inside the 12000 x 9000 area), the places a screen reserved
    // with `reserve`, and the margin. The whole area for a screen with no controls.
    Rect contentBox() const;
    // A place controls will move to later (a row dealt at each task), so that the zoom needs no
    // change when they do.
    void reserve(const Rect& twips);
    static constexpr int kContentMargin = 180;  // twips on each side of the box
    // Where a control of the design area (or inside another control) stands, in pixels.
    QRect placeOf(const Rect& twips, bool inDesignArea) const;
    // This screen's zoom: its own once fitted, the current one before.
    double zoom() const { return zoom_ > 0 ? zoom_ : zoom::value(); }
    // How many times the screen was fitted again because a control moved out of its box.
    int refits() const { return refits_; }
    // Told by a control of the design area that it moved.
    void controlMoved();
    // The screen is on show, its Activate done: fitted again now to the box as it opened (not
    // counted among the refits).
    void opened();

    // The thin fixed border some screens were designed with, drawn around the design area.
    void setDesignFrame(bool on);
    bool hasDesignFrame() const { return client_->frameStyle() != QFrame::NoFrame; }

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

    // Spoken texts. The screen's instruction (a label's caption or a text box's text) is said as
    // the screen opens, unless the screen plays a sound of its own then, and again on a click or
    // a tap on it; a caption marked here is said when the pointer rests on its control or the
    // keyboard's focus reaches it. `speak` is set by the navigator while spoken texts are on.
    void setInstruction(Control& c) { instruction_.push_back(&c); }
    QString instruction() const;
    void speakOnHover(Control& c, const QString& text);
    std::function<void(const QString&)> speak;
    // A screen that speaks whatever the aids on now (a class's "Chi sei?" when some child of the
    // class has spoken texts).
    bool speaksAnyway = false;
    // A grid of many controls (names, exercises) that a child who scans reaches row by row: the
    // frame goes over the rows, a choice enters the row, and its controls are scanned.
    bool scanByRows = false;
    // The characters a child who scans chooses a typed answer from (digits unless a screen says).
    virtual QString scanKeys(const TextBox&) const { return {}; }
    // From now on a focus moved by the keyboard says its control's caption (not the focus given
    // as the screen opens).
    void sayFocusFromNowOn() { focusSpeaks_ = true; }
    static constexpr int kHoverMs = 600;

    // Screen event hooks, run by the navigator: Load before the screen shows, Activate after.
    virtual void load() {}
    virtual void activate() {}
    // The screen was zoomed to its content: its controls stand at their new sizes.
    virtual void zoomed() {}

protected:
    // Keys, clicks and drags of the controls are routed here, in one place.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void adopt(std::unique_ptr<Control> c);
    void fitContent();
    void checkFit();
    bool handleKeyPress(Control* target, QKeyEvent* e);
    bool handleKeyRelease(Control* target, QKeyEvent* e);
    void handleClick(Control& c, QMouseEvent* e);
    bool handleDragMouse(Control& c, QEvent* e);
    bool handleDragTouch(Control& c, QTouchEvent* e);
    void beginDrag(Control& c, const QPoint& global);
    void moveDrag(const QPoint& global);
    void endDrag(Control& c, const QPoint& global);
    Control* dropTargetAt(const QPoint& globalPos) const;

    QString name_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* area_ = nullptr;
    QFrame* client_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    const QKeyEvent* keySeenByControl_ = nullptr;
    quint64 keySeenStamp_ = 0;
    std::vector<std::unique_ptr<MenuCommand>> menus_;
    std::vector<std::unique_ptr<Timer>> timers_;
    Colour background_;
    Pointer pointer_ = Pointer::Default;
    Control* dragSource_ = nullptr;
    QPoint dragOffset_;
    int dragTouch_ = -1;  // the touch point that drags, when a finger drags
    QWidget* outline_ = nullptr;
    std::vector<Control*> instruction_;
    std::map<const Control*, QString> hoverTexts_;
    QTimer* hover_ = nullptr;
    const Control* hovered_ = nullptr;
    bool focusSpeaks_ = false;
    std::vector<Rect> reserved_;
    Rect fitted_;            // the box the screen is fitted to; empty before
    QPoint origin_;          // where that box's top-left corner stands, pixels of the client
    double zoom_ = 0;        // 0 before the screen is fitted
    bool checkPending_ = false;
    int refits_ = 0;
};

}  // namespace contalino
