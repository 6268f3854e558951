/*
 * Turns an exercise's ScreenId into a function that builds its screen. Each table row pairs an id
 * with a maker, and family() produces the makers by binding a screen class to its variant values.
 * exerciseMaker() uses the exercise number as the index into the table, checks that the row found
 * really belongs to the id, and hands out the stored maker. No screen is built here: that happens
 * when the caller runs the maker with the App and an id.
 */
#include "navigation/exercisetable.h"

#include "exercises/arithmetic/arithmeticscreen.h"
#include "exercises/comparing/comparenumbers.h"
#include "exercises/comparing/comparequantities.h"
#include "exercises/counting/countingscreen.h"
#include "exercises/fingers/fingersscreen.h"
#include "exercises/makenumber/makenumberscreen.h"
#include "exercises/neighbours/neighboursscreen.h"
#include "exercises/orderdigits/orderdigitsscreen.h"
#include "exercises/ordinals/ordinalpicturesscreen.h"
#include "exercises/ordinals/ordinalwordsscreen.h"
#include "exercises/ordernumbers/ordernumbersscreen.h"
#include "exercises/ordering/orderquantities.h"
#include "exercises/pairs/pairsscreen.h"
#include "exercises/place/placescreen.h"
#include "exercises/towers/towersscreen.h"
#include "exercises/voice/voicescreen.h"
#include "exercises/words/wordsscreen.h"

#include <array>
#include <stdexcept>

