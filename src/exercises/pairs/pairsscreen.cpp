#include "exercises/pairs/pairsscreen.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "core/designpictures.h"
#include "core/numbertext.h"
#include "exercises/frame/dealing.h"
#include "platform/pictures.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFC0C0,
    .label1 = {7125, 225, 735, 375},
    .esatti = {7965, 105, 975, 615},
    .label2 = {7125, 705, 735, 495},
    .errati = {8085, 585, 855, 615},
    .feedback = {5880, 240, 975, 855},
    .avanti = {7560, 5880, 1785, 855},
};
constexpr int kSlotLefts[6] = {240, 1560, 3240, 4560, 6360, 7680};
constexpr int kCardLefts[6] = {360, 1680, 3480, 4800, 6480, 7800};
constexpr Colour kNumberCard = 0xC0FFFF;
// A slot's tag is either this word or the value of the card in it. A card's tag is its value, or,
// once placed, kPlaced followed by the slot number, which is how ricomincia finds it again.
const QString kEmpty = QStringLiteral("Vuota");
const QString kPlaced = QStringLiteral("Messa nel ");
}  // namespace


PairsScreen::PairsScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, kFrame), variant_(variant) {
    const bool pictures = variant_.cards == Cards::Pictures;
    const Font heading{QStringLiteral("MS Sans Serif"), 13.5, true};
    const Font number{QStringLiteral("Arial"), 48, true};
    setInstruction(add<Label>(QStringLiteral("Label5"), LabelDesign{.caption = SPOKEN("Forma il numero"), .rect = {1080, 480, 2535, 495},
                                                                    .font = heading, .align = Align::Centre}));
    label3_ = &add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = QStringLiteral("Label4"), .rect = {3720, 120, 1215, 1095}, .font = number,
                                                                .transparent = false, .align = Align::Centre, .border = true});
    // The three compartments.
    const LineDesign lines[] = {{120, 3840, 9360, 3840}, {120, 1320, 9360, 1320}, {6120, 1320, 6120, 3720},
                                {3000, 1320, 3000, 3720}, {9360, 1320, 9360, 3840}, {120, 1320, 120, 3840}};
    for (int i = 0; i < 6; ++i) {
        LineDesign l = lines[i];
        l.widthPx = 5;
        add<Line>(i < 2 ? QStringLiteral("Line1") : QStringLiteral("Line3"), l, i < 2 ? i : i - 2);
    }
    for (int i = 0; i < 6; ++i) {
        Control* s;
        if (pictures)
            s = &add<Image>(QStringLiteral("Image2"), ImageDesign{.rect = {kSlotLefts[i], 1650, 1305, 1305}, .border = true,
                                                                  .accessibleName = tr("posto")},
                            i);
        else
            s = &add<Label>(QStringLiteral("Label6"), LabelDesign{.rect = {kSlotLefts[i], 1680, 1335, 1215}, .font = number, .transparent = false,
                                                                  .back = kNumberCard, .align = Align::Centre, .border = true},
                            i);
        s->onDragDrop = [this, i](Control& source, int, int) { drop(source, i); };
        slots_[std::size_t(i)] = s;
    }
    for (int c = 0; c < 3; ++c)
        results_[std::size_t(c)] = &add<Label>(QStringLiteral("Label4"), LabelDesign{.caption = QStringLiteral("Label4"), .rect = {480 + 3120 * c, 3120, 2055, 495},
                                                                                     .font = heading, .transparent = false, .align = Align::Centre,
                                                                                     .border = true, .wordWrap = false},
                                               c);
    for (int i = 0; i < 6; ++i) {
        Control* c;
        if (pictures)
            c = &add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {kCardLefts[i], 4440, 1305, 1305}, .border = true,
                                                                  .accessibleName = tr("carta"), .pointer = Pointer::Custom},
                            i);
        else
            c = &add<Label>(QStringLiteral("Label7"), LabelDesign{.rect = {kCardLefts[i], 4320, 1335, 1215}, .font = number, .transparent = false,
                                                                  .back = kNumberCard, .align = Align::Centre, .border = true},
                            i);
        c->setDragAutomatic(true);
        c->setMousePointer(Pointer::Custom);
        if (variant_.firstGiven && i % 2 == 0) c->setVisible(false);
        cards_[std::size_t(i)] = c;
    }
    BottoneAvanti().setMousePointer(Pointer::Custom);
    if (!variant_.firstGiven) {
        ricomincia_ = &add<Button>(QStringLiteral("Bot_ricomincia"), ButtonDesign{.caption = tr("Ricomincia"), .rect = {480, 5880, 1785, 855},
                                                                                  .picture = designs::picture("indietro")});
        ricomincia_->onClick = [this] { ricomincia(); };
    }
}

