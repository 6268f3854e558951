#include "path/progresspage.h"
#include "core/voicetext.h"

#include "path/pathentry.h"

#include "core/catalogue.h"
#include "core/designpictures.h"
#include "core/navigator.h"
#include "core/routines.h"
#include "path/bars.h"
#include "path/classfolder.h"
#include "platform/pictures.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"

#include <cmath>

namespace contalino {

namespace {
constexpr Colour kLightGreen = 0x80FF80, kGreen = 0x00C000, kRed = 0x0000FF;
const char* const kPageCaptions[6] = {"", SPOKEN_UTF8("pagina 1 / 5"), SPOKEN_UTF8("pagina 2 /5"), SPOKEN_UTF8("pagina 3 / 5"), SPOKEN_UTF8("pagina 4/ 5"),
                                      SPOKEN_UTF8("pagina 5/5")};
}  // namespace

ProgressPage::ProgressPage(App& app, int page)
    : Screen(contalino::screenName(progressPage(page)), catalogue::pageBackground(page)), app_(app), page_(page) {
    setMousePointer(Pointer::Custom);
    scanByRows = true;  // ten exercises: a child who scans reaches them by rows
    const int count = catalogue::exercisesOnPage(page);
    const int buttonX = page == 3 ? 240 : 120, barX = page == 3 ? 3240 : 3120;
    for (int i = 0; i < count; ++i) {
        const int y = 120 + 480 * i;
        Button& b = add<Button>(QStringLiteral("Command1"),
                                ButtonDesign{.caption = catalogue::progressCaption(catalogue::exercise(page, i)),
                                             .rect = {buttonX, y, 2895, 375}, .font = {QStringLiteral("MS Sans Serif"), 12, true},
                                             .cancel = page == 3 && i == 0},
                                i);
        b.onClick = [this, i] { openExercise(i); };
        speakOnHover(b, catalogue::progressCaption(catalogue::exercise(page, i)));
        buttons_.push_back(&b);
        const BarSize size = barSize(page, i);
        full_.push_back(&add<Shape>(QStringLiteral("Shape1"), ShapeDesign{.rect = {barX, y, size.width, size.height}, .fill = kRed}, i));
    }
    // The green bars lie over the red ones.
    for (int i = 0; i < count; ++i) {
        const Rect r = full_[std::size_t(i)]->rect();
        green_.push_back(&add<Shape>(QStringLiteral("Shape2"), ShapeDesign{.rect = r, .fill = kGreen}, i));
    }
    const Font big{QStringLiteral("Arial"), 14.25, true};
    indietro_ = &add<Button>(QStringLiteral("Command3"), ButtonDesign{.caption = tr("&indietro"),
                                                                      .rect = {page == 5 ? 3960 : 4080, 4920, 1905, 855}, .font = big,
                                                                      .picture = designs::picture("indietro")});
    indietro_->onClick = [this] { app_.navigator->show(page_ == 1 ? ScreenId::FormMenu : progressPage(page_ - 1)); };
    if (page < 5) {
        avanti_ = &add<Button>(QStringLiteral("BottoneAvanti"), ButtonDesign{.caption = tr("&avanti"), .rect = {6120, 4920, 1905, 855},
                                                                             .font = big, .picture = designs::picture("avanti")});
        avanti_->onClick = [this] { app_.navigator->show(progressPage(page_ + 1)); };
    }
    add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = tr(kPageCaptions[page]),
                                                     .rect = {page == 3 ? 1320 : 1200, 5280, 1935, 375},
                                                     .font = {QStringLiteral("MS Sans Serif"), 13.5}, .wordWrap = false});
    picture_ = &add<PictureBox>(QStringLiteral("Picture1"), PictureBoxDesign{.rect = {page == 3 ? 480 : 360, page == 3 ? 4920 : 5040, 615, 615},
                                                                 .picture = designs::picture("creatura"), .accessibleName = tr("creatura")});
    esci_ = &addMenu(QStringLiteral("mnuEsci"), tr("&Esci"));
    esci_->onClick = [this] {
        if (!askBackToMenu(app_)) return;
        app_.navigator->show(ScreenId::FormMenu);
        app_.state.correctCount = 0;
        app_.state.errorCount = 0;
    };
}

void ProgressPage::activate() {
    showOwnPicture();
    draw();
}

void ProgressPage::showOwnPicture() {
    // A child of a class has a picture of their own (the one "Chi sei?" shows by their name, read
    // there already): the page shows it in place of the creature. A child's own disk keeps it.
    const int own = app_.childPicture;
    if (own <= 0) return;
    picture_->setPicture(loadPicture(app_.asset(classroom::pictureAsset(own))));
    picture_->setAccessibleName(classroom::pictureName(own));
}

