#include "exercises/ordernumbers/ordernumbersscreen.h"

#include "core/voicetext.h"

#include "core/designpictures.h"
#include "core/feedback.h"
#include "core/numbertext.h"

namespace contalino {

namespace {
// Takes the variant as an argument because it runs while the base class is being built, before
// variant_ has a value.
FrameDesign frameOf(OrderNumbersScreen::Variant v) {
    return FrameDesign{
        .background = 0xFFFF00,
        .label1 = {1275, 5820, 735, 375},
        .esatti = {2115, 5700, 975, 615},
        .label2 = {3360, 5820, 735, 495},
        .errati = {4035, 5700, 855, 615},
        .feedback = {120, 5400, 975, 855},
        .avanti = {5040, 5400, 1815, 975},
        .noOnTop = v == OrderNumbersScreen::Variant::Ascending,  // form22 was designed with the no picture on top
    };
}
const Font kNumberFont{QStringLiteral("Arial"), 18, true};
constexpr int kMostNumbers = 8;

// The option that the net score selects after a right answer (-1: the size stays).
int optionForScore(int net, bool ascending) {
    // A net score of zero or below does not shrink the task to three numbers; the present size is
    // kept.
    if (net <= 0) return -1;
    if (net == 1) return 0;
    if (net <= 3) return 1;
    if (net <= 5) return 2;
    // Option k stands for 3 + k numbers, so a net score of 6 or more gives six numbers in
    // ascending order, while descending order keeps the size it has. Options 4 and 5 are not
    // reached from the score.
    return ascending ? 3 : -1;
}
}  // namespace

OrderNumbersScreen::OrderNumbersScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, frameOf(variant)), variant_(variant) {
    setDesignFrame(true);
    for (int i = 0; i < kMostNumbers; ++i) {
        Button& b = add<Button>(QStringLiteral("ComandoNumero"), ButtonDesign{.caption = QStringLiteral("1"), .rect = {120, 120 + 600 * i, 2775, 500},
                                                                              .font = kNumberFont},
                                i);
        b.onClick = [this, i] { pick(i); };
        numberButtons_[std::size_t(i)] = &b;
        places_[std::size_t(i)] = &add<Label>(QStringLiteral("EtNumero"),
                                              LabelDesign{.rect = {4440, 120 + 600 * i, 1935, i == 0 ? 500 : 495}, .font = kNumberFont,
                                                          .transparent = false, .back = 0xFFFFFF, .align = Align::Centre, .wordWrap = false},
                                              i);
    }
    label3_ = &add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = QStringLiteral("Label3"), .rect = {120, 4920, 8535, 375},
                                                                .font = {QStringLiteral("Arial"), 14.25, true}, .transparent = false,
                                                                .back = 0x00FFFF, .border = true, .wordWrap = false});
    setInstruction(*label3_);
    ricomincia_ = &add<Button>(QStringLiteral("BottoneRicomincia"), ButtonDesign{.caption = tr("&Ricomincia"), .rect = {6960, 5400, 1665, 975},
                                                                                 .picture = designs::picture("ricomincia")});
    ricomincia_->onClick = [this] { putNumbersBack(); };
    etNumeri_ = &add<GroupBox>(QStringLiteral("EtNumeri"), GroupBoxDesign{.caption = SPOKEN("Scegli quanti numeri vuoi ordinare"),
                                                                          .rect = {4560, 6600, 11880, 9360}, .font = {QStringLiteral("Arial"), 24, true}});
    const int optionPlaces[6][2] = {{1470, 1680}, {1440, 2640}, {1440, 3600}, {3720, 1680}, {3720, 2640}, {3720, 3600}};
    for (int k = 0; k < 6; ++k) {
        OptionButton& o = add<OptionButton>(QStringLiteral("Option3D1"),
                                            OptionDesign{.caption = QStringLiteral("&%1").arg(3 + k), .rect = {optionPlaces[k][0], optionPlaces[k][1], 855, 465},
                                                         .font = {QStringLiteral("Arial"), 24, true}},
                                            k, &etNumeri_->widget());
        o.onClick = [this, k] { optionClicked(k); };
        options_[std::size_t(k)] = &o;
    }
    // The commands the program uses itself; hidden, so the child can change neither.
    MenuCommand* informazioni = &MenuInformazioni();
    menuQuanti_ = &addMenu(QStringLiteral("MenuQuantiNumeri"), tr("Scegli quanti &numeri da ordinare        "), nullptr, informazioni);
    menuOrdinamento_ = &addMenu(QStringLiteral("MenuOrdinamento"), tr("Tipo di &ordinamento        "), nullptr, informazioni);
    menuSu_ = &addMenu(QStringLiteral("MenuSu"), tr("&crescente"), menuOrdinamento_);
    menuGiu_ = &addMenu(QStringLiteral("MenuGiu"), tr("&decrescente"), menuOrdinamento_);
    menuQuanti_->setVisible(false);
    menuOrdinamento_->setVisible(false);
    menuQuanti_->onClick = [this] {
        etNumeri_->setLeft(0);
        etNumeri_->setTop(0);
        etNumeri_->setVisible(true);
    };
    menuSu_->onClick = [this] { setOrder(true); };
    menuGiu_->onClick = [this] { setOrder(false); };
}

