#include "core/catalogue.h"

#include "core/voicetext.h"

#include <stdexcept>

namespace contalino::catalogue {

namespace {
using S = StartEvent;
using C = CheckIn;
using M = MenuSet;

constexpr std::array<Exercise, kExerciseCount> kTable = {{
    {1, 0, "Command4", SPOKEN_UTF8("&0   Dalla voce al grafema - 1"), SPOKEN_UTF8("&0    Voce grafema - 1"), S::Load, C::BottoneAvanti, true, M::A},
    {1, 1, "Command9", SPOKEN_UTF8("&1   Dalla voce al grafema - 2"), SPOKEN_UTF8("&1    Voce grafema - 2"), S::Activate, C::BottoneAvanti, true, M::A},
    {1, 2, "Command13", SPOKEN_UTF8("&2   Dalla voce al grafema - 3"), SPOKEN_UTF8("&2    Voce grafema - 3"), S::Activate, C::BottoneAvanti, true, M::A},
    {1, 3, "Command5", SPOKEN_UTF8("&3         Sistema il cartellino"), SPOKEN_UTF8("&3  Sistema il cartellino"), S::Load, C::AltroNumero, true, M::B},
    {1, 4, "Command10", SPOKEN_UTF8("&4       Il posto del numero"), SPOKEN_UTF8("&4     Il posto del numero"), S::Activate, C::AltroNumero, true, M::B},
    {1, 5, "Command11", SPOKEN_UTF8("&5              Ordina i numeri"), SPOKEN_UTF8("&5      Ordina i numeri"), S::Load, C::BottoneAvanti, true, M::C},
    {1, 6, "Command12", SPOKEN_UTF8("&6  Numero in mezzo"), SPOKEN_UTF8("&6     Numero in mezzo"), S::Activate, C::BottoneAvanti, true, M::C},
    {1, 7, "Command7", SPOKEN_UTF8("&7  Numero successivo"), SPOKEN_UTF8("&7  Numero successivo"), S::Activate, C::BottoneAvanti, true, M::C},
    {1, 8, "Command6", SPOKEN_UTF8("&8       Numero precedente"), SPOKEN_UTF8("&8   Numero precedente"), S::Activate, C::BottoneAvanti, true, M::C},
    {1, 9, "Command8", SPOKEN_UTF8("&9     Numero che manca"), SPOKEN_UTF8("&9   Numero che manca"), S::Activate, C::BottoneAvanti, true, M::C},

    {2, 0, "Command4", SPOKEN_UTF8("&0            Conta fino a 9  -  1°"), SPOKEN_UTF8("&0  Conta fino a 9  -  1°"), S::Activate, C::Esatto, true, M::A},
    {2, 1, "Command9", SPOKEN_UTF8("&1           Conta fino a 9  -  2°"), SPOKEN_UTF8("&1 Conta fino a 9  -  2°"), S::Activate, C::Esatto, true, M::A},
    {2, 2, "Command13", SPOKEN_UTF8("&2            Conta fino a 9  -  3°"), SPOKEN_UTF8("&2 Conta fino a 9  -  3°"), S::Activate, C::Esatto, true, M::A},
    {2, 3, "Command5", SPOKEN_UTF8("&3              Conta fino a 9  -  4°"), SPOKEN_UTF8("&3 Conta fino a 9  -  4°"), S::Activate, C::Esatto, true, M::A},
    {2, 4, "Command10", SPOKEN_UTF8("&4           Confronta le torri"), SPOKEN_UTF8("&4   Confronta le torri"), S::Activate, C::BottoneAvanti, true, M::A},
    {2, 5, "Command11", SPOKEN_UTF8("&5          Confronta quantità"), SPOKEN_UTF8("&5      Confronta quantità"), S::Activate, C::BottoneAvanti, true, M::A},
    {2, 6, "Command12", SPOKEN_UTF8("&6             Torre in mezzo"), SPOKEN_UTF8("&6      Torre in mezzo"), S::Load, C::BottoneConferma, true, M::E},
    {2, 7, "Command7", SPOKEN_UTF8("&7       Torre successiva"), SPOKEN_UTF8("&7  Torre successiva"), S::Load, C::BottoneConferma, true, M::E},
    {2, 8, "Command6", SPOKEN_UTF8("&8          Torre  precedente"), SPOKEN_UTF8("&8  Torre precedente"), S::Load, C::BottoneConferma, true, M::E},
    {2, 9, "Command8", SPOKEN_UTF8("&9     Ordina le quantità - asc."), SPOKEN_UTF8("&9 Ordina quantità - asc"), S::Activate, C::BottoneAvanti, false, M::F},

    {3, 0, "Command4", SPOKEN_UTF8("&0    Ordina le quantità - disc."), SPOKEN_UTF8("&0  Ordina quantità-disc."), S::Activate, C::BottoneAvanti, false, M::F},
    {3, 1, "Command9", SPOKEN_UTF8("&1         Confronta i numeri"), SPOKEN_UTF8("&1   Confronta i numeri"), S::Load, C::BottoneAvanti, true, M::A},
    {3, 2, "Command13", SPOKEN_UTF8("&2   Ordina numeri - cresc."), SPOKEN_UTF8("&2 Ordina numeri - cresc."), S::Activate, C::BottoneAvanti, true, M::D},
    {3, 3, "Command5", SPOKEN_UTF8("&3   Ordina numeri - decresc."), SPOKEN_UTF8("&3 Ordina num. decresc."), S::Activate, C::BottoneAvanti, true, M::D},
    {3, 4, "Command10", SPOKEN_UTF8("&4    Scrivi il numero in cifre"), SPOKEN_UTF8("&4         Scrivi  in cifre"), S::Activate, C::BottoneAvanti, true, M::D},
    {3, 5, "Command11", SPOKEN_UTF8("&5   Scrivi il numero in lettere"), SPOKEN_UTF8("&5      Scrivi   in lettere"), S::LoadThenActivate, C::BottoneAvanti, true, M::D},
    {3, 6, "Command12", SPOKEN_UTF8("&6   Forma numeri con le dita"), SPOKEN_UTF8("&6  Forma num. con dita"), S::Activate, C::Esatto, true, M::A},
    {3, 7, "Command7", SPOKEN_UTF8("&7              Aggiungi le dita"), SPOKEN_UTF8("&7       Aggiungi le dita"), S::Activate, C::Esatto, true, M::A},
    {3, 8, "Command6", SPOKEN_UTF8("&8   Forma num. con carte - 1"), SPOKEN_UTF8("&8 Forma n. con carte - 1"), S::Activate, C::DropHandler, false, M::F},
    {3, 9, "Command8", SPOKEN_UTF8("&9   Forma num. con carte - 2"), SPOKEN_UTF8("&9 Forma n. con carte - 2"), S::Activate, C::DropHandler, false, M::F},

    {4, 0, "Command4", SPOKEN_UTF8("&0      Forma il numero 4"), SPOKEN_UTF8("&0   Forma il numero 4"), S::Load, C::BottoneAvanti, true, M::A},
    {4, 1, "Command9", SPOKEN_UTF8("&1       Forma il numero 5"), SPOKEN_UTF8("&1  Forma il numero 5"), S::Load, C::BottoneAvanti, true, M::A},
    {4, 2, "Command13", SPOKEN_UTF8("&2       Forma il numero 6"), SPOKEN_UTF8("&2   Forma il numero 6"), S::Load, C::BottoneAvanti, true, M::A},
    {4, 3, "Command5", SPOKEN_UTF8("&3     Forma il numero 7"), SPOKEN_UTF8("&3  Forma il numero  7"), S::Load, C::BottoneAvanti, true, M::A},
    {4, 4, "Command10", SPOKEN_UTF8("&4      Forma il numero 8"), SPOKEN_UTF8("&4  Forma il numero 8"), S::Load, C::BottoneAvanti, true, M::A},
    {4, 5, "Command11", SPOKEN_UTF8("&5     Forma il numero 9"), SPOKEN_UTF8("&5 Forma il numero 9"), S::Load, C::BottoneAvanti, true, M::A},
    {4, 6, "Command12", SPOKEN_UTF8("&6      Forma i numeri - 1"), SPOKEN_UTF8("&6   Forma i numeri - 1"), S::Activate, C::DropHandler, false, M::F},
    {4, 7, "Command7", SPOKEN_UTF8("&7         Forma i numeri - 2"), SPOKEN_UTF8("&7   Forma i numeri - 2"), S::Activate, C::DropHandler, false, M::F},
    {4, 8, "Command6", SPOKEN_UTF8("&8          Trova la somma"), SPOKEN_UTF8("&8  Trova la somma"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},
    {4, 9, "Command8", SPOKEN_UTF8("&9   Trova un addendo"), SPOKEN_UTF8("&9 Trova un addendo"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},

    {5, 0, "Command4", SPOKEN_UTF8("&0        Addizioni miste"), SPOKEN_UTF8("&0   Addizioni miste"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},
    {5, 1, "Command9", SPOKEN_UTF8("&1         Trova il resto"), SPOKEN_UTF8("&1    Trova il resto"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},
    {5, 2, "Command13", SPOKEN_UTF8("&2      Trova il sottraendo"), SPOKEN_UTF8("&2      Trova il sottraendo"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},
    {5, 3, "Command5", SPOKEN_UTF8("&3     Trova il minuendo"), SPOKEN_UTF8("&3   Trova il minuendo"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},
    {5, 4, "Command10", SPOKEN_UTF8("&4    Sottrazioni miste"), SPOKEN_UTF8("&4     Sottrazioni miste"), S::LoadThenActivate, C::BottoneAvanti, true, M::A},
    {5, 5, "Command2", SPOKEN_UTF8("&5      Numeri Ordinali - colora"), SPOKEN_UTF8("&5  Num. Ordinali-colora"), S::Activate, C::BottoneAvanti, false, M::F},
    {5, 6, "Command3", SPOKEN_UTF8("&6  Riordina numeri ordinali"), SPOKEN_UTF8("&6   Riordina num. ord."), S::Load, C::BottoneAvanti, false, M::G},
    {5, 7, "Command6", SPOKEN_UTF8("&7    Numeri Ordinali - il posto"), SPOKEN_UTF8("&7   Num. ordinali il posto"), S::Activate, C::BottoneAvanti, false, M::F},
}};
}  // namespace

// The table lives as long as the program, so references from this and the two lookups below stay
// valid.
const std::array<Exercise, kExerciseCount>& all() { return kTable; }

// Pages count from 1 and indexes from 0: page 3, index 4 is position 10 * 2 + 4 = 24, "Scrivi il
// numero in cifre".
const Exercise& exercise(int page, int index) {
    const int n = 10 * (page - 1) + index;
    // The index is checked against its own page, not just the table's size. Otherwise page 1 with
    // index 12 would quietly return index 2 of page 2, and page 5 with index 8 would read position
    // 48, one past the end.
    if (page < 1 || page > kPageCount || index < 0 || index >= exercisesOnPage(page)) throw std::out_of_range("no such exercise");
    return kTable[std::size_t(n)];
}

// The way back from Exercise::screen(): the screen's exercise number is used directly as the table
// position. Other screens are turned away first, as they have no row.
const Exercise& of(ScreenId id) {
    if (!isExercise(id)) throw std::out_of_range("not an exercise screen");
    return kTable[std::size_t(exerciseNumber(id))];
}

// Only the last page is short: 4 * 10 + 8 = 48 rows. The bounds check in exercise() relies on
// this, so the 8 must change together with the table and kExerciseCount.
int exercisesOnPage(int page) { return page == kPageCount ? 8 : 10; }

Colour pageBackground(int page) {
    // Colours are 0xBBGGRR, so page 3's 0x0080FF is full red with half green, an orange. The list
    // is as long as kPageCount; a page added without a colour would get 0, black.
    constexpr Colour kBackgrounds[kPageCount] = {0xC0FFFF, 0xFFC0C0, 0x0080FF, 0xFFFF80, 0x8080FF};
    // A page out of range gets a light grey here instead of an exception.
    return page >= 1 && page <= kPageCount ? kBackgrounds[page - 1] : 0xE0E0E0;
}

QString caption(const Exercise& e) { return tr(e.caption); }
QString progressCaption(const Exercise& e) { return tr(e.progressCaption); }

MenuCaptions menuCaptions(MenuSet set) {
    auto make = [](bool amp, int azzeraBlanks, int infoBlanks) {
        const QString a = amp ? QStringLiteral("&") : QString();
        return MenuCaptions{a + tr("Azzera conteggio") + QString(azzeraBlanks, QLatin1Char(' ')),
                            a + tr("Informazioni") + QString(infoBlanks, QLatin1Char(' ')), a + tr("Esci")};
    };
    switch (set) {
    case MenuSet::A: return make(true, 8, 10);
    case MenuSet::B: return make(true, 7, 10);
    case MenuSet::C: return make(true, 10, 11);
    case MenuSet::D: return make(true, 8, 9);
    case MenuSet::E: return make(false, 8, 10);
    case MenuSet::F: return make(false, 7, 10);
    case MenuSet::G: return make(false, 10, 11);
    }
    return make(true, 8, 10);
}

}  // namespace contalino::catalogue
