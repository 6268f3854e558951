#include "exercises/comparing/comparequantities.h"
#include "platform/texts.h"

#include "core/feedback.h"
#include "platform/pictures.h"

namespace contalino {

namespace {
const FrameDesign kFrame{
    .background = 0xFFFF00,
    .label1 = {6960, 1680, 735, 375},
    .esatti = {7800, 1560, 975, 615},
    .label2 = {6960, 2280, 735, 495},
    .errati = {7800, 2160, 855, 615},
    .feedback = {7320, 360, 975, 855},
    .avanti = {7320, 5640, 1425, 855},
};

// Where the cells of the scattered groups stand.
constexpr int kScatteredLeft[9][2] = {{1080, 4080}, {1920, 3600}, {1080, 2880}, {240, 4560}, {1440, 1920},
                                      {240, 2760},  {1920, 720},  {240, 1440},  {2160, 2640}};
// Cells are filled from index 0 upwards, so the order of the places matters: a count of 3 uses the
// first three entries.
constexpr int kScatteredRight[9][2] = {{5880, 2520}, {4080, 4080}, {5040, 4200}, {5040, 3000}, {4320, 600},
                                       {4320, 3120}, {5400, 600},  {5160, 1680}, {4200, 1800}};
}  // namespace


CompareQuantitiesScreen::CompareQuantitiesScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, kFrame) {
    for (int i = 0; i < 9; ++i) {
        const bool towers = variant == Variant::Towers;
        const Rect l = towers ? Rect{960, 4920 - 600 * i, 615, 615} : Rect{kScatteredLeft[i][0], kScatteredLeft[i][1], 615, 615};
        const Rect r = towers ? Rect{5040, 4920 - 600 * i, 615, 615} : Rect{kScatteredRight[i][0], kScatteredRight[i][1], 615, 615};
        left_[std::size_t(i)] = &add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = l, .accessibleName = tr("figura")}, i);
        right_[std::size_t(i)] = &add<Image>(QStringLiteral("Image2"), ImageDesign{.rect = r, .accessibleName = tr("figura")}, i);
    }
    add<Line>(QStringLiteral("Line1"), LineDesign{.x1 = 120, .y1 = 5520, .x2 = 6600, .y2 = 5520, .widthPx = 5});
    const Font signs{QStringLiteral("Arial"), 48, true};
    less_ = &add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = QStringLiteral("<"), .rect = {1560, 5760, 975, 615}, .font = signs});
    equal_ = &add<Button>(QStringLiteral("Command3"), ButtonDesign{.caption = QStringLiteral("="), .rect = {2640, 5760, 975, 615}, .font = signs});
    more_ = &add<Button>(QStringLiteral("Command2"), ButtonDesign{.caption = QStringLiteral(">"), .rect = {3720, 5760, 975, 615}, .font = signs});
    less_->setAccessibleName(tr("minore"));
    equal_->setAccessibleName(tr("uguale"));
    more_->setAccessibleName(tr("maggiore"));
    less_->onClick = [this] { answer(*less_, leftCount_ < rightCount_); };
    more_->onClick = [this] { answer(*more_, leftCount_ > rightCount_); };
    equal_->onClick = [this] { answer(*equal_, leftCount_ == rightCount_); };
    // The answer strip: left kind, sign, right kind on a white frame.
    add<Label>(QStringLiteral("Label3"), LabelDesign{.rect = {5040, 5760, 2175, 615}, .transparent = false, .border = true});
    image5_ = &add<Image>(QStringLiteral("Image5"), ImageDesign{.rect = {5040, 5760, 735, 615}, .accessibleName = tr("figura")});
    label4_ = &add<Label>(QStringLiteral("Label4"), LabelDesign{.caption = QStringLiteral("Label4"), .rect = {5760, 5760, 735, 615},
                                                                .font = {QStringLiteral("Arial"), 36, true}, .align = Align::Centre});
    image6_ = &add<Image>(QStringLiteral("Image6"), ImageDesign{.rect = {6480, 5760, 735, 615}, .accessibleName = tr("figura")});
}

void CompareQuantitiesScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    // All nine cells on both sides are emptied first. After a count of 8, a count of 3 would
    // otherwise leave five old pictures standing.
    for (int i = 0; i < 9; ++i) {
        Image1(i).clear();
        Image2(i).clear();
    }
    label4_->setCaption(QString());
    const int pA = drawInt(app().random, 20, 1);
    // The right kind is drawn again until it differs from the left one, so the two groups never
    // share a picture number.
    int pB = drawInt(app().random, 20, 1);
    while (pB == pA) pB = drawInt(app().random, 20, 1);
    // The counts run from 1 to 9, so no side is empty, and they are drawn independently, so "="
    // can be the right answer.
    leftCount_ = std::int16_t(drawInt(app().random, 9, 1));
    rightCount_ = std::int16_t(drawInt(app().random, 9, 1));
    // A missing picture leaves its cells empty; the task goes on.
    const QPixmap a = loadPicture(app().asset(QStringLiteral("\\gif\\%1.gif").arg(pA)));
    const QPixmap b = loadPicture(app().asset(QStringLiteral("\\gif\\%1.gif").arg(pB)));
    for (int i = 0; i < leftCount_; ++i) Image1(i).setPicture(a);
    for (int i = 0; i < rightCount_; ++i) Image2(i).setPicture(b);
    // The strip shows the two kinds from the start with an empty sign between them; answer() puts
    // the sign in.
    image5_->setPicture(a);
    image6_->setPicture(b);
}

// right is already worked out by the click handler; pressed is needed for its caption, which
// becomes the sign in the strip. With 5 on the left and 3 on the right, the ">" button arrives
// here with true.
void CompareQuantitiesScreen::answer(Button& pressed, bool right) {
    if (!right) {
        Errato();
        return;
    }
    label4_->setCaption(pressed.caption());
    Esatto();
}

void CompareQuantitiesScreen::Esatto() {
    correctStep();
    BottoneAvanti().setEnabled(true);
    // With the buttons locked, a solved task cannot be scored twice.
    for (Button* b : {less_, equal_, more_}) b->setEnabled(false);
}

// The buttons stay enabled, so the child can try the same task again.
void CompareQuantitiesScreen::Errato() { wrongStep(); }

// Unlocks what Esatto locked, then draws. The strip's sign is cleared in NuovoCompito, not here.
void CompareQuantitiesScreen::nextTask() {
    BottoneAvanti().setEnabled(false);
    for (Button* b : {less_, equal_, more_}) b->setEnabled(true);
    NuovoCompito();
}

}  // namespace contalino
