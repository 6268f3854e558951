// The shared routines every screen calls.
#pragma once

#include "core/app.h"

#include <QString>

#include <cstdint>

namespace contalino {

// Seeds the random draws from the clock and shows the start screen.
void AvviaProgramma(App& app);
// Seeds the random draws from the clock (AvviaProgramma, and form25's Load).
void seedFromClock(App& app);
// The information box with the program's credits.
void MostraInformazioni(App& app);
// Asks "Vuoi uscire dal programma?" and ends the program on Yes.
void ChiediUscita(App& app);
// Asks "Vuoi tornare al menù?" (exercise screens and progress pages); true on Yes.
bool askBackToMenu(App& app);
// The child of a class leaves the path (to free practice from an exercise of the path): the
// child's lock goes back at once, so that another PC may take the name. The child's aids stay
// while the child goes on at this PC, but not the child's language (childLanguageEnds).
void childLeavesPath(App& app);
// The texts go back to the PC's language: the child's own language ends as the child leaves the
// path, whichever way.
void childLanguageEnds(App& app);
// The child has gone (back on the main menu, or taken over by another PC): the lock goes back and
// the child's aids end; the screens before the next child are the class's and the PC's.
void childLeaves(App& app);
// True when the path names an existing ordinary, not hidden file. Throws DriveNotReady.
bool EsisteFile(App& app, const QString& path);
// Small letters a..z become capitals; every other code is returned unchanged.
std::int16_t TastoMaiuscolo(std::int16_t& keyCode);
// The Italian words of an amount below one thousand billion, in capitals without blanks.
QString NumeroInLettere(AppState& state, double amount);

// The credit text of the information box.
QString creditText();

}  // namespace contalino
