#include "exercises/counting/countingscreen.h"
#include "platform/texts.h"

#include "core/feedback.h"
#include "core/designpictures.h"
#include "core/numbertext.h"
#include "platform/pictures.h"

namespace contalino {

namespace {
// A free function, because its result is needed for the base class before the members of
// CountingScreen exist.
FrameDesign frameOf(CountingScreen::Variant v) {
    const bool sounds = v == CountingScreen::Variant::Sounds;
    FrameDesign d;
    d.background = 0xFFFF00;
    if (sounds) {
        d.label1 = {3840, 4560, 735, 375};
        d.esatti = {4680, 4440, 975, 615};
        d.label2 = {6120, 4440, 735, 495};
        d.errati = {6960, 4320, 855, 615};
        d.feedback = {2400, 4200, 975, 855};
        d.avanti = {960, 720, 2265, 1095};
    } else {
        d.label1 = {6960, 2160, 735, 375};
        d.esatti = {7800, 2040, 975, 615};
        d.label2 = {6960, 2760, 735, 495};
        d.errati = {7800, 2640, 855, 615};
        d.feedback = {v == CountingScreen::Variant::Grid3 ? 7200 : 7440, 720, 975, 855};
        d.avanti = {6840, 5280, 1905, 855};
    }
    return d;
}

Rect text1Place(CountingScreen::Variant v) {
    switch (v) {
    case CountingScreen::Variant::Grid3:
    case CountingScreen::Variant::Grid4: return {7200, 3720, 1095, 915};
    case CountingScreen::Variant::Hands: return {3240, 4920, 1095, 915};
    case CountingScreen::Variant::Sounds: break;
    }
    return {4920, 840, 1095, 915};
}
}  // namespace


CountingScreen::CountingScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, frameOf(variant)), variant_(variant) {
    if (variant_ == Variant::Grid3 || variant_ == Variant::Grid4) {
        const bool three = variant_ == Variant::Grid3;
        const int side = three ? 3 : 4, size = three ? 1695 : 1455;
        const int xs3[] = {240, 2160, 4080}, ys3[] = {120, 2040, 3960};
        const int xs4[] = {240, 1920, 3600, 5280}, ys4[] = {120, 1680, 3240, 4800};
        for (int i = 0; i < side * side; ++i) {
            const int x = three ? xs3[i % 3] : xs4[i % 4], y = three ? ys3[i / 3] : ys4[i / 4];
            cells_.push_back(&add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {x, y, size, size}, .accessibleName = tr("figura")}, i));
        }
    } else if (variant_ == Variant::Hands) {
        cells_.push_back(&add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {1680, 600, 4335, 3735}, .accessibleName = tr("mano")}));
    } else {
        riascolta_ = &add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = tr("riascolta"), .rect = {960, 2040, 2265, 1095},
                                                                           .picture = designs::picture("riascolta"), .enabled = false});
        riascolta_->onClick = [this] { replay(); };
        timer2_ = &addTimer(100, false);
        timer2_->onTimer = [this] { soundStep(); };
    }
    text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.text = QStringLiteral("Text1"), .rect = text1Place(variant_),
                                                                   .font = {QStringLiteral("Arial"), 36, true}, .align = Align::Centre,
                                                                   .enabled = variant_ != Variant::Sounds});
    text1_->onKeyDown = [this](int& code, int) { text1KeyDown(code); };
    text1_->onKeyUp = [this](int& code, int) { text1KeyUp(code); };
}

void CountingScreen::firstTask() {
    if (variant_ != Variant::Sounds) {
        text1_->setText(QString());
        NuovoCompito();
        return;
    }
    // No task exists until the child presses "avanti".
    text1_->setEnabled(false);
    text1_->setText(QString());
    BottoneAvanti().setEnabled(true);
    BottoneAvanti().setFocus();
}

void CountingScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    text1_->setText(QString());
    if (variant_ == Variant::Hands) {
        const int n = drawInt(app().random, 9, 1);
        app().state.currentAnswer = std::int16_t(n);
        cells_[0]->setPicture(loadPicture(app().asset(QStringLiteral("\\gif\\m%1.gif").arg(n))));
    } else {
        const int count = cellCount();
        // Picture and tag are cleared together; a tag left over from the last task would make its
        // cell count as taken.
        for (Image* cell : cells_) {
            cell->clear();
            cell->tag.clear();
        }
        const int p = drawInt(app().random, 20, 1);
        taskPicture_ = app().asset(QStringLiteral("\\gif\\%1.gif").arg(p));
        const int n = drawInt(app().random, 9, 1);
        app().state.currentAnswer = std::int16_t(n);
        // A missing picture leaves the cells empty; the count still stands.
        const QPixmap picture = loadPicture(taskPicture_);
        // filled grows only when a free cell was hit, so n different cells get a picture. The loop
        // can end because n is at most 9 and the smaller grid has 9 cells.
        for (int filled = 0; filled < n;) {
            Image& cell = *cells_[std::size_t(drawInt(app().random, count, 0))];
            // The tag, not the picture, marks a taken cell, so the placing also works when the
            // picture could not be loaded.
            if (!cell.tag.isEmpty()) continue;
            cell.tag = QStringLiteral("pieno");
            cell.setPicture(picture);
            ++filled;
        }
    }
    text1_->setFocus();
}

void CountingScreen::nextTask() {
    if (variant_ == Variant::Sounds) {
        newSoundTask();
        return;
    }
    BottoneAvanti().setEnabled(false);
    // Esatto disabled the box, and NuovoCompito gives it the focus at its end, so it is enabled
    // first.
    text1_->setEnabled(true);
    NuovoCompito();
}

// Starts a series but leaves the answer box closed; soundStep opens it once the last sound has
// been started.
void CountingScreen::newSoundTask() {
    const int n = drawInt(app().random, 9, 1);
    app().state.currentAnswer = std::int16_t(n);
    remainingSounds_ = std::int16_t(n);
    text1_->setText(QString());
    BottoneAvanti().setEnabled(false);
    timer2_->setEnabled(true);
    // Counting the pause from now delays the first sound by more than 1.2 seconds.
    lastSoundTime_ = app().clock.runningSeconds();
}

// Plays the same number again without a new draw. The box stays open meanwhile, so the child may
// answer before the series is over.
void CountingScreen::replay() {
    remainingSounds_ = app().state.currentAnswer;
    text1_->setText(QString());
    BottoneAvanti().setEnabled(false);
    timer2_->setEnabled(true);
    lastSoundTime_ = app().clock.runningSeconds();
}

void CountingScreen::soundStep() {
    // Each tick checks the time since the last sound and plays at most one. For a count of 3 the
    // sounds come roughly 1.2, 2.4 and 3.6 seconds after the start, each a little later because
    // the check waits for a tick.
    if (app().clock.runningSeconds() > lastSoundTime_ + 1.2) {
        app().sound.play(app().asset(QStringLiteral("\\suoni\\suono.wav")));
        lastSoundTime_ = app().clock.runningSeconds();
        --remainingSounds_;
    }
    // Reached in the same tick that starts the last sound: the box opens, the timer stops and the
    // series can be replayed.
    if (remainingSounds_ < 1) {
        setBackground(ColoreCasuale(app()));
        text1_->setEnabled(true);
        text1_->setFocus();
        timer2_->setEnabled(false);
        riascolta_->setEnabled(true);
    }
}

// Enter is left out because wiping the box on key down would leave text1KeyUp with nothing to
// judge.
void CountingScreen::text1KeyDown(int& keyCode) {
    // The box keeps only the last character typed: any key but Enter first wipes it.
    if (!text1_->text().isEmpty() && keyCode != 13) text1_->setText(QString());
}

void CountingScreen::text1KeyUp(int& keyCode) {
    if (keyCode != 13 || text1_->text().isEmpty()) return;
    if (leadingNumber(text1_->text()) != app().state.currentAnswer)
        Errato();
    else
        Esatto();
}

void CountingScreen::Esatto() {
    correctStep();
    if (variant_ == Variant::Sounds) {
        riascolta_->setEnabled(false);
        // A replay still playing stops: the task is solved and must not reopen.
        timer2_->setEnabled(false);
        remainingSounds_ = 0;
    }
    // When this returns true, "avanti" is not opened and the box is not closed here. The sound
    // cleanup stands above it so that the timer stops in either case.
    if (reached(CheckIn::Esatto)) return;
    BottoneAvanti().setEnabled(true);
    text1_->setEnabled(false);
    BottoneAvanti().setFocus();
}

void CountingScreen::Errato() { wrongStep(); }

}  // namespace contalino
