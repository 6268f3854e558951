#include "exercises/ordinals/ordinalpicturesscreen.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "platform/pictures.h"

namespace contalino {

namespace {
FrameDesign frameOf(OrdinalPicturesScreen::Variant v) {
    const bool colour = v == OrdinalPicturesScreen::Variant::ColourThePicture;
    return FrameDesign{
        .background = 0xFFC0C0,
        .label1 = {3315, 780, 735, 375},
        .esatti = {4155, 660, 975, 615},
        .label2 = {5400, 780, 735, 495},
        .errati = {6075, 660, 855, 615},
        .feedback = {2160, 360, 975, 855},
        .avanti = colour ? Rect{7560, 5640, 2265, 855} : Rect{7920, 6000, 1665, 855},
    };
}
constexpr Colour kGrey = 0xE0E0E0, kRed = 0x0000FF;
}  // namespace

OrdinalPicturesScreen::OrdinalPicturesScreen(App& app, ScreenId id, Variant variant)
    : ExerciseScreen(app, id, frameOf(variant)), variant_(variant) {
    const bool colour = variant_ == Variant::ColourThePicture;
    for (int i = 0; i < 9; ++i) {
        Image& p = add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {120 + 1080 * i, 2160, 975, 855}, .border = true,
                                                                    .accessibleName = tr("posto %1").arg(i + 1)},
                              i);
        if (colour) {
            p.setMousePointer(Pointer::Custom);
            p.onClick = [this, i] { pictureClicked(i); };
        }
        pictures_[std::size_t(i)] = &p;
    }
    if (colour) {
        sentence_ = &add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = tr("Ordinamento crescente"), .rect = {120, 3960, 9375, 495},
                                                                      .font = {QStringLiteral("Arial"), 18, true}, .align = Align::Centre,
                                                                      .wordWrap = false});
        setInstruction(*sentence_);
    } else {
        const int xs[3] = {960, 3240, 5520}, ys[3] = {3360, 4440, 5520};
        for (int i = 0; i < 9; ++i) {
            Button& b = add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = ordinalWord(i + 1), .rect = {xs[i % 3], ys[i / 3], 1935, 855},
                                                                             .font = {QStringLiteral("MS Sans Serif"), 13.5, true}},
                                    i);
            b.onClick = [this, i] { wordClicked(i); };
            words_[std::size_t(i)] = &b;
        }
    }
}

void OrdinalPicturesScreen::firstTask() {
    // The table has to be filled before NuovoCompito, which looks its sentence up there.
    if (variant_ == Variant::ColourThePicture) sentenceTable_ = LeggiFrasi();
    NuovoCompito();
}

// The letter selects the version of one object: kind 3 gives 3a.gif when plain and 3b.gif when
// coloured.
QPixmap OrdinalPicturesScreen::picture(int kind, bool coloured) const {
    // A missing picture leaves its frame empty; the exercise goes on.
    return loadPicture(app().asset(QStringLiteral("\\gif\\%1%2.gif").arg(kind).arg(coloured ? QLatin1Char('b') : QLatin1Char('a'))));
}

void OrdinalPicturesScreen::NuovoCompito() {
    AppState& s = app().state;
    if (variant_ == Variant::ColourThePicture) {
        // Here the answer runs from 1 to 9, because it also indexes the sentence table. In the
        // other branch it runs from 0 to 8 and indexes the pictures directly.
        s.currentAnswer = std::int16_t(drawInt(app().random, 9, 1));
        objectKind_ = std::int16_t(drawInt(app().random, 9, 1));
        const QPixmap plain = picture(objectKind_, false);
        for (Image* p : pictures_) p->setPicture(plain);
        sentence_->setCaption(sentenceTable_[std::size_t(objectKind_)][std::size_t(s.currentAnswer)]);
    } else {
        s.currentAnswer = std::int16_t(drawInt(app().random, 9, 0));
        objectKind_ = std::int16_t(drawInt(app().random, 9, 1));
        for (int i = 0; i < 9; ++i) {
            Command1(i).setEnabled(true);
            Command1(i).setBackColour(kGrey);
            Image1(i).clear();
        }
        Image1(s.currentAnswer).setPicture(picture(objectKind_, true));
    }
}

void OrdinalPicturesScreen::pictureClicked(int i) {
    // The answer counts from one and i from zero: for TERZO the answer is 3 and the right picture
    // has i = 2.
    if (i + 1 != app().state.currentAnswer) {
        wrongStep();
        return;
    }
    // Right, but counted only on "avanti".
    showVerdict(true);
    SuonoEsatto(app());
    Image1(i).setPicture(picture(objectKind_, true));
    BottoneAvanti().setEnabled(true);
}

void OrdinalPicturesScreen::wordClicked(int i) {
    if (i != app().state.currentAnswer) {
        wrongStep();
        return;
    }
    showVerdict(true);
    SuonoEsatto(app());
    // With all nine words off, a later click cannot turn the solved task into an error.
    // NuovoCompito enables them again and restores the grey.
    for (Button* b : words_) b->setEnabled(false);
    Command1(i).setBackColour(kRed);
    BottoneAvanti().setEnabled(true);
    BottoneAvanti().setFocus();
}

void OrdinalPicturesScreen::avantiClicked() {
    showVerdict(true);
    // Counting comes before the check, so that reached can take this answer into account; when it
    // returns true, no new task is built.
    countCorrect();
    if (reached(CheckIn::BottoneAvanti)) return;
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

}  // namespace contalino
