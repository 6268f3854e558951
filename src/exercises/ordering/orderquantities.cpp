#include "exercises/ordering/orderquantities.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "exercises/frame/dealing.h"
#include "platform/pictures.h"

#include <utility>

namespace contalino {

namespace {
// The yes button starts hidden, so the no button beneath it is what shows until the first verdict.
const FrameDesign kFrame{
    .background = 0xFFC0C0,
    .label1 = {2325, 465, 735, 375},
    .esatti = {3165, 345, 975, 615},
    .label2 = {4485, 465, 735, 495},
    .errati = {5445, 345, 855, 615},
    .feedback = {1080, 120, 855, 750},
    .avanti = {7800, 6120, 1785, 735},
    .feedbackButtons = true,
    .siVisibleAtStart = false,
};
constexpr int kColumns[5] = {120, 2040, 3960, 5880, 7920};
constexpr int kBoxColumns[5] = {480, 2400, 4320, 6240, 8280};
}  // namespace


OrderQuantitiesScreen::OrderQuantitiesScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, kFrame), variant_(variant) {
    for (int i = 0; i < 5; ++i) {
        Image& card = add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {kColumns[i], 960, 1695, 1815}, .border = true,
                                                                       .accessibleName = tr("carta"), .pointer = Pointer::Custom},
                                 i);
        card.setDragAutomatic(true);
        cards_[std::size_t(i)] = &card;
        Image& slot = add<Image>(QStringLiteral("Image2"), ImageDesign{.rect = {kColumns[i], 3360, 1695, 1695}, .border = true,
                                                                       .accessibleName = tr("posto")},
                                 i);
        slot.onDragDrop = [this, i](Control& source, int, int) { drop(source, i); };
        slots_[std::size_t(i)] = &slot;
        TextBox& box = add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.text = QStringLiteral("0"), .rect = {kBoxColumns[i], 5160, 735, 735},
                                                                           .font = {QStringLiteral("Arial"), 27.75, true}, .align = Align::Centre},
                                    i);
        // The box keeps only the last character typed.
        box.onKeyPress = [&box](int&) { box.setText(QString()); };
        box.onKeyUp = [this, i](int&, int) { boxKeyUp(i); };
        boxes_[std::size_t(i)] = &box;
    }
    label3_ = &add<Label>(QStringLiteral("Label3"),
                          LabelDesign{.caption = variant_ == Variant::Ascending ? SPOKEN("Ordinamento crescente") : SPOKEN("Ordinamento decrescente"),
                                      .rect = {2400, 6240, 4935, 495}, .font = {QStringLiteral("Arial"), 12, true}});
    setInstruction(*label3_);
    // "avanti" counts the solved task itself: the yes picture, one right answer, no sound.
    BottoneAvanti().onClick = [this] {
        showVerdict(true);
        countCorrect();
        if (reached(CheckIn::BottoneAvanti)) return;
        nextTask();
    };
}

void OrderQuantitiesScreen::firstTask() {
    // The letters must be read first, since NuovoCompito() already builds card paths from them.
    pictureLetters_ = LeggiCarattere();
    NuovoCompito();
    // Every card a later task may deal, decoded while the child works on this one.
    QStringList cards;
    // 12 letters with 10 quantities each make 120 paths.
    for (int letter = 1; letter <= 12; ++letter)
        for (int q = 0; q < 10; ++q) cards << cardPath(letter, q);
    Image1(0).prefetchPictureFiles(cards);
}

QString OrderQuantitiesScreen::cardPath(int letter, int quantity) {
    return app().asset(QStringLiteral("\\jpg\\%1%2.jpg").arg(pictureLetters_[std::size_t(letter)]).arg(quantity));
}

void OrderQuantitiesScreen::nextTask() {
    NuovoCompito();
    BottoneAvanti().setEnabled(false);
}

void OrderQuantitiesScreen::NuovoCompito() {
    Random& random = app().random;
    for (int i = 0; i < 5; ++i) {
        Text1(i).setText(QString());
        Text1(i).setEnabled(true);
        Text1(i).setVisible(false);
        Image1(i).setEnabled(true);
    }
    for (int i = 0; i < 5; ++i) {
        int q = drawInt(random, 10, 0);
        auto taken = [&] {
            // Only the first i entries belong to this task; the later ones may still hold the last
            // task's quantities and must not be compared. At most four of the ten values are
            // taken, so a free one is left to draw.
            for (int j = 0; j < i; ++j)
                if (quantities_[std::size_t(j)] == q) return true;
            return false;
        };
        while (taken()) q = drawInt(random, 10, 0);
        quantities_[std::size_t(i)] = std::int16_t(q);
    }
    for (int i = 0; i < 5; ++i) {
        Image1(i).clear();
        Image2(i).clear();
        Image1(i).tag.clear();
    }
    // Four passes of a bubble sort into slot order.
    for (int pass = 0; pass < 4; ++pass)
        for (int j = 0; j < 4; ++j) {
            auto& l = quantities_[std::size_t(j)];
            auto& r = quantities_[std::size_t(j + 1)];
            // A value at the far end moves forward one place per pass, so five values need four
            // passes. Ascending, 7 2 9 0 4 becomes 2 7 0 4 9, then 2 0 4 7 9, then 0 2 4 7 9.
            if (variant_ == Variant::Ascending ? r < l : l < r) std::swap(l, r);
        }
    // With 1 each card draws its own letter below; otherwise all five share the one drawn next.
    const int mixed = drawInt(random, 2, 0);
    int letter = drawInt(random, 12, 1);
    contalino::ScombiccheraPosti(random, {cards_.begin(), cards_.end()}, 120, 1920);
    for (int i = 0; i < 5; ++i) {
        if (mixed == 1) letter = drawInt(random, 12, 1);
        // A missing card picture leaves an empty card; its quantity still counts.
        Image1(i).setPictureFile(cardPath(letter, quantities_[std::size_t(i)]));
        // The expected answer, kept as text. It has to outlast the clear() in drop(), because the
        // number is typed after the card has left its place.
        Image1(i).tag = QString::number(quantities_[std::size_t(i)]);
    }
    enteredCount_ = 0;
}

void OrderQuantitiesScreen::drop(Control& source, int slot) {
    // The index alone is not enough, since cards, slots and boxes all use 0 to 4; the name makes
    // sure that a card was dropped.
    if (source.index() != slot || source.name() != QLatin1String("Image1")) {
        wrongStep();
        return;
    }
    // Copied before the card is cleared, or the slot would receive an empty picture.
    Image2(slot).copyFrom(Image1(slot));
    Image1(slot).clear();
    Image1(slot).setEnabled(false);
    // Shows and sounds a right step without countCorrect(), as only the whole task counts as an
    // answer.
    showVerdict(true);
    SuonoEsatto(app());
    Text1(slot).setVisible(true);
    Text1(slot).setFocus();
}

void OrderQuantitiesScreen::boxKeyUp(int i) {
    TextBox& box = Text1(i);
    // A key that leaves the box empty is neither right nor wrong.
    if (box.text().isEmpty()) return;
    if (box.text() != Image1(i).tag) {
        wrongStep();
    } else {
        showVerdict(true);
        SuonoEsatto(app());
        // A right box is closed, so it adds to enteredCount_ once and 5 means that every box is
        // right.
        box.setEnabled(false);
        ++enteredCount_;
    }
    if (enteredCount_ == 5) BottoneAvanti().setEnabled(true);
}

}  // namespace contalino
