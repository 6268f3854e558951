// "&Percorso" on the main menu: asks for the child's disk, checks it and greets the child.
#pragma once

#include "core/app.h"

namespace contalino {

// With a class, "Chi sei?" comes instead of the disk.
void EntrataPercorso(App& app);
// Steps 2 on of the entry, on the drive as it is: checks the student file, greets the child and
// shows progress page 1. False when the disk was refused (the child was told why).
bool checkDiskAndGreet(App& app);

}  // namespace contalino
