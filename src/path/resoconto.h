// The completion report of a guided-path run and the result record it appends.
#pragma once

#include "core/app.h"
#include "core/guidedrun.h"

#include <functional>

namespace contalino {

// The report's text for a completed run: the counts and the elapsed time of the state, the
// name and the time limit of the guided run.
QString resocontoText(const AppState& s, const GuidedRun& run);

// Shows the report, then appends the record to "a:\eseguito" + resultFileKey. A record that
// cannot be written is not lost silently: the child is told and may try again.
// False when this PC no longer holds the child (nothing was written; "Chi sei?" is shown).
bool ResocontoEsercizio(App& app, const GuidedRun& run);

// What the path does once a run's record is written (the self-moving path of a child whose
// teacher turned it on); true when it put a new exercise on the path, and the child is told.
using AfterRecord = std::function<bool(App&, const GuidedRun&)>;
void setAfterRecord(AfterRecord after);

}  // namespace contalino
