// "&Percorso" on the main menu: asks for the child's disk, checks it and greets the child.
#pragma once

#include "core/app.h"

namespace contalino {

void EntrataPercorso(App& app);

}  // namespace contalino
