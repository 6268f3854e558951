#include "exercises/towers/towersscreen.h"

#include "core/voicetext.h"

#include "core/designpictures.h"

namespace contalino {

namespace {
constexpr Colour kRed = 0x0000FF, kWhite = 0xFFFFFF;

// What differs between the three screens.
struct Layout {
    const char* heading;
    const char* instruction;
    bool leftTower, rightTower;
    int buttonsX, ricominciaY;  // "Conferma" and "avanti" follow 1080 and 2160 twips lower
    int feedbackX, feedbackY;
};
// Between leaves the switch and takes the return at the end, so the function returns a layout on
// each path. The other two variants share the instruction text.
Layout layoutOf(TowersScreen::Variant v) {
    const char* const anyTower = SPOKEN_UTF8("Clicca sui mattoncini della torre per colorarli, poi premi il bottone 'conferma'.");
    switch (v) {
    case TowersScreen::Variant::Next: return {SPOKEN_UTF8("Trova la torre seguente"), anyTower, true, false, 7200, 2880, 7800, 1680};
    case TowersScreen::Variant::Previous: return {SPOKEN_UTF8("Trova la torre precedente"), anyTower, false, true, 6960, 3120, 7680, 1560};
    case TowersScreen::Variant::Between: break;
    }
    return {SPOKEN_UTF8("Trova la torre in mezzo"),
            SPOKEN_UTF8("Clicca sui mattoncini della torre centrale per colorarli, poi premi il bottone 'conferma'."), true, true,
            7320, 3360, 7800, 1560};
}

FrameDesign frameOf(TowersScreen::Variant v) {
    const Layout l = layoutOf(v);
    return FrameDesign{
        .background = 0xC0FFC0,
        .label1 = {7440, 240, 735, 375},
        .esatti = {8280, 120, 975, 615},
        .label2 = {7440, 960, 735, 495},
        .errati = {8280, 840, 855, 615},
        .feedback = {l.feedbackX, l.feedbackY, 975, 855},
        .avanti = {l.buttonsX, l.ricominciaY + 2160, 1900, 975},
    };
}

// Block 0 is the bottom one and y falls as i grows: block 0 lies at 6000, block 8 at 2160. The
// step of 480 against a height of 495 makes stacked blocks overlap by 15.
LabelDesign block(int x, int i, Colour colour, bool visible = true) {
    return LabelDesign{.rect = {x, 6000 - 480 * i, 495, 495}, .transparent = false, .back = colour, .border = true, .visible = visible};
}
}  // namespace

TowersScreen::TowersScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, frameOf(variant)), variant_(variant) {
    const Layout l = layoutOf(variant);
    heading_ = &add<Label>(QStringLiteral("EtichettaNumero"), LabelDesign{.caption = tr(l.heading), .rect = {240, 240, 6135, 615},
                                                                          .font = {QStringLiteral("MS Sans Serif"), 18, true}});
    instruction_ = &add<Label>(QStringLiteral("Label6"), LabelDesign{.caption = tr(l.instruction), .rect = {120, 840, 6135, 615},
                                                                     .font = {QStringLiteral("MS Sans Serif"), 12, true}});
    setInstruction(*heading_);
    setInstruction(*instruction_);
    for (int i = 0; i < 9; ++i) {
        left_[std::size_t(i)] = &add<Label>(QStringLiteral("Label3"), block(600, i, kRed), i);
        Label& b = add<Label>(QStringLiteral("Label5"), block(1800, i, kWhite), i);
        b.setAccessibleName(tr("mattoncino %1").arg(i + 1));
        b.onClick = [this, i] { blockClicked(i); };
        answer_[std::size_t(i)] = &b;
        right_[std::size_t(i)] = &add<Label>(QStringLiteral("Label4"), block(3240, i, kRed, variant != Variant::Next), i);
    }
    ricomincia_ = &add<Button>(QStringLiteral("Bot_ricomincia"), ButtonDesign{.caption = tr("Ricomincia"),
                                                                              .rect = {l.buttonsX, l.ricominciaY, 1900, 990},
                                                                              .picture = designs::picture("ricomincia")});
    ricomincia_->onClick = [this] { clearAnswer(); };
    conferma_ = &add<Button>(QStringLiteral("BottoneConferma"), ButtonDesign{.caption = tr("Conferma"),
                                                                             .rect = {l.buttonsX, l.ricominciaY + 1080, 1900, 990},
                                                                             .picture = designs::picture("conferma")});
    conferma_->onClick = [this] { conferma(); };
}

// Does not touch "Conferma" or "avanti"; nextTask resets those itself.
void TowersScreen::NuovoCompito() {
    // The draw stops at 7 because the right tower is two blocks higher and the column has nine: 7
    // gives heights 7, 8 and 9. A draw of 3 gives 3, 4 and 5, with 4 as the answer.
    const int h = drawInt(app().random, 7, 1);
    leftHeight_ = std::int16_t(h);
    targetHeight_ = std::int16_t(h + 1);
    rightHeight_ = std::int16_t(h + 2);
    coloredCount_ = 0;
    for (int i = 0; i < 9; ++i) {
        Label4(i).setVisible(false);
        Label3(i).setVisible(false);
        Label5(i).setBackColour(kWhite);
        Label5(i).setEnabled(false);
    }
    const Layout l = layoutOf(variant_);
    if (l.leftTower)
        for (int i = 0; i < leftHeight_; ++i) Label3(i).setVisible(true);
    if (l.rightTower)
        for (int i = 0; i < rightHeight_; ++i) Label4(i).setVisible(true);
    // Only the bottom block starts enabled; blockClicked enables the others one by one.
    Label5(0).setEnabled(true);
}

// Resets the child's column but keeps the three heights, so the same task goes on. This is the way
// to lower a tower that was built too high, since a coloured block cannot be clicked back to
// white.
void TowersScreen::clearAnswer() {
    coloredCount_ = 0;
    for (int i = 0; i < 9; ++i) {
        Label5(i).setBackColour(kWhite);
        Label5(i).setEnabled(false);
    }
    Label5(0).setEnabled(true);
}

// Relies on disabled blocks taking no clicks: block i is enabled only once the i blocks below it
// are coloured, so the count after the click is i + 1. Clicking block 3 means four blocks are
// coloured.
void TowersScreen::blockClicked(int i) {
    Label5(i).setBackColour(kRed);
    Label5(i).setEnabled(false);
    ++coloredCount_;
    // Block 8 is the top and has no successor; without the test the index would run past the
    // array.
    if (i != 8) Label5(i + 1).setEnabled(true);
}

// A wrong height leaves the coloured blocks in place, so the child can add blocks or start over
// and confirm again.
void TowersScreen::conferma() {
    if (coloredCount_ != targetHeight_) {
        wrongStep();
        return;
    }
    correctStep();
    // The right answer has already been passed to correctStep at this point; a true result here
    // leaves "avanti" disabled.
    if (reached(CheckIn::BottoneConferma)) return;
    BottoneAvanti().setEnabled(true);
    // Keeps the same tower from being confirmed and counted a second time; nextTask enables the
    // button again.
    conferma_->setEnabled(false);
    BottoneAvanti().setFocus();
}

void TowersScreen::nextTask() {
    NuovoCompito();
    conferma_->setEnabled(true);
    BottoneAvanti().setEnabled(false);
}

}  // namespace contalino
