/*
 * Turns a test's clicks, keys and drags into Qt events sent straight to the chosen widget,
 * whatever has the focus. The handlers have run by the time a helper returns, but posted work,
 * such as the deletion of a replaced screen, waits for settle().
 */
#include "support/gui.h"

#include <QCoreApplication>

namespace contalino::test {

void click(Control& c) {
    QWidget& w = c.widget();
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center());
}

void pressKey(Control& c, Qt::Key key, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&c.widget(), &e);
}

void releaseKey(Control& c, Qt::Key key) {
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&c.widget(), &e);
}

void typeText(Control& c, const QString& text) {
    for (QChar ch : text) {
        // The letter is raised to upper case first because Qt numbers its letter keys from 'A':
        // 'c' gives Key_A + 2, Key_C. Other characters travel only in the event's text.
        const Qt::Key key = ch.isDigit() ? Qt::Key(Qt::Key_0 + (ch.unicode() - '0'))
                            : ch.isLetter() ? Qt::Key(Qt::Key_A + (ch.toUpper().unicode() - 'A'))
                                            : Qt::Key_unknown;
        pressKey(c, key, QString(ch));
        releaseKey(c, key);
    }
}

void pressEnter(Control& c) {
    pressKey(c, Qt::Key_Return, QStringLiteral("\r"));
    releaseKey(c, Qt::Key_Return);
}

// Repeats come as release and press pairs marked auto-repeat, and only the last release is a real
// one: 2 repeats send six events.
void holdKey(QWidget& w, Qt::Key key, const QString& text, int repeats) {
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent e(type, key, Qt::NoModifier, text, autoRepeat);
        QCoreApplication::sendEvent(&w, &e);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

// Sends the press to the screen itself rather than to a control, with no release after it.
void typeOnScreen(Screen& s, Qt::Key key, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&s, &e);
}

namespace {
void dragToGlobal(Control& source, const QPoint& global) {
    QWidget& w = source.widget();
    QTest::mousePress(&w, Qt::LeftButton, {}, w.rect().center());
    // Mapped after the press, so the point is right even if the press moved the source. The move
    // and release also go to the source, in its own coordinates, though the point may lie outside
    // it.
    const QPoint local = w.mapFromGlobal(global);
    QTest::mouseMove(&w, local);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, local);
}
}  // namespace

void drag(Control& source, Control& target) {
    dragToGlobal(source, target.widget().mapToGlobal(target.widget().rect().center()));
}

void dragTo(Control& source, Screen& screen, int xTwips, int yTwips) {
    dragToGlobal(source, screen.client().mapToGlobal(QPoint(zoom::px(xTwips), zoom::px(yTwips))));
}

QString caption(const Control& c) {
    if (auto* l = dynamic_cast<const Label*>(&c)) return l->caption();
    if (auto* b = dynamic_cast<const Button*>(&c)) return b->caption();
    if (auto* t = dynamic_cast<const TextBox*>(&c)) return t->text();
    return {};
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents() alone may leave deferred deletions pending when no event loop is running.
    // After this, pointers to a replaced screen or its controls must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace contalino::test
