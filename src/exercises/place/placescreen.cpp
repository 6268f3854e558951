#include "exercises/place/placescreen.h"

#include "core/voicetext.h"

#include "core/numbertext.h"
#include "platform/pictures.h"

namespace contalino {

namespace {
const FrameDesign kNameTagFrame{
    .background = 0xFFC0C0,
    .label1 = {3165, 585, 735, 375},
    .esatti = {4005, 465, 975, 615},
    .label2 = {5325, 585, 735, 495},
    .errati = {6285, 465, 855, 615},
    .feedback = {1800, 360, 975, 855},
    .avanti = {6960, 5280, 1900, 855},
};
const FrameDesign kButtonsFrame{
    .background = 0xFFC0C0,
    .label1 = {1845, 5265, 735, 375},
    .esatti = {2685, 5145, 975, 615},
    .label2 = {4005, 5265, 735, 495},
    .errati = {4965, 5145, 855, 615},
    .feedback = {360, 4920, 975, 855},
    .avanti = {7080, 3960, 1900, 855},
};
// Each question needs an empty place among the nine, so a length above 9 would leave drawNumber
// looping without end at the tenth question. showChild also looks for one picture per question.
constexpr int kSeriesLength = 4;
}  // namespace

PlaceScreen::PlaceScreen(App& app, ScreenId id, Variant variant)
    : ExerciseScreen(app, id, variant == Variant::NameTag ? kNameTagFrame : kButtonsFrame), variant_(variant) {
    if (variant_ == Variant::NameTag) {
        for (int i = 0; i < 9; ++i) {
            const int x = 240 + 960 * i;
            // The circle first: the place's number lies on it.
            add<Shape>(QStringLiteral("Shape1"),
                       ShapeDesign{.kind = ShapeKind::Circle, .rect = {x, 2520, 975, 975}, .filled = false, .border = 0x404080, .borderWidthPx = 5}, i);
            Label& place = add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = QStringLiteral("1"), .rect = {x, 2400, 975, 1095},
                                                                            .font = {QStringLiteral("Arial"), 48, true}, .align = Align::Centre,
                                                                            .wordWrap = false},
                                      i);
            place.setMousePointer(Pointer::Custom);
            place.setAccessibleName(tr("posto del %1").arg(i + 1));
            place.onClick = [this, i] { placeClicked(i); };
            places_[std::size_t(i)] = &place;
            slots_[std::size_t(i)] = &add<Image>(QStringLiteral("Image2"), ImageDesign{.rect = {x, 1320, 975, 1215}, .accessibleName = tr("bambino")}, i);
        }
        image1_ = &add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {4560, 3840, 1815, 2535}, .accessibleName = tr("bambino")});
        label4_ = &add<Label>(QStringLiteral("Label4"), LabelDesign{.caption = QStringLiteral("Label4"), .rect = {4920, 4920, 855, 855},
                                                                    .font = {QStringLiteral("Arial"), 36, true}, .align = Align::Centre,
                                                                    .wordWrap = false});
    } else {
        for (int i = 0; i < 9; ++i) {
            Button& place = add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = QStringLiteral("1"), .rect = {120 + 1000 * i, 2280, 975, 975},
                                                                                 .font = {QStringLiteral("Arial"), 36, true},
                                                                                 .accessibleName = tr("posto del %1").arg(i + 1)},
                                        i);
            place.onClick = [this, i] { placeClicked(i); };
            places_[std::size_t(i)] = &place;
        }
        label4_ = &add<Label>(QStringLiteral("Label4"), LabelDesign{.caption = QStringLiteral("Label4"), .rect = {4920, 360, 855, 855},
                                                                    .font = {QStringLiteral("Arial"), 36, true}, .transparent = false,
                                                                    .back = 0xFFFFFF, .align = Align::Centre, .border = true, .wordWrap = false});
        text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.text = SPOKEN("Trova il posto del numero"), .rect = {360, 360, 2415, 375},
                                                                       .font = {QStringLiteral("MS Sans Serif"), 8.25, true},
                                                                       .locked = true});  // the instruction is not for typing
        setInstruction(*text1_);
    }
}

