// The completion report of a guided-path run and the result record it appends.
#pragma once

#include "core/app.h"

namespace contalino {

// The report's text for the run held in the state.
QString resocontoText(const AppState& s);

// Shows the report, then appends the record to "a:\eseguito" + resultFileKey. A record that
// cannot be written is not lost silently: the child is told and may try again.
void ResocontoEsercizio(App& app);

}  // namespace contalino
