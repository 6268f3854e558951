#include "exercises/voice/voicescreen.h"
#include "platform/texts.h"

#include "core/feedback.h"
#include "core/designpictures.h"
#include "core/numbertext.h"
#include "exercises/frame/dealing.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFFF00,
    .label1 = {480, 5010, 735, 375},
    .esatti = {1320, 4890, 975, 615},
    .label2 = {2580, 4995, 735, 495},
    .errati = {3420, 4875, 855, 615},
    .feedback = {4920, 4800, 975, 855},
    .avanti = {5520, 3360, 2295, 1095},
};
// Indexed by digit, like bottone_, so entry 0 only fills the unused position.
constexpr int kRowX[10] = {0, 120, 1080, 2040, 3000, 3960, 4920, 5880, 6840, 7785};
// The face of a button as designed, before the first "avanti" paints the row light grey.
constexpr Colour kDesignFace = 0xC8D0D4;
constexpr Colour kPlayedFace = 0xE0E0E0;
constexpr Colour kRed = 0x0000FF;
}  // namespace


VoiceScreen::VoiceScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, kFrame), variant_(variant) {
    if (variant_ == Variant::Typed) {
        text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.rect = {3120, 480, 2535, 2160},
                                                                       .font = {QStringLiteral("Arial"), 72, true},
                                                                       .align = Align::Centre});
        text1_->onKeyPress = [this](int& a) { text1KeyPress(a); };
    } else {
        keyPreview = true;
        onKeyPress = [this](int& a) { formKeyPress(a); };
        for (int k = 1; k <= 9; ++k) {
            bottone_[std::size_t(k)] = &add<Button>(QStringLiteral("Bottone"),
                                                    ButtonDesign{.caption = QString::number(k), .rect = {kRowX[k], 960, 900, 900},
                                                                 .font = {QStringLiteral("Arial"), 36, true}, .back = kDesignFace},
                                                    k);
            bottone_[std::size_t(k)]->onClick = [this, k] { bottoneClick(k); };
        }
    }
    command1_ = &add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = tr("&Riascolta"), .rect = {1080, 3360, 2265, 1095},
                                                                      .picture = designs::picture("riascolta")});
    command1_->onClick = [this] { riascolta(); };
}

void VoiceScreen::speak() { app().sayNumber(app().asset(language::voiceClip(QStringLiteral("%1.wav").arg(spokenNumber_))), spokenNumber_); }

void VoiceScreen::NuovoCompito() {
    // The row is shuffled before the number is spoken, so the buttons already lie in their new
    // places when the child hears it.
    if (variant_ == Variant::ShuffledRow) ScombiccheraPosti();
    if (variant_ == Variant::Typed) {
        text1_->setEnabled(true);
        text1_->setText(QString());
    }
    setBackground(ColoreCasuale(app()));
    // Nothing excludes the previous number, so the same one can come twice running.
    spokenNumber_ = drawInt(app().random, 9, 1);
    speak();
    if (variant_ == Variant::Typed && text1_->isEnabled()) text1_->setFocus();
}

void VoiceScreen::ScombiccheraPosti() {
    std::vector<Control*> row;
    for (int k = 1; k <= 9; ++k) row.push_back(&Bottone(k));
    // The qualified name is needed: inside the class the plain name means this method, not the
    // free function that does the shuffling.
    const auto order = contalino::ScombiccheraPosti(app().random, row, 120, 1080);
    // The tab order follows the new positions, not the digits, so Tab walks the shuffled row from
    // left to right.
    for (int j = 0; j < int(order.size()); ++j) order[std::size_t(j)]->setTabIndex(j);
    order.front()->setFocus();  // the leftmost button
}

// A wrong button stays enabled and the number stays the same, so the child can try again.
void VoiceScreen::bottoneClick(int k) {
    if (k != spokenNumber_) {
        wrongStep();
        return;
    }
    correctStep();
    BottoneAvanti().setEnabled(true);
    Bottone(k).setBackColour(kRed);
    // Also blocks the keyboard, because formKeyPress skips disabled buttons.
    for (int i = 1; i <= 9; ++i) Bottone(i).setEnabled(false);
    BottoneAvanti().setFocus();
}

void VoiceScreen::formKeyPress(int& keyAscii) {
    // Codes 49 to 57 are the characters 1 to 9, so 53 selects button 5. The character 0 must stay
    // out, as bottone_[0] is null.
    if (keyAscii >= 49 && keyAscii <= 57) {
        Button& b = Bottone(keyAscii - 48);
        if (b.isEnabled()) b.press();
    }
}

// Enter (13) submits, and an empty box is not counted as an attempt. The text is compared as a
// number, not character by character.
void VoiceScreen::text1KeyPress(int& keyAscii) {
    if (keyAscii != 13 || text1_->text().isEmpty()) return;
    if (leadingNumber(text1_->text()) == spokenNumber_) {
        correctStep();
        BottoneAvanti().setEnabled(true);
        text1_->setEnabled(false);
    } else {
        wrongStep();
        text1_->setFocus();
    }
}

// Repeats the current number without drawing a new one. The focus returns to the box only while an
// answer is still open, as a right answer disables it.
void VoiceScreen::riascolta() {
    speak();
    if (variant_ == Variant::Typed && text1_->isEnabled()) text1_->setFocus();
}

void VoiceScreen::nextTask() {
    auto resetRow = [this] {
        for (int i = 1; i <= 9; ++i) {
            Bottone(i).setEnabled(true);
            Bottone(i).setBackColour(kPlayedFace);
        }
    };
    switch (variant_) {
    case Variant::FixedRow:
        NuovoCompito();
        BottoneAvanti().setEnabled(false);
        resetRow();
        break;
    // The row must be enabled before NuovoCompito, because the shuffle gives the focus to its
    // leftmost button and bottoneClick had disabled all nine.
    case Variant::ShuffledRow:
        BottoneAvanti().setEnabled(false);
        resetRow();
        NuovoCompito();
        break;
    case Variant::Typed:
        NuovoCompito();
        BottoneAvanti().setEnabled(false);
        break;
    }
}

}  // namespace contalino
