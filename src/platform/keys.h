// Keys as the screens see them: KeyDown/KeyUp codes (Enter = 13, letters as capitals, digits
// 48..57, the keypad 96..105) and the 8-bit character of a typed key.
#pragma once

#include <QChar>

class QKeyEvent;

namespace contalino {

int keyCodeOf(const QKeyEvent& e);
// The Windows-1252 character of a typed key, 0 when the key types nothing.
int keyAsciiOf(const QKeyEvent& e);
QChar charOfAscii(int ascii);
// Shift 1, Ctrl 2, Alt 4.
int shiftOf(const QKeyEvent& e);

}  // namespace contalino
