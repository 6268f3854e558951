// The fixed table of the 48 exercises: what the catalogue pages, the progress pages and the
// exercise frame know about each one.
#pragma once

#include "core/screenid.h"
#include "platform/units.h"

#include <QString>

#include <array>

namespace contalino {

enum class StartEvent { Load, Activate, LoadThenActivate };
enum class CheckIn { BottoneAvanti, AltroNumero, Esatto, BottoneConferma, DropHandler };
enum class MenuSet { A, B, C, D, E, F, G };

struct Exercise {
    int page;                    // 1..5
    int index;                   // 0..9
    const char* buttonName;      // catalogue button ("Command4", ...)
    const char* caption;         // catalogue caption, UTF-8
    const char* progressCaption; // progress page caption, UTF-8
    StartEvent start;
    CheckIn checkIn;
    bool azzeraRestartsClock;
    MenuSet menu;

    int number() const { return 10 * (page - 1) + index; }
    ScreenId screen() const { return exerciseScreen(number()); }
};

namespace catalogue {
const std::array<Exercise, kExerciseCount>& all();
const Exercise& exercise(int page, int index);
const Exercise& of(ScreenId id);
int exercisesOnPage(int page);  // 10, or 8 on page 5
// The background of catalogue page and progress page 1..5.
Colour pageBackground(int page);

// Menu captions of a set: "Azzera conteggio", "Informazioni", "Esci".
struct MenuCaptions {
    QString azzera, informazioni, esci;
};
MenuCaptions menuCaptions(MenuSet set);

// An exercise's catalogue and progress page captions in the language of now.
QString caption(const Exercise& e);
QString progressCaption(const Exercise& e);
}  // namespace catalogue

}  // namespace contalino
