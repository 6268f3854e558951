// Driving screens as a child would: clicks, keys, typing and drags on the real widgets.
#pragma once

#include "platform/forms.h"

#include <QTest>

namespace contalino::test {

void click(Control& c);
void pressKey(Control& c, Qt::Key key, const QString& text = QString());
void releaseKey(Control& c, Qt::Key key);
void typeText(Control& c, const QString& text);
void pressEnter(Control& c);  // press and release
// A key held down: its first press, `repeats` auto-repeated release/press pairs as Qt delivers
// them, and the final release.
void holdKey(QWidget& w, Qt::Key key, const QString& text, int repeats);
void typeOnScreen(Screen& s, Qt::Key key, const QString& text);
// Presses on the source, moves onto the middle of the target and releases there.
void drag(Control& source, Control& target);
// The same, releasing at a point of the screen's design area (twips).
void dragTo(Control& source, Screen& screen, int xTwips, int yTwips);
QString caption(const Control& c);
void settle();  // runs posted events and deletes closed screens

}  // namespace contalino::test
