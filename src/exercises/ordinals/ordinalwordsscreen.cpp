#include "exercises/ordinals/ordinalwordsscreen.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "exercises/frame/dealing.h"
#include "exercises/ordinals/ordinalwords.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0x0080FF,
    .label1 = {6915, 1740, 735, 375},
    .esatti = {7755, 1620, 975, 615},
    .label2 = {6960, 2220, 735, 495},
    .errati = {7635, 2100, 855, 615},
    .feedback = {7320, 480, 975, 855},
    .avanti = {6600, 4080, 1905, 855},
};
// The gaps are uneven, so the tops are listed instead of computed like those of the words: box 5
// stands 555 below box 4, and box 6 only 495 below box 5.
constexpr int kBoxTops[9] = {105, 630, 1155, 1680, 2205, 2760, 3255, 3780, 4305};
constexpr Colour kBlack = 0x000000;
}  // namespace

OrdinalWordsScreen::OrdinalWordsScreen(App& app, ScreenId id) : ExerciseScreen(app, id, kFrame) {
    for (int i = 0; i < 9; ++i) {
        Label& w = add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = ordinalWord(i + 1), .rect = {210, 105 + 525 * i, 2505, 375},
                                                                    .font = {QStringLiteral("Arial"), 14.25, true}, .transparent = false,
                                                                    .back = 0xFFFFFF, .align = Align::Centre, .border = true, .wordWrap = false},
                              i);
        w.setDragAutomatic(true);
        speakOnHover(w, ordinalWord(i + 1));
        w.setMousePointer(Pointer::Custom);
        words_[std::size_t(i)] = &w;
        Label& box = add<Label>(QStringLiteral("Label4"), LabelDesign{.rect = {3360, kBoxTops[i], 2505, 375}, .font = {QStringLiteral("Arial"), 15.75, true},
                                                                      .transparent = false, .back = 0xFFFFFF, .align = Align::Centre,
                                                                      .border = true, .wordWrap = false},
                                i);
        box.setAccessibleName(tr("posto del %1").arg(ordinalWord(i + 1)));
        box.onDragDrop = [this, i](Control& source, int, int) { dropped(source, i); };
        boxes_[std::size_t(i)] = &box;
    }
}

void OrdinalWordsScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    placedCount_ = 0;
    for (int i = 0; i < 9; ++i) Label3(i).setCaption(ordinalWord(i + 1));
    for (int i = 0; i < 9; ++i) {
        Label3(i).setEnabled(true);
        Label4(i).setCaption(QString());
    }
    ScombiccheraPosti();
}

void OrdinalWordsScreen::ScombiccheraPosti() {
    // The shuffle works on a copy of the pointers, so words_ keeps its order and words_[i] still
    // holds ordinal i + 1.
    std::vector<Control*> column(words_.begin(), words_.end());
    // The namespace has to be written out, because the member of the same name hides the free
    // function. Start and step repeat the constructor's rows for the words.
    contalino::ScombiccheraPosti(app().random, column, 105, 525, Axis::Vertical);
}

void OrdinalWordsScreen::dropped(Control& source, int box) {
    // Only the words are dragged here; a word is dropped on its own box or counts an error.
    if (source.name() != QLatin1String("Label3")) return;
    // TERZO has index 2, so box 2 accepts it and any other box counts as wrong.
    const int s = source.index();
    if (s != box) {
        wrongStep();
        // The screen stays black until the next right drop or a new task gives it a colour again.
        setBackground(kBlack);
        return;
    }
    // The caption is copied before the word is emptied; the other way round the box would stay
    // blank.
    Label4(box).setCaption(Label3(s).caption());
    Label3(s).setCaption(QString());
    Label3(s).setEnabled(false);
    if (background() == kBlack) setBackground(ColoreCasuale(app()));
    correctStep();
    ++placedCount_;
    if (placedCount_ == 9) BottoneAvanti().setEnabled(true);
}

void OrdinalWordsScreen::nextTask() {
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

}  // namespace contalino
