// Everything a screen design is written with, in one include: the units (units.h), the key
// codes (keys.h), the controls (controls.h) and the screen itself (screen.h).
#pragma once

#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/units.h"
