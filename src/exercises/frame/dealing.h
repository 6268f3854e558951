// Routines several exercise families share: dealing a row of controls into a random order of
// places, and the table of picture-set letters of the card pictures.
#pragma once

#include "platform/forms.h"
#include "platform/random.h"

#include <array>
#include <vector>

namespace contalino {

enum class Axis { Horizontal, Vertical };

// ScombiccheraPosti: every control's left edge (its top, for a column) is set to 0 ("not yet
// placed"); then for place j = 0, 1, ... a start index is drawn and stepped on to the next
// control not yet placed, which goes to first + step * j. Returns the controls in the order of
// their new places.
std::vector<Control*> ScombiccheraPosti(Random& random, const std::vector<Control*>& row, int first, int step, Axis axis = Axis::Horizontal);

// LeggiCarattere: "a" .. "n" without "j" and "k" at indexes 1..12; index 0 stays empty.
std::array<QString, 13> LeggiCarattere();

}  // namespace contalino
