/*
 * Draws additions and subtractions from one triple of numbers with m + k = n and judges the typed
 * result. A Variant supplies the layout and one or more Shapes, and a Shape says which term stands
 * in each cell and which one is asked for. NuovoCompito draws the triple, picks a shape, fills the
 * labels and stores the asked value in expectedAnswer_. Enter in the answer box leads to
 * text1KeyUp, which scores the answer; a right one closes the box and opens "avanti", whose
 * nextTask reopens the box and draws again.
 */
#include "exercises/arithmetic/arithmeticscreen.h"

#include "core/feedback.h"
#include "core/numbertext.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFFF00,
    .label1 = {555, 4440, 735, 375},
    .esatti = {1395, 4320, 975, 615},
    .label2 = {2955, 4440, 735, 495},
    .errati = {3795, 4320, 855, 615},
    .feedback = {5640, 4200, 975, 855},
    .avanti = {6240, 2640, 1935, 975},
};

}  // namespace

using T = ArithmeticScreen::Term;
using V = ArithmeticScreen::Variant;
// The answer box starts where the label ends: 420 + 3780 = 4200. Changing the label's width means
// moving the box as well.
const V ArithmeticScreen::kForm38{true, {420, 840, 3780, 1140}, {}, {4200, 840, 2175, 1215}, false, 1, {{{T::M, T::Plus, T::K, T::Equals, T::Blank}, T::N}}};
// Both shapes ask for K, once after the plus sign and once before it. The box must therefore
// follow the blank cell, which is why moveText1 is true.
const V ArithmeticScreen::kForm39{false, {}, {420, 1560, 2400, 3600, 4440}, {6240, 700, 1140, 1380}, true, 2,
                {{{T::M, T::Plus, T::Blank, T::Equals, T::N}, T::K}, {{T::Blank, T::Plus, T::M, T::Equals, T::N}, T::K}}};
const V ArithmeticScreen::kForm40{false, {}, {480, 1620, 2460, 3660, 4500}, {6300, 700, 1140, 1380}, true, 3,
                {{{T::M, T::Plus, T::K, T::Equals, T::Blank}, T::N},
                 {{T::M, T::Plus, T::Blank, T::Equals, T::N}, T::K},
                 {{T::Blank, T::Plus, T::M, T::Equals, T::N}, T::K}}};
const V ArithmeticScreen::kForm41{true, {420, 840, 3660, 1140}, {}, {4080, 840, 2295, 1215}, false, 1, {{{T::N, T::Minus, T::M, T::Equals, T::Blank}, T::K}}};
// With a single shape the blank never changes place, so the box is designed straight over the
// third cell (2520 against a cell left of 2460) and is not moved.
const V ArithmeticScreen::kForm42{false, {}, {480, 1620, 2460, 3660, 4500}, {2520, 700, 1260, 1380}, false, 1,
                {{{T::N, T::Minus, T::Blank, T::Equals, T::M}, T::K}}};
const V ArithmeticScreen::kForm43{false, {}, {480, 1620, 2460, 3660, 4500}, {480, 700, 1260, 1380}, false, 1,
                {{{T::Blank, T::Minus, T::K, T::Equals, T::M}, T::N}}};
const V ArithmeticScreen::kForm44{false, {}, {480, 1620, 2460, 3660, 4500}, {6300, 700, 1140, 1380}, true, 3,
                {{{T::N, T::Minus, T::K, T::Equals, T::Blank}, T::M},
                 {{T::N, T::Minus, T::Blank, T::Equals, T::M}, T::K},
                 {{T::Blank, T::Minus, T::M, T::Equals, T::K}, T::N}}};