// The constructor fills places_ with labels for NameTag and with buttons otherwise, so whatever is
// not a Label must be a Button. A third kind of place would make the static_cast invalid.
QString PlaceScreen::placeCaption(int i) const {
    if (auto* l = dynamic_cast<const Label*>(places_[std::size_t(i)])) return l->caption();
    return static_cast<const Button*>(places_[std::size_t(i)])->caption();
}

void PlaceScreen::firstTask() {
    // NuovaSerie counts up before it draws, so starting from 0 makes the first question number 1.
    taskInSeries_ = 0;
    NuovaSerie();
}

void PlaceScreen::nextTask() {
    taskInSeries_ = 0;
    // Stays disabled until AltroNumero finds the series finished, so a series cannot be skipped
    // halfway.
    BottoneAvanti().setEnabled(false);
    NuovaSerie();
}

// Expects taskInSeries_ to be 0 on entry. Blanking the captions has to come before drawNumber,
// which reads them to tell free places from filled ones.
void PlaceScreen::NuovaSerie() {
    for (int i = 0; i < 9; ++i) {
        if (variant_ == Variant::NameTag) {
            static_cast<Label*>(places_[std::size_t(i)])->setCaption(QString());
            slots_[std::size_t(i)]->clear();
        } else {
            auto* b = static_cast<Button*>(places_[std::size_t(i)]);
            b->setCaption(QString());
            // AltroNumero disables the buttons at the end of a series, so they must be enabled
            // again here.
            b->setEnabled(true);
        }
    }
    ++taskInSeries_;
    drawNumber();
    if (variant_ == Variant::NameTag)
        showChild();
    else
        text1_->setFocus();
}

void PlaceScreen::drawNumber() {
    // At most three places are filled when a number is drawn, so the draw always ends.
    int n = 0;
    // With 3 and 7 already placed, a draw of 7 finds the caption of place 6 filled and is
    // repeated, while a draw of 5 finds place 4 empty and stands.
    do n = drawInt(app().random, 9, 1);
    while (!placeCaption(n - 1).isEmpty());
    askedNumber_ = std::int16_t(n);
    label4_->setCaption(plainText(n));
}

void PlaceScreen::showChild() {
    // Tasks 1..4 of a series show 3.gif .. 6.gif; a missing picture leaves the frame empty and
    // the tag still shows the number.
    image1_->setPicture(loadPicture(app().asset(QStringLiteral("\\gif\\bimbi\\%1.gif").arg(taskInSeries_ + 2))));
}

// A wrong click leaves the question standing for another try. Filled places still react during the
// series, and a click on one counts as wrong because drawNumber never asks for a number that is
// already placed. The name tag places are not disabled at the end, so there the first check alone
// stops late answers.
void PlaceScreen::placeClicked(int i) {
    if (taskInSeries_ > kSeriesLength) return;  // the series is over: the places take no answers
    if (askedNumber_ != i + 1) {
        wrongStep();
        return;
    }
    correctStep();
    if (variant_ == Variant::NameTag) {
        // The caption must be set before AltroNumero runs, or the same number could be drawn
        // again.
        static_cast<Label*>(places_[std::size_t(i)])->setCaption(plainText(i + 1));
        // The picture has to be copied before image1_ is cleared below.
        slots_[std::size_t(i)]->copyFrom(*image1_);
        label4_->setCaption(QString());
        image1_->clear();
    } else {
        static_cast<Button*>(places_[std::size_t(i)])->setCaption(plainText(i + 1));
    }
    AltroNumero();
}

void PlaceScreen::AltroNumero() {
    // When this check returns true, the counter stays as it is, no number is drawn and "avanti"
    // stays disabled.
    if (reached(CheckIn::AltroNumero)) return;
    ++taskInSeries_;
    // The fourth right answer takes the counter from 4 to 5, and that value also makes
    // placeClicked ignore further clicks until nextTask resets it.
    if (taskInSeries_ > kSeriesLength) {
        if (variant_ == Variant::Buttons)
            for (Control* place : places_) place->setEnabled(false);
        BottoneAvanti().setEnabled(true);
        if (variant_ == Variant::Buttons) BottoneAvanti().setFocus();
        return;
    }
    drawNumber();
    if (variant_ == Variant::NameTag) showChild();
}

}  // namespace contalino
