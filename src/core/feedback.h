// Feedback sounds and random background colours.
#pragma once

#include "core/app.h"
#include "platform/units.h"

#include <array>

namespace contalino {

// Background colours 0xBBGGRR; slot 0 exists but is never drawn.
inline constexpr std::array<Colour, 19> kBackgroundColours = {
    0x000000, 0xC0C0FF, 0x8080FF, 0x0080FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x8080FF, 0x0040C0, 0x80FF80,
    0xC0C0FF, 0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF};

void SuonoEsatto(App& app);
void SuonoErrato(App& app);
Colour ColoreCasuale(App& app);

}  // namespace contalino
