#include "exercises/neighbours/neighboursscreen.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "core/numbertext.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0x0080FF,
    .label1 = {2520, 5640, 735, 375},
    .esatti = {3360, 5520, 975, 615},
    .label2 = {4560, 5640, 735, 495},
    .errati = {5400, 5520, 855, 615},
    .feedback = {1320, 5280, 975, 855},
    .avanti = {6240, 4200, 1905, 855},
};

// Where the boxes of a variant stand (twips), and what its instruction says.
struct Layout {
    const char* instruction;
    Rect text1;
    bool text1MultiLine;
    // Must be true for every variant whose case in NuovoCompito() writes to label3_, which stays
    // null otherwise.
    bool hasLabel3;
    int text2Left, label4Left, top;
};
Layout layoutOf(NeighboursScreen::Variant v) {
    switch (v) {
    // The boxes stand in number order: here the given number is at 3120 and the answer to its
    // right at 5640, while Previous puts the answer on the left.
    case NeighboursScreen::Variant::Next: return {SPOKEN_UTF8("Trova il numero che segue"), {240, 480, 2655, 285}, false, false, 5640, 3120, 480};
    case NeighboursScreen::Variant::Previous: return {SPOKEN_UTF8("Trova il numero che precede"), {240, 480, 2655, 285}, false, false, 3120, 5760, 480};
    case NeighboursScreen::Variant::Between:
    case NeighboursScreen::Variant::Missing: break;
    }
    // Between and Missing share this layout, as Missing may need a neighbour on either side.
    return {SPOKEN_UTF8("Trova il numero in mezzo"), {120, 840, 975, 1005}, true, true, 3720, 6240, 840};
}

LabelDesign numberBox(Rect r) {
    return LabelDesign{.caption = QStringLiteral("Label4"), .rect = r, .font = {QStringLiteral("Arial"), 72, true}, .transparent = false,
                       .back = 0xFFFFFF, .align = Align::Centre, .border = true, .wordWrap = false};
}
}  // namespace

NeighboursScreen::NeighboursScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, kFrame), variant_(variant) {
    const Layout l = layoutOf(variant);
    text2_ = &add<TextBox>(QStringLiteral("Text2"), TextBoxDesign{.rect = {l.text2Left, l.top, 2415, 2085}, .font = {QStringLiteral("Arial"), 72, true},
                                                                   .align = Align::Centre, .back = 0xC0FFFF});
    text2_->onKeyPress = [this](int& a) { text2KeyPress(a); };
    text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.text = tr(l.instruction), .rect = l.text1,
                                                                   .font = {QStringLiteral("MS Sans Serif"), 8.25, true}, .multiLine = l.text1MultiLine,
                                                                   .locked = true});  // the instruction is not for typing
    setInstruction(*text1_);
    if (l.hasLabel3) label3_ = &add<Label>(QStringLiteral("Label3"), numberBox({1440, 840, 2205, 2085}));
    label4_ = &add<Label>(QStringLiteral("Label4"), numberBox({l.label4Left, l.top, 2205, 2085}));
}

void NeighboursScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    Random& r = app().random;
    int n = 0;
    switch (variant_) {
    case Variant::Between:
        n = drawInt(r, 6, 2);
        label3_->setCaption(plainText(n - 1));
        label4_->setCaption(plainText(n + 1));
        break;
    case Variant::Next:
        n = drawInt(r, 7, 2);
        label4_->setCaption(plainText(n - 1));
        break;
    case Variant::Previous:
        n = drawInt(r, 8, 1);
        label4_->setCaption(plainText(n + 1));
        break;
    case Variant::Missing: {
        const int kind = drawInt(r, 3, 0);  // 0 between, 1 what follows, 2 what comes before
        n = drawInt(r, 6, 2);
        label3_->setCaption(plainText(n - 1));
        label4_->setCaption(plainText(n + 1));
        // Both captions are set and one box may be hidden. For n = 5, kind 0 shows 4 and 6, kind 1
        // only 4, kind 2 only 6. Both visibilities are set each time, so a box hidden by the last
        // task comes back.
        label3_->setVisible(kind != 2);
        label4_->setVisible(kind != 1);
        break;
    }
    }
    app().state.currentAnswer = std::int16_t(n);
    // The focus is given only to an enabled box, which is why nextTask() enables it before calling
    // NuovoCompito().
    if (text2_->isEnabled()) text2_->setFocus();
}

void NeighboursScreen::text2KeyPress(int& keyAscii) {
    // 13 is Enter. Other keys go on to the box, and Enter on an empty box is not counted as an
    // error.
    if (keyAscii != 13 || text2_->text().isEmpty()) return;
    if (leadingNumber(text2_->text()) == app().state.currentAnswer) {
        correctStep();
        // Closes the box, so a second Enter cannot count the same answer again; after a wrong
        // answer it stays open with its text.
        text2_->setEnabled(false);
        BottoneAvanti().setEnabled(true);
        BottoneAvanti().setFocus();
    } else {
        wrongStep();
    }
}

void NeighboursScreen::nextTask() {
    BottoneAvanti().setEnabled(false);
    text2_->setText(QString());
    text2_->setEnabled(true);
    NuovoCompito();
}

}  // namespace contalino