// Rebuilds the page from the disk, so a result written since the last activation shows up. Rows
// are handled in order, and a single open exercise not yet passed is enough to close the next
// page.
void ProgressPage::draw() {
    setMousePointer(Pointer::Hourglass);
    indietro_->setBackColour(kGreen);
    // Declared outside the try so that the handler knows where reading stopped: a failure at row 4
    // leaves the bars of rows 0 to 3 as drawn and empties those from row 4 on.
    int i = 0;
    // The page's files are found with one listing of each folder of the disk.
    const Drive::Snapshot snapshot(app_.drive);
    try {
        bool avantiAllowed = true;
        for (; i < exerciseCount(); ++i) {
            Button& button = Command1(i);
            // File keys count pages from 0, unlike the catalogue: the first exercise of page 2 is
            // fileKey(1, 0).
            const QString key = disk::fileKey(page_ - 1, i);
            // Without a settings file the exercise is not set for this child. Its row loses both
            // bars and its button is disabled, and skipping the rest means it does not hold back
            // the next page.
            if (!EsisteFile(app_, disk::settingsPath(key))) {
                Shape1(i).setVisible(false);
                Shape2(i).setVisible(false);
                button.setEnabled(false);
                continue;
            }
            button.setEnabled(true);
            const disk::Settings settings = disk::readSettings(app_.drive, key, true);
            // Indexed by row alone, so drawing another page overwrites these thresholds; they
            // belong to the page drawn last.
            app_.state.passThresholds[std::size_t(i)] = settings.passPercentage;

            std::optional<disk::Result> last;
            // A result file that holds no record yet counts as no result.
            if (EsisteFile(app_, disk::resultPath(key))) last = disk::readLastResult(app_.drive, key);
            // Without a result the three numbers are passed as 0, and last.has_value() is what
            // tells this from a real result of 0.
            const Standing st = standing({page_, i, settings.timeLimitActive, settings.timeLimitSeconds, settings.requiredCount,
                                          settings.passPercentage, last.has_value(), last ? last->correct : std::int16_t(0),
                                          last ? last->errors : std::int16_t(0), last ? last->seconds : std::int16_t(0)});
            Shape2(i).setWidth(int(std::lround(st.green)));
            // Disabling comes before the colour and the next-page test, because both ask
            // isEnabled: a done exercise ends up green and does not block, whatever st.passed
            // says. One that is passed but not done is green and can still be opened; one that is
            // neither is light green and blocks.
            if (st.done) {
                button.setEnabled(false);
                button.setBackColour(kGreen);
            }
            const bool below = !st.passed;
            button.setBackColour(button.isEnabled() && below ? kLightGreen : kGreen);
            if (button.isEnabled() && below) avantiAllowed = false;
        }
        if (avanti_) {
            avanti_->setEnabled(avantiAllowed);
            avanti_->setBackColour(avantiAllowed ? kGreen : kRed);
        }
    } catch (const std::exception&) {
        // What could not be read unlocks nothing: the bars from here on stay empty, their
        // buttons keep their colour and can still be opened, and the next page stays closed.
        for (int j = i; j < exerciseCount(); ++j) Shape2(j).setWidth(0);
        if (avanti_) {
            avanti_->setEnabled(false);
            avanti_->setBackColour(kRed);
        }
        app_.say(SPOKEN("Ci sono alcuni problemi con il dischetto."), BoxIcon::Critical);
    }
    setMousePointer(Pointer::Default);
}

void ProgressPage::openExercise(int i) {
    if (!stillHoldsChild(app_)) return;
    const ScreenId screen = catalogue::exercise(page_, i).screen();
    GuidedRun run{.exercise = screen, .studentName = app_.state.studentName, .resultFileKey = disk::fileKey(page_ - 1, i)};
    disk::Settings settings;
    try {
        settings = disk::readSettings(app_.drive, run.resultFileKey, false);
    } catch (const std::exception&) {
        app_.say(SPOKEN("Ci sono alcuni problemi con il dischetto."), BoxIcon::Critical);
        return;
    }
    run.requiredCount = settings.requiredCount;
    run.timeLimitActive = settings.timeLimitActive;
    if (settings.timeLimitActive) run.timeLimitSeconds = settings.timeLimitSeconds;
    const QString text = run.timeLimitActive
                             ? SPOKEN_N("Devi eseguire %n esercizi in %1 secondi.", "", run.requiredCount).arg(run.timeLimitSeconds)
                             : SPOKEN_N("Devi eseguire %n esercizi.", "", run.requiredCount);
    app_.say(text);
    app_.navigator->showGuided(run);
}

}  // namespace contalino
