/*
 * Asks for the digit that completes a sum with a fixed total, taken from a row of buttons or from
 * the keyboard. A key is turned into a press of its button, so both ways end in digitChosen(). A
 * right digit locks the row and opens "avanti"; the frame then makes the completion check, and
 * nextTask() unlocks the row for a new sum.
 */
#include "exercises/makenumber/makenumberscreen.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "core/numbertext.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFFF00,
    .label1 = {480, 5010, 735, 375},
    .esatti = {1320, 4890, 975, 615},
    .label2 = {2580, 4995, 735, 495},
    .errati = {3420, 4875, 855, 615},
    .feedback = {4920, 4800, 975, 855},
    .avanti = {5880, 3480, 1935, 975},
};
}  // namespace

MakeNumberScreen::MakeNumberScreen(App& app, ScreenId id, int total) : ExerciseScreen(app, id, kFrame), total_(total) {
    keyPreview = true;
    onKeyPress = [this](int& a) { formKeyPress(a); };
    text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.text = SPOKEN("Componi il numero"), .rect = {120, 480, 1695, 375},
                                                                   .font = {QStringLiteral("MS Sans Serif"), 8.25, true},
                                                                   .locked = true});  // the instruction is not for typing
    setInstruction(*text1_);
    line_ = &add<Label>(QStringLiteral("EtNumero"), LabelDesign{.rect = {2040, 480, 4935, 975}, .font = {QStringLiteral("Arial"), 39.75, true},
                                                                .transparent = false, .back = 0xFFFFFF, .align = Align::Centre,
                                                                .wordWrap = false},
                        0);
    for (int d = 0; d <= 9; ++d) {
        Button& b = add<Button>(QStringLiteral("Bottone"), ButtonDesign{.caption = plainText(d), .rect = {225 + 840 * d, 2100, 645, 645},
                                                                        .font = {QStringLiteral("Arial"), 20.25, true}},
                                d);
        // d is captured by value, so each button keeps its own digit after the loop has moved on.
        b.onClick = [this, d] { digitChosen(d); };
        digits_[std::size_t(d)] = &b;
    }
}

void MakeNumberScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    // Never the first addend of the task just solved.
    int a = 0;
    // The loop can end only if the draw has at least two possible values.
    do a = drawInt(app().random, total_, 1);
    while (a == previousAddend_);
    shownAddend_ = std::int16_t(a);
    line_->setCaption(QStringLiteral(" %1 + __ = %2 ").arg(a).arg(total_));
}

void MakeNumberScreen::digitChosen(int d) {
    // With total_ 7 and 3 shown, only 4 passes. A wrong digit leaves the sum and the buttons as
    // they are, so the child can try again.
    if (shownAddend_ + d != total_) {
        wrongStep();
        return;
    }
    correctStep();
    BottoneAvanti().setEnabled(true);
    BottoneAvanti().setFocus();
    line_->setCaption(QStringLiteral(" %1 + %2 = %3 ").arg(shownAddend_).arg(total_ - shownAddend_).arg(total_));
    // Disabled buttons also shut out the keyboard, because formKeyPress() tests isEnabled(); a
    // solved sum cannot be counted twice.
    for (Button* b : digits_) b->setEnabled(false);
    previousAddend_ = shownAddend_;
}

void MakeNumberScreen::formKeyPress(int& keyAscii) {
    // A digit key is a click on its button while the button takes clicks; the screen ignores
    // every other key.
    if (keyAscii < 48 || keyAscii > 57) return;
    // 48 is the code of "0", so key "7", code 55, gives button 7.
    Button& b = Bottone(keyAscii - 48);
    if (b.isEnabled()) b.press();
}

void MakeNumberScreen::nextTask() {
    NuovoCompito();
    BottoneAvanti().setEnabled(false);
    for (Button* b : digits_) b->setEnabled(true);
}

}  // namespace contalino
