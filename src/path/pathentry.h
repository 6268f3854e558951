// "&Percorso" on the main menu: asks for the child's disk, checks it and greets the child.
#pragma once

#include "core/app.h"

namespace contalino {

// With a class, "Chi sei?" comes instead of the disk.
void EntrataPercorso(App& app);
// Steps 2 on of the entry, on the drive as it is: checks the student file, greets the child and
// shows progress page 1. False when the disk was refused (the child was told why).
bool checkDiskAndGreet(App& app);
// Whether this PC still holds the child it works for (always, without a class). When another PC
// has taken the child over, the child is told, nothing more is written for them, and "Chi sei?"
// comes back. When the child's folder cannot be reached (the class's stick pulled out, the share
// gone) the child is told so and may try again; on No, nothing is written and "Chi sei?" comes
// back. Asked right before a record is written and before an exercise is entered.
bool stillHoldsChild(App& app);
// The scanning of a class's shared screens, from the aids of its children: read once before
// "Chi sei?" (which reads the class anew each time it opens) when a screen needs it.
void readClassScanning(App& app);

}  // namespace contalino
