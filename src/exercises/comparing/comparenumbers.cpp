#include "exercises/comparing/comparenumbers.h"

#include "core/voicetext.h"

#include "core/feedback.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFFF00,
    .label1 = {2160, 4560, 735, 375},
    .esatti = {3120, 4440, 975, 615},
    .label2 = {4440, 4560, 735, 495},
    .errati = {5280, 4440, 855, 615},
    .feedback = {960, 4200, 975, 855},
    .avanti = {7560, 4320, 1935, 975},
};

// Black on light backgrounds, white on dark ones: the sentence stays readable on every colour.
Colour readableOn(Colour background) {
    // Red is in the lowest byte and blue in the highest. The weighted sum gives a brightness from
    // 0 to 255: 0xFFFF00 has r = 0, g = 255, b = 255 and yields 178, so the text is black, while
    // 0xFF0000 yields 29 and gets white.
    const int r = int(background & 0xFF), g = int((background >> 8) & 0xFF), b = int((background >> 16) & 0xFF);
    return (r * 299 + g * 587 + b * 114) / 1000 < 110 ? 0xFFFFFF : 0x000000;
}
}  // namespace

CompareNumbersScreen::CompareNumbersScreen(App& app, ScreenId id) : ExerciseScreen(app, id, kFrame) {
    keyPreview = true;
    onKeyPress = [this](int& a) { formKeyPress(a); };
    const Font big{QStringLiteral("Arial"), 36, true};
    const Rect numberPlaces[2] = {{1560, 480, 2055, 1095}, {5400, 480, 2175, 1095}};
    for (int i = 0; i < 2; ++i)
        numbers_[std::size_t(i)] = &add<Label>(QStringLiteral("EtNumero"), LabelDesign{.rect = numberPlaces[i], .font = big, .transparent = false,
                                                                                        .back = 0xFFFFFF, .align = Align::Centre},
                                               i);
    label3_ = &add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = QStringLiteral("Label3"), .rect = {3720, 240, 1455, 1695},
                                                                .font = {QStringLiteral("Arial"), 72, true}, .align = Align::Right,
                                                                .visible = false});
    const char* signCaptions[3] = {">", "<", "="};
    const char* buttonCaptions[3] = {SPOKEN_UTF8("maggiore"), SPOKEN_UTF8("minore"), SPOKEN_UTF8("uguale")};
    const int signX[3] = {1440, 3600, 5880};
    const int buttonX[3] = {1425, 3630, 5880};
    for (int i = 0; i < 3; ++i) {
        signs_[std::size_t(i)] = &add<Label>(QStringLiteral("Label4"),
                                             LabelDesign{.caption = QString::fromLatin1(signCaptions[i]), .rect = {signX[i], 2160, 1695, 1095},
                                                         .font = {QStringLiteral("Arial"), 48, true}, .transparent = false, .back = 0xFFFFFF,
                                                         .align = Align::Centre, .border = true},
                                             i);
        buttons_[std::size_t(i)] = &add<Button>(QStringLiteral("Comando"),
                                                ButtonDesign{.caption = tr(buttonCaptions[i]), .rect = {buttonX[i], 3240, 1695, 570}},
                                                i);
        buttons_[std::size_t(i)]->onClick = [this, i] { answer(i); };
    }
    text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.text = SPOKEN("Confronta i numeri"), .rect = {240, 2040, 975, 1365},
                                                                   .font = {QStringLiteral("MS Sans Serif"), 8.25, true}, .border = false,
                                                                   .multiLine = true, .locked = true});  // the sentence is not for typing
    setInstruction(*text1_);
}

void CompareNumbersScreen::NuovoCompito() {
    leftNumber_ = std::int16_t(drawInt(app().random, 10, 0));
    rightNumber_ = std::int16_t(drawInt(app().random, 10, 0));
    // The colour is drawn once and kept, because the sentence box must take the same background as
    // the screen and a text colour that suits it.
    const Colour background = ColoreCasuale(app());
    setBackground(background);
    text1_->setBackColour(background);
    text1_->setForeColour(readableOn(background));
    // The relation is read from left to right: 7 and 4 give 0 ("maggiore"), 4 and 7 give 1, and
    // two equal numbers, which the draws allow, give 2.
    answerIndex_ = rightNumber_ < leftNumber_ ? 0 : leftNumber_ < rightNumber_ ? 1 : 2;
    numbers_[0]->setCaption(QString::number(leftNumber_));
    numbers_[1]->setCaption(QString::number(rightNumber_));
    text1_->setText(SPOKEN("Confronta i numeri %1 e %2").arg(leftNumber_).arg(rightNumber_));
}

void CompareNumbersScreen::formKeyPress(int& keyAscii) {
    const int i = keyAscii == '>' ? 0 : keyAscii == '<' ? 1 : keyAscii == '=' ? 2 : -1;
    // A typed sign does not pass through its button, so the enabled state is checked here. Without
    // this check, keys could still score after the task is solved.
    if (i >= 0 && buttons_[std::size_t(i)]->isEnabled()) answer(i);
}

void CompareNumbersScreen::answer(int i) {
    if (i != answerIndex_) {
        wrongStep();
        return;
    }
    correctStep();
    // "avanti" is enabled before it is given the focus at the end of this method.
    BottoneAvanti().setEnabled(true);
    label3_->setCaption(signs_[std::size_t(i)]->caption());
    label3_->setVisible(true);
    for (Button* b : buttons_) b->setEnabled(false);
    BottoneAvanti().setFocus();
}

// Hides the old solution and unlocks the buttons before new numbers appear, so the old sign never
// stands between them.
void CompareNumbersScreen::nextTask() {
    label3_->setVisible(false);
    for (Button* b : buttons_) b->setEnabled(true);
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

}  // namespace contalino