// For an image this tells only filled from empty, not which picture it holds; a number card gives
// its caption.
QString PairsScreen::shown(const Control& c) const {
    if (auto* l = dynamic_cast<const Label*>(&c)) return l->caption();
    if (auto* i = dynamic_cast<const Image*>(&c)) return i->hasPicture() ? QStringLiteral("picture") : QString();
    return {};
}

// The kind of the source decides the cast of the target, so both have to be labels or both images,
// as the constructor builds them. Tags are not moved; the callers do that.
void PairsScreen::moveFace(Control& from, Control& to) {
    if (auto* f = dynamic_cast<Label*>(&from)) {
        static_cast<Label&>(to).setCaption(f->caption());
        f->setCaption(QString());
    } else {
        static_cast<Image&>(to).copyFrom(static_cast<Image&>(from));
        static_cast<Image&>(from).clear();
    }
}

void PairsScreen::clearFace(Control& c) {
    if (auto* l = dynamic_cast<Label*>(&c))
        l->setCaption(QString());
    else
        static_cast<Image&>(c).clear();
}

void PairsScreen::firstTask() {
    // The letters have to be loaded before the first task, because dealPair builds the picture
    // paths from them.
    pictureLetters_ = LeggiCarattere();
    NuovoCompito();
}

void PairsScreen::nextTask() {
    showVerdict(true);
    NuovoCompito();
    BottoneAvanti().setEnabled(false);
}

// Gives card first the value a and the next card n - a: with n = 7 and a = 3 the tags become "3"
// and "4". The number and, for pictures, letter_ must already be set for the task.
void PairsScreen::dealPair(int first, int a) {
    const int n = app().state.currentAnswer;
    for (int i : {first, first + 1}) {
        const int value = i == first ? a : n - a;
        Control& c = card(i);
        c.tag = QString::number(value);
        if (auto* l = dynamic_cast<Label*>(&c))
            l->setCaption(c.tag);
        else
            // A missing card picture leaves an empty card; its value still counts.
            static_cast<Image&>(c).setPictureFile(app().asset(QStringLiteral("\\jpg\\%1%2.jpg").arg(pictureLetters_[std::size_t(letter_)]).arg(value)));
    }
}

void PairsScreen::NuovoCompito() {
    Random& random = app().random;
    const int n = drawInt(random, 6, 4);
    app().state.currentAnswer = std::int16_t(n);
    label3_->setCaption(QString::number(n));
    for (int i = 0; i < 6; ++i) {
        card(i).setEnabled(true);
        slot(i).setEnabled(true);
        slot(i).tag = kEmpty;
        clearFace(card(i));
        clearFace(slot(i));
        card(i).tag.clear();
    }
    if (variant_.firstGiven && variant_.cards == Cards::Pictures)
        for (int c = 0; c < 3; ++c) slot(2 * c).setEnabled(false);
    for (Label* l : results_) l->setCaption(QString());
    if (variant_.cards == Cards::Pictures) letter_ = drawInt(random, 12, 1);
    // Only positions are shuffled. By index, cards 0 and 1, 2 and 3, 4 and 5 still form the dealt
    // pairs.
    contalino::ScombiccheraPosti(random, {cards_.begin(), cards_.end()}, 120, 1500);
    const int a0 = drawInt(random, n + 1, 0);
    dealPair(0, a0);
    // Only the first values are kept different, so n = 7 may deal both 3 + 4 and 4 + 3. As n is at
    // least 4, there are five or more values to draw from and the loops can end.
    int a1 = drawInt(random, n + 1, 0);
    while (a1 == a0) a1 = drawInt(random, n + 1, 0);
    dealPair(2, a1);
    int a2 = drawInt(random, n + 1, 0);
    while (a2 == a0 || a2 == a1) a2 = drawInt(random, n + 1, 0);
    dealPair(4, a2);
    completed_ = 0;
    if (variant_.firstGiven) {
        for (int c = 0; c < 3; ++c) {
            Control& given = card(2 * c);
            Control& first = slot(2 * c);
            moveFace(given, first);
            if (variant_.cards == Cards::Numbers) {
                // The number card keeps its caption hidden with it; the box shows the number.
                static_cast<Label&>(given).setCaption(given.tag);
                given.setEnabled(false);
            }
            // With its value in the tag, the slot counts as filled, so the child's first card in
            // this compartment is judged at once. Disabling the slot keeps other cards out.
            first.tag = given.tag;
            first.setEnabled(false);
        }
    }
}