namespace contalino {

namespace {
// A family screen built with the given variant values (none for a family of one screen).
template <class Family, class... Variant>
MakeExercise family(Variant... variant) {
    // The variant values are copied into the closure, so they outlive this call:
    // family<MakeNumberScreen>(4) later runs make_unique<MakeNumberScreen>(app, id, 4), and an
    // empty pack leaves just app and id. For ArithmeticScreen the copied value is a pointer, so
    // the object it points to must live as long as the maker. The id comes from the caller of the
    // maker, not from the table row.
    return [=](App& app, ScreenId id) -> std::unique_ptr<ExerciseScreen> { return std::make_unique<Family>(app, id, variant...); };
}

// The position in the table already implies the id; it is repeated here so that exerciseMaker()
// can notice a row in the wrong place.
struct Row {
    ScreenId screen;
    MakeExercise make;
};

using Voice = VoiceScreen::Variant;
using Place = PlaceScreen::Variant;
using Neighbours = NeighboursScreen::Variant;
using Towers = TowersScreen::Variant;
using Fingers = FingersScreen::Variant;
using Numbers = OrderNumbersScreen::Variant;
using Words = WordsScreen::Variant;
using Ordinals = OrdinalPicturesScreen::Variant;
using Counting = CountingScreen::Variant;
using Quantities = CompareQuantitiesScreen::Variant;
using Order = OrderQuantitiesScreen::Variant;
using Cards = PairsScreen::Cards;

// Built once, on the first call, and kept until the program ends, so references into it stay
// valid. The row at index n must be the one for exercise number n. A surplus row does not compile,
// but a shortage does: the rows left over at the end then hold an empty maker.
const std::array<Row, kExerciseCount>& table() {
    static const std::array<Row, kExerciseCount> rows = {{
        {ScreenId::Form00, family<VoiceScreen>(Voice::FixedRow)},
        {ScreenId::Form01, family<VoiceScreen>(Voice::ShuffledRow)},
        {ScreenId::Form02, family<VoiceScreen>(Voice::Typed)},
        {ScreenId::Form03, family<PlaceScreen>(Place::NameTag)},
        {ScreenId::Form04, family<PlaceScreen>(Place::Buttons)},
        {ScreenId::Form05, family<OrderDigitsScreen>()},
        {ScreenId::Form06, family<NeighboursScreen>(Neighbours::Between)},
        {ScreenId::Form07, family<NeighboursScreen>(Neighbours::Next)},
        {ScreenId::Form08, family<NeighboursScreen>(Neighbours::Previous)},
        {ScreenId::Form09, family<NeighboursScreen>(Neighbours::Missing)},

        {ScreenId::Form10, family<CountingScreen>(Counting::Grid3)},
        {ScreenId::Form11, family<CountingScreen>(Counting::Grid4)},
        {ScreenId::Form12, family<CountingScreen>(Counting::Hands)},
        {ScreenId::Form13, family<CountingScreen>(Counting::Sounds)},
        {ScreenId::Form14, family<CompareQuantitiesScreen>(Quantities::Towers)},
        {ScreenId::Form15, family<CompareQuantitiesScreen>(Quantities::Scattered)},
        {ScreenId::Form16, family<TowersScreen>(Towers::Between)},
        {ScreenId::Form17, family<TowersScreen>(Towers::Next)},
        {ScreenId::Form18, family<TowersScreen>(Towers::Previous)},
        {ScreenId::Form19, family<OrderQuantitiesScreen>(Order::Ascending)},

        {ScreenId::Form20, family<OrderQuantitiesScreen>(Order::Descending)},
        {ScreenId::Form21, family<CompareNumbersScreen>()},
        {ScreenId::form22, family<OrderNumbersScreen>(Numbers::Ascending)},
        {ScreenId::form23, family<OrderNumbersScreen>(Numbers::Descending)},
        {ScreenId::form24, family<WordsScreen>(Words::TypeDigits)},
        {ScreenId::form25, family<WordsScreen>(Words::TypeWords)},
        {ScreenId::Form26, family<FingersScreen>(Fingers::BothHands)},
        {ScreenId::Form27, family<FingersScreen>(Fingers::AddToGivenHand)},
        {ScreenId::Form28, family<PairsScreen>(PairsScreen::Variant{Cards::Pictures, true})},
        {ScreenId::Form29, family<PairsScreen>(PairsScreen::Variant{Cards::Pictures, false})},

        {ScreenId::Form30, family<MakeNumberScreen>(4)},
        {ScreenId::form31, family<MakeNumberScreen>(5)},
        {ScreenId::Form32, family<MakeNumberScreen>(6)},
        {ScreenId::Form33, family<MakeNumberScreen>(7)},
        {ScreenId::Form34, family<MakeNumberScreen>(8)},
        {ScreenId::Form35, family<MakeNumberScreen>(9)},
        {ScreenId::Form36, family<PairsScreen>(PairsScreen::Variant{Cards::Numbers, true})},
        {ScreenId::Form37, family<PairsScreen>(PairsScreen::Variant{Cards::Numbers, false})},
        {ScreenId::Form38, family<ArithmeticScreen>(&ArithmeticScreen::kForm38)},
        {ScreenId::Form39, family<ArithmeticScreen>(&ArithmeticScreen::kForm39)},

        {ScreenId::Form40, family<ArithmeticScreen>(&ArithmeticScreen::kForm40)},
        {ScreenId::Form41, family<ArithmeticScreen>(&ArithmeticScreen::kForm41)},
        {ScreenId::Form42, family<ArithmeticScreen>(&ArithmeticScreen::kForm42)},
        {ScreenId::Form43, family<ArithmeticScreen>(&ArithmeticScreen::kForm43)},
        {ScreenId::Form44, family<ArithmeticScreen>(&ArithmeticScreen::kForm44)},
        {ScreenId::Form45, family<OrdinalPicturesScreen>(Ordinals::ColourThePicture)},
        {ScreenId::Form46, family<OrdinalWordsScreen>()},
        {ScreenId::Form47, family<OrdinalPicturesScreen>(Ordinals::NameThePlace)},
    }};
    return rows;
}
}  // namespace

const MakeExercise& exerciseMaker(ScreenId id) {
    // Must come before the lookup, because operator[] of std::array does not check its index.
    if (!isExercise(id)) throw std::out_of_range("not an exercise screen");
    const Row& row = table()[std::size_t(exerciseNumber(id))];
    // With the rows of Form06 and Form07 swapped, asking for Form06 would find Form07 at index 6
    // and stop here instead of opening the wrong exercise. The empty maker of an unfilled row is
    // caught too. Only the row asked for is checked, so a misplaced one shows up when its exercise
    // is requested.
    if (row.screen != id || !row.make) throw std::logic_error("the exercise table is out of order");
    return row.make;
}

}  // namespace contalino
