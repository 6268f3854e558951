// One child action is one answer: a held key is one key press and a double click is one click,
// whatever the window system sends.
//
// Keys.
// On X11 a held key arrives either as release/press pairs sharing one timestamp (Qt flags them as
// auto-repeated only when the press is already queued when the release is read) or, once the
// server is asked for detectable auto-repeat, as presses without releases (which Qt does not flag
// at all). The rule here tracks which keys are down, so a press of a key that is already down is
// a repeat, and a press carrying the timestamp of that key's last release is the second half of a
// repeat pair. The rule runs once per key event, where the event reaches its window, before any
// shortcut, button, message box or screen sees it.
// A release can go where no filter sees it: Qt drops the key events of a window a message box
// blocks, so a key pressed to open a box and let go before the box is up has its release lost.
// On X11 every release is therefore also read as the server sends it (a key released after its
// last press is up); elsewhere (Wayland, Windows) the platform flags every repeat, so a press it
// does not flag is new.
#pragma once

#include <QObject>

#include <cstdint>
#include <map>

class QApplication;

namespace contalino {

// The plain decision, fed with a key's identity and the event's timestamp (milliseconds).
class KeyHoldTracker {
public:
    // Whether a press starts a new key action; a repeat of a held key returns false. Asking
    // again about the same press (same key, same timestamp) gives the same answer.
    bool acceptPress(std::uint32_t key, std::uint64_t timestamp, bool flaggedRepeat);
    // Whether a release ends a key action (false for the release of a repeat pair).
    bool acceptRelease(std::uint32_t key, std::uint64_t timestamp, bool flaggedRepeat);
    // A release as the window system sent it, before any window took it (or dropped it): a key
    // released between its last press and this one was up, whatever reached the windows. (It is
    // read before the presses queued ahead of it reach their window: a repeat the server sent in
    // the millisecond of the release is still a repeat.)
    void releaseSent(std::uint32_t key, std::uint64_t timestamp);
    // Forgets every key (the program lost the keyboard, so their releases will not come).
    void clear() { keys_.clear(); }
    // Whether the platform flags each repeat of a held key. Then a press that is not flagged is
    // new, even of a key that seems down (its release was lost). Off by default: X11's detectable
    // auto-repeat sends repeats as plain presses.
    void setRepeatsFlagged(bool flagged) { repeatsFlagged_ = flagged; }

    // A key that is down but has shown no press or repeat for this long was released where the
    // program could not see it: its next press is new.
    static constexpr std::uint64_t kForgottenAfterMs = 1500;

private:
    struct State {
        bool down = false;
        std::uint64_t lastPress = 0;    // timestamp of the last press or repeat seen
        std::uint64_t lastRelease = 0;  // timestamp of the last release, 0 when none
        std::uint64_t releaseSent = 0;  // the last release the window system sent, seen or not
        bool lastVerdict = true;        // the answer for the press at lastPress
    };
    std::map<std::uint32_t, State> keys_;
    bool repeatsFlagged_ = false;
};

// Installs both rules on the application (for every window, message boxes included) and asks the
// X server, where there is one, for detectable auto-repeat. A double click arrives as press,
// release, double click, release: the double click and the release after it are dropped, so the
// second half of a double click neither presses a button nor clicks a picture.
void installInputRules(QApplication& app);

}  // namespace contalino
