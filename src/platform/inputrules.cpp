#include "platform/inputrules.h"

#ifndef _WIN32
#include "platform/x11autorepeat.h"
#endif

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
    if (k.down)
        verdict = timestamp - k.lastPress > kForgottenAfterMs;  // a repeat, unless its release was missed
    else
        verdict = !(k.lastRelease != 0 && timestamp == k.lastRelease);  // a repeat pair's second half
    k.down = true;
    k.lastPress = timestamp;
    k.lastVerdict = verdict;
    return verdict;
}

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

class InputRules : public QObject {
public:
    using QObject::QObject;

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
    app.installEventFilter(new InputRules(&app));
#ifndef _WIN32
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>())
        contalino_request_detectable_autorepeat(x11->connection());
#endif
}

}  // namespace contalino