void PairsScreen::place(Control& c, int k) {
    Control& s = slot(k);
    moveFace(c, s);
    c.setEnabled(false);
    // The slot takes the value before the card's tag is overwritten below; in the other order the
    // value would be lost.
    s.tag = c.tag;
    s.setEnabled(false);
    c.tag = kPlaced + signText(k);
}

void PairsScreen::drop(Control& source, int k) {
    // The search compares addresses, so a control counts as a card only if it is one of this
    // screen's six.
    const auto it = std::find(cards_.begin(), cards_.end(), &source);
    if (it == cards_.end()) return;  // only cards are dropped here
    // Flipping the lowest bit swaps 0 with 1, 2 with 3 and 4 with 5: for k = 3 the partner is slot
    // 2 and the compartment 1.
    const int partner = k ^ 1, compartment = k / 2;
    const int n = app().state.currentAnswer;
    if (slot(partner).tag == kEmpty) {
        // The first card of a compartment goes in unjudged.
        results_[std::size_t(compartment)]->setCaption(source.tag);
        place(source, k);
    } else if (leadingNumber(slot(partner).tag) + leadingNumber(source.tag) != n) {
        // Nothing is moved here: the card keeps its face and value for another try, and the
        // partner stays where it is.
        wrongStep();
    } else {
        showVerdict(true);
        SuonoEsatto(app());
        place(source, k);
        // Read after place, when both slot tags hold values. With n = 7, a 3 in slot 2 and a 4
        // dropped on slot 3 show "3 e 4 = 7". Any card with the right sum is accepted, not just
        // the one dealt as partner.
        results_[std::size_t(compartment)]->setCaption(
            QStringLiteral("%1 e %2 = %3").arg(slot(2 * compartment).tag, slot(2 * compartment + 1).tag).arg(n));
        countCorrect();
        ++completed_;
    }
    if (reached(CheckIn::DropHandler)) return;
    if (completed_ == 3) BottoneAvanti().setEnabled(true);
}

void PairsScreen::ricomincia() {
    for (Label* l : results_) l->setCaption(QString());
    // This has to run before the loop below empties the slots, since their tags tell which
    // compartments were complete. With two complete and a count of 5, the count ends at 3.
    for (int c = 0; c < 3; ++c)
        // Each completed compartment gives back its right answer, never below zero.
        if (slot(2 * c).tag != kEmpty && slot(2 * c + 1).tag != kEmpty && app().state.correctCount > 0) countCorrect(-1);
    for (int i = 0; i < 6; ++i) {
        card(i).setEnabled(true);
        slot(i).setEnabled(true);
        if (slot(i).tag == kEmpty) continue;
        // Built exactly as in place, so it matches the one card that went into slot i; cards still
        // in the row have plain values as tags and do not match.
        const QString placedHere = kPlaced + signText(i);
        for (Control* c : cards_)
            if (c->tag == placedHere) {
                moveFace(slot(i), *c);
                // The card gets its value back from the slot, which must happen before the slot is
                // marked empty.
                c->tag = slot(i).tag;
            }
        clearFace(slot(i));
        slot(i).tag = kEmpty;
    }
    completed_ = 0;
}

}  // namespace contalino