// variant is dereferenced at once and kept as a reference, so it must not be null and must outlive
// the screen. The static kForm rows meet both conditions.
ArithmeticScreen::ArithmeticScreen(App& app, ScreenId id, const Variant* variant)
    : ExerciseScreen(app, id, kFrame), variant_(*variant) {
    const Font big{QStringLiteral("Arial"), 48, true};
    if (variant_.singleLine) {
        cells_.push_back(&add<Label>(QStringLiteral("EtichettaNumero"), LabelDesign{.rect = variant_.line, .font = big, .wordWrap = false}));
    } else {
        for (int i = 0; i < 5; ++i)
            cells_.push_back(&add<Label>(QStringLiteral("EtichettaNumero"),
                                         LabelDesign{.caption = QStringLiteral("?"), .rect = {variant_.cellLefts[i], 700, 1140, 1380}, .font = big,
                                                     .align = Align::Centre, .wordWrap = false},
                                         i));
    }
    text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.rect = variant_.text1, .font = big, .align = Align::Centre});
    text1_->onKeyUp = [this](int& code, int) { text1KeyUp(code); };
}

// n is drawn from 3 to 9 and k from 0 to n - 1, so m = n - k is at least 1 while k may be 0. With
// n = 7 and k = 2, m is 5; the second shape of kForm40 then reads "5 + _ = 7" and expects 2.
void ArithmeticScreen::NuovoCompito() {
    AppState& s = app().state;
    setBackground(ColoreCasuale(app()));
    const int n = drawInt(app().random, 7, 3);
    s.currentAnswer = std::int16_t(n);
    const int k = drawInt(app().random, n, 0);
    const int m = n - k;
    text1_->setText(QString());
    // The draw is 1-based, hence v - 1 as the index. variantCount must not exceed the number of
    // shapes in the row.
    const int v = variant_.variantCount > 1 ? drawInt(app().random, variant_.variantCount, 1) : 1;
    const Shape& shape = variant_.shapes[std::size_t(v - 1)];

    auto value = [&](Term t) { return t == Term::M ? m : t == Term::K ? k : n; };
    auto text = [&](Term t) -> QString {
        switch (t) {
        case Term::Plus: return QStringLiteral("+");
        case Term::Minus: return QStringLiteral("-");
        case Term::Equals: return QStringLiteral("=");
        case Term::Blank: return QString();
        default: return signText(value(t));
        }
    };
    if (variant_.singleLine) {
        const Term* c = shape.cells;
        // Just the first three cells are read here; the equals sign and the blank are written out.
        // A single-line shape must therefore end in Equals, Blank.
        cells_[0]->setCaption(text(c[0]) + QLatin1Char(' ') + text(c[1]) + QLatin1Char(' ') + text(c[2]) + QStringLiteral(" = _________"));
        // The answer box lies over the line; no stroke of it shows beside the box.
        cells_[0]->showCaptionUpTo(QStringLiteral("_"));
    } else {
        for (int i = 0; i < 5; ++i) {
            cells_[std::size_t(i)]->setCaption(text(shape.cells[i]));
            if (shape.cells[i] == Term::Blank && variant_.moveText1) text1_->setLeft(variant_.cellLefts[i]);
        }
    }
    // The asked term decides the expected value. currentAnswer holds n even when K is asked for,
    // so judging has to use expectedAnswer_.
    expectedAnswer_ = std::int16_t(value(shape.asked));
    if (text1_->isEnabled()) text1_->setFocus();
}

// Key code 13 is Enter. Enter on an empty box is ignored and does not count as a mistake.
void ArithmeticScreen::text1KeyUp(int& keyCode) {
    if (keyCode != 13 || text1_->text().isEmpty()) return;
    if (keptDigits(text1_->text()) == expectedAnswer_) {
        correctStep();
        BottoneAvanti().setEnabled(true);
        // Closing the box keeps a second Enter from scoring the same task again.
        text1_->setEnabled(false);
    } else {
        wrongStep();
        if (text1_->isEnabled()) text1_->setFocus();
    }
}

void ArithmeticScreen::nextTask() {
    // The box must be enabled before NuovoCompito, which gives it the focus only when it is
    // enabled.
    text1_->setEnabled(true);
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

}  // namespace contalino
