// Background work that yields the processor to the window: the thread that calls this (and the
// threads it starts afterwards, which inherit it) runs below the window's priority.
#pragma once

namespace contalino {

void lowerThisThreadsPriority();

}  // namespace contalino
