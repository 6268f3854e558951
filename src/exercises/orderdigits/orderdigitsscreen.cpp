/*
 * Has the child press nine shuffled digit buttons in rising order and copies each right one into
 * the box of its rank. A button's index fixes its digit and shuffling changes only its place, so
 * pressed() needs just the index and orderedCount_. The ninth right press counts one answer and
 * opens "avanti", where the frame checks for completion or nextTask() deals again.
 */
#include "exercises/orderdigits/orderdigitsscreen.h"

#include "core/feedback.h"
#include "core/numbertext.h"
#include "exercises/frame/dealing.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0x0080FF,
    .label1 = {3480, 480, 735, 375},
    .esatti = {4320, 360, 975, 615},
    .label2 = {5520, 480, 735, 495},
    .errati = {6360, 360, 855, 615},
    .feedback = {2280, 120, 975, 855},
    .avanti = {6600, 5160, 1905, 855},
};
// Where the buttons stand before the first shuffle, overlapping near the left edge.
constexpr int kDesignLefts[9] = {240, 480, 840, 1080, 1320, 1560, 1920, 2160, 2400};
}  // namespace

// The captions given here are placeholders: NuovoCompito() empties the boxes and numbers the
// buttons before the child plays.
OrderDigitsScreen::OrderDigitsScreen(App& app, ScreenId id) : ExerciseScreen(app, id, kFrame) {
    const Font big{QStringLiteral("Arial"), 36, true};
    for (int i = 0; i < 9; ++i)
        boxes_[std::size_t(i)] = &add<Label>(QStringLiteral("Label4"),
                                             LabelDesign{.caption = i == 8 ? QStringLiteral(" ") : QStringLiteral("Label4"),
                                                         .rect = {120 + 1080 * i, 1320, 1005, 1005}, .font = big, .transparent = false,
                                                         .back = 0xFFFFFF, .align = Align::Centre, .border = true, .wordWrap = false},
                                             i);
    for (int i = 0; i < 9; ++i) {
        Button& b = add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = QStringLiteral("1"), .rect = {kDesignLefts[i], 3480, 975, 975},
                                                                         .font = big},
                                i);
        b.onClick = [this, i] { pressed(i); };
        buttons_[std::size_t(i)] = &b;
    }
}

void OrderDigitsScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    orderedCount_ = 0;
    // Enabled again before the shuffle, which ends by giving one of them the focus.
    for (Button* b : buttons_) b->setEnabled(true);
    for (Label* box : boxes_) box->setCaption(QString());
    ScombiccheraPosti();
}

void OrderDigitsScreen::ScombiccheraPosti() {
    std::vector<Control*> row;
    for (int i = 0; i < 9; ++i) {
        // Captions have to be written for each task, because pressed() empties them one by one.
        buttons_[std::size_t(i)]->setCaption(plainText(i + 1));
        row.push_back(buttons_[std::size_t(i)]);
    }
    // The namespace is needed, as the member of the same name hides the shared routine. 120 and
    // 1080 match the boxes' columns, so place 0 is under box 0 and place 8, at 8760, under box 8.
    const auto order = contalino::ScombiccheraPosti(app().random, row, 120, 1080);
    for (int j = 0; j < int(order.size()); ++j) order[std::size_t(j)]->setTabIndex(j);
    // The keyboard starts at the leftmost place, as a child reads the row.
    order.front()->setFocus();
}

void OrderDigitsScreen::pressed(int i) {
    // The next index due equals the number already placed: after 1, 2 and 3, orderedCount_ is 3
    // and only button 3, showing "4", is right. A wrong press keeps the progress made.
    if (i != orderedCount_) {
        wrongStep();
        return;
    }
    Button& b = Command1(i);
    // The caption is copied before the next line empties it.
    Label4(i).setCaption(b.caption());
    b.setCaption(QString());
    showVerdict(true);
    b.setEnabled(false);
    setCounterText(EtichettaEsatti(), app().state.correctCount);
    ++orderedCount_;
    if (orderedCount_ < 9) return;  // a single right press counts nothing and plays no sound
    countCorrect();
    BottoneAvanti().setEnabled(true);
    BottoneAvanti().setFocus();
    SuonoEsatto(app());
}

void OrderDigitsScreen::nextTask() {
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

}  // namespace contalino
