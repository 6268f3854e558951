#include "platform/inputrules.h"

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include "platform/x11autorepeat.h"

#include <xcb/xcb.h>
#endif

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

namespace contalino {

bool KeyHoldTracker::acceptPress(std::uint32_t key, std::uint64_t timestamp, bool flaggedRepeat) {
    State& k = keys_[key];
    // A repeat the platform flags is never a new press, whatever its timestamp: Wayland's
    // repeats carry the timestamp of the press that began the hold.
    if (flaggedRepeat) {
        k.down = true;
        return false;
    }
    if (k.down && timestamp == k.lastPress) return k.lastVerdict;  // the same press, asked again
    bool verdict;
    if (k.down)  // a repeat, unless its release was missed
        verdict = repeatsFlagged_ || (k.releaseSent >= k.lastPress && k.releaseSent < timestamp) || timestamp - k.lastPress > kForgottenAfterMs;
    else
        verdict = !(k.lastRelease != 0 && timestamp == k.lastRelease);  // a repeat pair's second half
    k.down = true;
    k.lastPress = timestamp;
    k.lastVerdict = verdict;
    return verdict;
}

void KeyHoldTracker::releaseSent(std::uint32_t key, std::uint64_t timestamp) { keys_[key].releaseSent = timestamp; }

bool KeyHoldTracker::acceptRelease(std::uint32_t key, std::uint64_t timestamp, bool flaggedRepeat) {
    if (flaggedRepeat) return false;
    State& k = keys_[key];
    k.down = false;
    k.lastRelease = timestamp;
    return true;
}

namespace {

std::uint32_t keyIdentity(const QKeyEvent& e) {
    // The physical key when the platform says it; otherwise Qt's key code.
    return e.nativeScanCode() != 0 ? e.nativeScanCode() : std::uint32_t(e.key()) | 0x80000000u;
}

class InputRules : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    void setRepeatsFlagged(bool flagged) { tracker_.setRepeatsFlagged(flagged); }

    // The X server's releases as it sends them, also those to a window a message box blocks.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
        if (type == QByteArrayLiteral("xcb_generic_event_t")) {
            const auto* e = static_cast<const xcb_generic_event_t*>(message);
            if ((e->response_type & 0x7f) == XCB_KEY_RELEASE) {
                const auto* k = static_cast<const xcb_key_release_event_t*>(message);
                tracker_.releaseSent(k->detail, k->time);
            }
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Shortcuts (access keys, menu keys) are tried before the window sees the press: a
            // repeat claims the key here, so no shortcut runs, and the press is dropped below.
            auto* e = static_cast<QKeyEvent*>(event);
            if (!tracker_.acceptPress(keyIdentity(*e), e->timestamp(), e->isAutoRepeat())) {
                e->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            if (watched->isWindowType()) {
                auto* e = static_cast<QKeyEvent*>(event);
            if (!tracker_.acceptPress(keyIdentity(*e), e->timestamp(), e->isAutoRepeat())) return true;
            }
            break;
        case QEvent::KeyRelease:
            if (watched->isWindowType()) {
                auto* e = static_cast<QKeyEvent*>(event);
                if (!tracker_.acceptRelease(keyIdentity(*e), e->timestamp(), e->isAutoRepeat())) return true;
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (watched->isWidgetType()) {
                releaseAfterDoubleClick_ = watched;
                return true;
            }
            break;
        case QEvent::MouseButtonPress: releaseAfterDoubleClick_ = nullptr; break;
        case QEvent::MouseButtonRelease:
            if (watched == releaseAfterDoubleClick_) {
                releaseAfterDoubleClick_ = nullptr;
                return true;
            }
            break;
        case QEvent::ApplicationStateChange:
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) tracker_.clear();
            break;
        default: break;
        }
        return false;
    }

private:
    KeyHoldTracker tracker_;
    QPointer<QObject> releaseAfterDoubleClick_;
};

}  // namespace

void installInputRules(QApplication& app) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    auto* rules = new InputRules(&app);
    app.installEventFilter(rules);
    bool plainPressRepeats = false;
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>()) {
        plainPressRepeats = contalino_request_detectable_autorepeat(x11->connection()) != 0;
        app.installNativeEventFilter(rules);
    }
#endif
    rules->setRepeatsFlagged(!plainPressRepeats);
}

}  // namespace contalino