void OrderNumbersScreen::firstTask() {
    Option3D1(0).setValue(true);  // runs the option handler: 3 numbers
    if (variant_ == Variant::Ascending)
        menuSu_->onClick();
    else
        menuGiu_->onClick();
    for (Button* b : numberButtons_) b->setVisible(false);
    NuovoCompito();  // replaces the task the option handler built
}

void OrderNumbersScreen::setOrder(bool ascending) {
    ascending_ = ascending;
    label3_->setCaption(ascending ? SPOKEN("Ordina i numeri dal minore al maggiore ") : SPOKEN("Ordina i numeri dal maggiore al minore"));
    label3_->setBackColour(ascending ? 0x00FFFF : 0x80FF80);
}

void OrderNumbersScreen::optionClicked(int k) {
    // The size is stored first, because NuovoCompito reads it to decide how many numbers to draw
    // and show.
    taskSize_ = std::int16_t(3 + k);
    etNumeri_->setVisible(false);
    NuovoCompito();
}

void OrderNumbersScreen::NuovoCompito() {
    // ControllaOrdine disables this button after a right row, so a new task has to enable it again
    // before giving it the focus.
    ricomincia_->setEnabled(true);
    ricomincia_->setFocus();
    pickedCount_ = 0;
    setBackground(ColoreCasuale(app()));
    for (int i = 0; i < kMostNumbers; ++i) {
        picked_[std::size_t(i)] = 0;
        EtNumero(i).setVisible(false);
        ComandoNumero(i).setVisible(false);
    }
    // Four numbers are always drawn; the fifth and later only for a larger task. Every number
    // differs from the ones before it.
    auto drawDistinct = [this](int k) {
        // Draws again while the number equals one at a lower index. At most eight of the ten
        // digits are needed, so a free one remains and the loop can end.
        bool repeated = true;
        while (repeated) {
            numbers_[std::size_t(k)] = std::int16_t(drawInt(app().random, 10, 0));
            repeated = false;
            for (int j = 0; j < k; ++j) repeated = repeated || numbers_[std::size_t(j)] == numbers_[std::size_t(k)];
        }
    };
    for (int k = 0; k < 4; ++k) drawDistinct(k);
    // With taskSize_ 3 the fourth number is drawn but no button shows it; with 6 this loop adds
    // numbers_[4] and numbers_[5].
    for (int k = 4; k < kMostNumbers && k < taskSize_; ++k) drawDistinct(k);
    for (int i = 0; i < taskSize_; ++i) {
        ComandoNumero(i).setVisible(true);
        ComandoNumero(i).setEnabled(true);
        ComandoNumero(i).setCaption(plainText(numbers_[std::size_t(i)]));
    }
}

void OrderNumbersScreen::pick(int i) {
    // The old pickedCount_ is the index of both the stored value and the place that shows it, so
    // it rises only after both have used it. With 7, 2, 5 on the buttons, clicking the 2 first
    // gives picked_[0] = 2.
    picked_[std::size_t(pickedCount_)] = numbers_[std::size_t(i)];
    ComandoNumero(i).setEnabled(false);
    EtNumero(pickedCount_).setVisible(true);
    EtNumero(pickedCount_).setCaption(ComandoNumero(i).caption());
    // The place has copied the caption by now; clearing it earlier would leave the place blank.
    ComandoNumero(i).setCaption(QString());
    ++pickedCount_;
    if (pickedCount_ == taskSize_) ControllaOrdine();
}

void OrderNumbersScreen::ControllaOrdine() {
    for (int i = 1; i < pickedCount_; ++i) {
        // Comparing neighbours is enough to judge the whole row: 2, 7, 5 fails in ascending order
        // at 5 < 7. Equal neighbours would pass, but the draw leaves no duplicates.
        const int before = picked_[std::size_t(i - 1)], now = picked_[std::size_t(i)];
        if (ascending_ ? now < before : before < now) {
            OrdineSbagliato();
            return;
        }
    }
    correctStep();
    // Putting the numbers back now would undo a row already judged right, so the button stays off
    // until the next task.
    ricomincia_->setEnabled(false);
    BottoneAvanti().setEnabled(true);
    BottoneAvanti().setFocus();
}

void OrderNumbersScreen::putNumbersBack() {
    // The old values stay in picked_, but ControllaOrdine reads only the entries below
    // pickedCount_.
    pickedCount_ = 0;
    for (Label* place : places_) place->setVisible(false);
    for (int i = 0; i < taskSize_; ++i) {
        ComandoNumero(i).setVisible(true);
        ComandoNumero(i).setEnabled(true);
        // The captions are rebuilt from numbers_, because pick has emptied those of the clicked
        // buttons.
        ComandoNumero(i).setCaption(plainText(numbers_[std::size_t(i)]));
    }
}

void OrderNumbersScreen::OrdineSbagliato() {
    putNumbersBack();
    wrongStep();
}

void OrderNumbersScreen::avantiClicked() {
    // Five right and two wrong give a net of 3, hence option 1 and four numbers. The size can also
    // fall: going from net 4 to net 3 turns five numbers into four.
    const int option = optionForScore(app().state.correctCount - app().state.errorCount, ascending_);
    if (option >= 0) Option3D1(option).setValue(true);
    if (reached(CheckIn::BottoneAvanti)) return;
    // Needed even though the option handler builds a task too: with option -1 no handler runs, and
    // the old numbers would stay.
    NuovoCompito();
    BottoneAvanti().setEnabled(false);
}

}  // namespace contalino
