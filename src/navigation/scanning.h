// Switch scanning, for a child who cannot use a mouse or a keyboard and presses one or two large
// switches (which reach the PC as a key). A thick frame (black and yellow, so that it stands out
// on every background) highlights the controls of the screen in reading order: with one switch it
// moves by itself at the child's pace and the switch chooses; with two, Space moves it and Enter
// chooses (on "Chi sei?", the rules of every child of the class at once). Choosing a button
// presses it; a card or a number that drags is chosen, then the place it goes; a box for a typed
// answer opens a row of digits or letters to choose from. A message box
// is scanned as it opens, and so are the commands of the menu bar, after the screen's controls (a
// child leaves an exercise with the switches alone). A grid of many controls is scanned by rows
// first. A held switch chooses once, and a switch pressed while the frame moves chooses what was
// highlighted when it went down; a child's acceptance and ignoring times say which presses count.
#pragma once

#include "core/aids.h"
#include "core/app.h"
#include "navigation/switchtiming.h"
#include "platform/screen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

namespace contalino {


class Scanner : public QObject {
    Q_OBJECT
public:
    explicit Scanner(App& app);
    ~Scanner() override;

    // Scans a screen just opened by these rules (nothing when scanning is off).
    void attach(Screen* screen, const ScanRules& rules);
    void attach(Screen* screen, const Aids& aids) { attach(screen, scanRules(aids)); }
    void detach();
    bool active() const { return screen_ != nullptr; }

    // What the frame is on now: its name (a caption, a digit, "avanti", a menu command, "riga 2"
    // for a row of a grid) and its place on screen.
    QString highlighted() const;
    QWidget* highlightedWidget() const;
    QWidget* frame() const { return frame_; }
    // The frame's width at the current size of the screens (at least 4 px at 1 024 x 768).
    static int frameWidth();
    // One step of the frame, as the timer or the "move" switch makes it.
    void step();
    // The "choose" switch.
    void choose();

    static constexpr int kFrameAt1024 = 6;
    static constexpr const char* kFrameName = "cornice";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the frame can be on: a widget, a part of one (a command of the menu bar), or a row of
    // a grid (`group`, with `back` for the same row framed as the way back to the rows).
    struct Target {
        QPointer<QWidget> widget;
        const void* part = nullptr;
        int group = -1;
        bool back = false;
        bool operator==(const Target& o) const { return widget.data() == o.widget.data() && part == o.part && group == o.group && back == o.back; }
        explicit operator bool() const { return !widget.isNull(); }
    };
    struct Item {
        Target target;
        QRect area;  // on screen (global coordinates)
        Control* control = nullptr;  // none for a box's button, a menu command, a row, a letter of the row
        QString name;
        std::function<void()> choose;
    };
    std::vector<Item> items() const;
    std::vector<Item> screenItems() const;
    std::vector<Item> menuItems() const;
    std::vector<Item> popupItems(QWidget* popup) const;
    std::vector<Item> boxItems(QWidget* box) const;
    std::vector<Item> rowItems() const;
    std::vector<Item> grouped(std::vector<Item> controls, std::vector<Item> after) const;
    bool holds(const std::vector<Item>& all, const Target& t) const;
    void show();
    void replace();
    void cue(const Item& item);
    void openRow(TextBox& box);
    void closeRow();
    void type(const QString& text, int key);
    bool isMove(int key) const;
    bool isChoose(int key) const;
    // The switch's action once its press counts; `downAt` on clock_.
    void act(bool move, qint64 downAt);
    qint64 timeOf(const QKeyEvent& ke) const;

    App& app_;
    QPointer<Screen> screen_;
    ScanRules rules_;
    QTimer timer_;
    QPointer<QWidget> frame_;  // a child of the window it is on: gone with a closed message box
    Target on_;                // what the frame is on
    QPointer<QWidget> openGroup_;  // the row entered (by its first control), while its controls are scanned
    Control* dragging_ = nullptr;  // a card chosen: now its place is scanned
    TextBox* typing_ = nullptr;    // a box being typed into from the row (while row_ is open)
    QPointer<QWidget> row_;
    bool sending_ = false;         // keys the scanner types pass by it
    // One switch: where the frame was, and since when (ms on clock_), so that a press the event
    // loop took late chooses what was framed when the switch went down; the keys' timestamps
    // (the display's clock) are put on clock_ by the smallest gap seen between the two.
    QElapsedTimer clock_;
    std::vector<std::pair<qint64, Target>> framedSince_;
    std::optional<qint64> displayToClock_;
    // The child's timing of presses: a press waiting for its acceptance time, and what it does.
    SwitchTiming timing_;
    QTimer acceptTimer_;
    int waitingKey_ = 0;
    bool waitingMove_ = false;
    qint64 waitingDownAt_ = 0;
};

}  // namespace contalino
