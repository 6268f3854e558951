#include "exercises/fingers/fingersscreen.h"
#include "platform/texts.h"
#include "core/voicetext.h"

#include "core/designpictures.h"
#include "core/feedback.h"
#include "core/numbertext.h"
#include "platform/pictures.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFFF00,
    .label1 = {6960, 2160, 735, 375},
    .esatti = {7800, 2040, 975, 615},
    .label2 = {6960, 2760, 735, 495},
    .errati = {7800, 2640, 855, 615},
    .feedback = {7440, 720, 975, 855},
    .avanti = {6840, 5280, 1905, 855},
};
}  // namespace

FingersScreen::FingersScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, kFrame), variant_(variant) {
    BottoneAvanti().setMousePointer(Pointer::Custom);
    label3_ = &add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = QStringLiteral("Label3"), .rect = {120, 840, 1215, 1575},
                                                                .font = {QStringLiteral("Arial"), 72, true}, .transparent = false,
                                                                .back = 0xFFFFFF, .align = Align::Centre, .border = true, .wordWrap = false});
    const char* handNames[2] = {SPOKEN_UTF8("mano sinistra"), SPOKEN_UTF8("mano destra")};
    for (int i = 0; i < 2; ++i)
        hands_[std::size_t(i)] = &add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {i == 0 ? 1800 : 4440, 720, 2295, 2055}, .border = true,
                                                                                    .accessibleName = tr(handNames[i])},
                                             i);
    for (int i = 0; i < 6; ++i) {
        Button& b = add<Button>(QStringLiteral("Command1"),
                                ButtonDesign{.rect = {120 + 1440 * i, 3600, 1335, 1575}, .back = 0xFFFFFF,
                                             .accessibleName = i == 1 ? tr("mano con un dito") : tr("mano con %1 dita").arg(i)},
                                i);
        // The buttons show the hands the child picks from; a missing picture leaves a plain button.
        b.setPicture(loadPicture(app.asset(QStringLiteral("\\gif\\m%1.gif").arg(i))));
        b.onClick = [this, i] { pick(i); };
        buttons_[std::size_t(i)] = &b;
    }
    ricomincia_ = &add<Button>(QStringLiteral("Bot_ricomincia"), ButtonDesign{.caption = tr("Ricomincia"), .rect = {4320, 5280, 1900, 855},
                                                                              .picture = designs::picture("ricomincia")});
    ricomincia_->onClick = [this] { ricomincia(); };
}

void FingersScreen::drawNumber() {
    // Never the number of the task before ("Label3" before the first task reads 0).
    const double before = leadingNumber(label3_->caption());
    int n = 0;
    // Repeats until the number differs from the one shown. Because the first comparison is with 0,
    // the first task is never 0.
    do n = drawInt(app().random, 10, 0);
    while (n == before);
    app().state.currentAnswer = std::int16_t(n);
    label3_->setCaption(plainText(n));
}

// A negative number of fingers empties the hand; 0 is a real value with its own picture, so it
// cannot serve as "none".
void FingersScreen::showHand(int i, int fingers) {
    shown_[std::size_t(i)] = fingers;
    hands_[std::size_t(i)]->setPicture(fingers < 0 ? QPixmap() : loadPicture(app().asset(QStringLiteral("\\gif\\m%1.gif").arg(fingers))));
}

void FingersScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    drawNumber();
    showHand(0, -1);
    showHand(1, -1);
    solved_ = false;
    handsChosen_ = 0;
    fingerTotal_ = 0;
    if (variant_ == Variant::BothHands) return;
    // The given hand: any k the buttons can complete, k and n - k both 0..5.
    const int n = app().state.currentAnswer;
    int k = 0;
    // Draws k from 0 to n until both parts fit on a hand. For n = 9 just 4 and 5 pass, for n = 3
    // every k does; since n is at most 9, a fitting k always exists.
    do k = drawInt(app().random, n + 1, 0);
    while (k > 5 || n - k > 5);
    fingerTotal_ = std::int16_t(k);
    // The tag keeps the given number so that ricomincia can restore the total after picks have
    // been added to it.
    Image1(0).tag = plainText(k);
    showHand(0, k);
    handsChosen_ = 1;
}

void FingersScreen::pick(int fingers) {
    if (handsChosen_ == 2) return;  // a judged pair stays until "Ricomincia" or "avanti"
    // handsChosen_ is still the index of the free hand here, so it must be raised after this call.
    // With a given hand it starts at 1, and the first pick already completes the pair.
    showHand(handsChosen_, fingers);
    ++handsChosen_;
    fingerTotal_ = std::int16_t(fingerTotal_ + fingers);
    if (handsChosen_ < 2) return;
    if (fingerTotal_ == app().state.currentAnswer)
        Esatto();
    else
        Errato();
}

void FingersScreen::Esatto() {
    correctStep();
    if (reached(CheckIn::Esatto)) return;
    // Set after the check above, so when that returns early, solved_ stays false and "avanti" is
    // not opened.
    solved_ = true;
    BottoneAvanti().setEnabled(true);
    BottoneAvanti().setFocus();
}

// handsChosen_ remains 2, so further picks are ignored until ricomincia resets the round.
void FingersScreen::Errato() { wrongStep(); }

void FingersScreen::ricomincia() {
    // A solved task is one right answer: the hands stay until "avanti".
    if (solved_) return;
    if (variant_ == Variant::BothHands) {
        showHand(0, -1);
        showHand(1, -1);
        handsChosen_ = 0;
        fingerTotal_ = 0;
    } else {
        // Clears just the child's hand. With n = 7 and a given 4, a pick of 2 makes 6 and is
        // wrong; the total then goes back to 4 and one pick is open again.
        showHand(1, -1);
        handsChosen_ = 1;
        fingerTotal_ = std::int16_t(leadingNumber(Image1(0).tag));
    }
}

// The other round state, including solved_, is reset in NuovoCompito, which also makes
// "Ricomincia" work again.
void FingersScreen::nextTask() {
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

}  // namespace contalino
