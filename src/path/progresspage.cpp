#include "path/progresspage.h"

#include "core/catalogue.h"
#include "core/designs.h"
#include "core/modulo1.h"
#include "core/navigator.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"

#include <cmath>

namespace contalino {

namespace {
constexpr Colour kBackgrounds[6] = {0, 0xC0FFFF, 0xFFC0C0, 0x0080FF, 0xFFFF80, 0x8080FF};
constexpr Colour kGrey = 0xE0E0E0, kLightGreen = 0x80FF80, kGreen = 0x00C000, kRed = 0x0000FF;
const char* const kPageCaptions[6] = {"", "pagina 1 / 5", "pagina 2 /5", "pagina 3 / 5", "pagina 4/ 5", "pagina 5/5"};

// Width x height of the bars, as the pages were designed.
Rect barSize(int page, int i) {
    if (page == 3) return {0, 0, 4992, 372};
    if (page == 1 && (i == 7 || i == 8)) return {0, 0, 4995, 375};
    if (page == 1 && i == 9) return {0, 0, 4992, 372};
    if (page == 2 && (i == 8 || i == 9)) return {0, 0, 5004, 372};
    if (page == 5 && (i == 5 || i == 6)) return {0, 0, 4995, 375};
    if (page == 5 && i == 7) return {0, 0, 4992, 372};
    return {0, 0, 5000, 375};
}

std::int16_t checked16(double v) {
    if (!(v >= -32768.0 && v <= 32767.0)) throw FileError(FileError::Kind::Overflow, "16-bit overflow");
    return std::int16_t(v);
}
}  // namespace

BarOutcome barWidth(const BarInput& in, float fullWidth) {
    std::int16_t c = in.correct;
    if (in.timeLimitActive && in.seconds > in.timeLimitSeconds) {
        if (in.seconds == 0) throw FileError(FileError::Kind::Overflow, "division by zero");
        c = checked16(std::floor(double(c) / double(in.seconds) * double(in.timeLimitSeconds)));
    }
    const std::int16_t s = checked16(double(c) - double(in.errors));
    float green;
    if (s > in.requiredCount) {
        green = fullWidth;
    } else if (s < 0) {
        green = 0;
    } else {
        const std::int16_t hundredfold = checked16(double(s) * 100.0);
        if (in.requiredCount == 0) throw FileError(FileError::Kind::Overflow, "0 / 0");
        const double percent = std::floor(double(hundredfold) / double(in.requiredCount));
        const float perCent = fullWidth / 100.0f;
        green = float(percent * double(perCent));
    }
    return {c, green};
}

bool belowPass(float fullWidth, std::int16_t passPercentage, float green) {
    const float perCent = fullWidth / 100.0f;
    return float(double(perCent) * double(passPercentage)) > green;
}

ProgressPage::ProgressPage(App& app, int page)
    : Screen(contalino::screenName(progressPage(page)), kBackgrounds[page]), app_(app), page_(page) {
    setMousePointer(Pointer::Custom);
    const int count = catalogue::exercisesOnPage(page);
    const int buttonX = page == 3 ? 240 : 120, barX = page == 3 ? 3240 : 3120;
    for (int i = 0; i < count; ++i) {
        const int y = 120 + 480 * i;
        Button& b = add<Button>(QStringLiteral("Command1"),
                                ButtonDesign{.caption = QString::fromUtf8(catalogue::exercise(page, i).progressCaption),
                                             .rect = {buttonX, y, 2895, 375}, .font = {QStringLiteral("MS Sans Serif"), 12, true},
                                             .cancel = page == 3 && i == 0},
                                i);
        b.onClick = [this, i] { openExercise(i); };
        buttons_.push_back(&b);
        const Rect size = barSize(page, i);
        full_.push_back(&add<Shape>(QStringLiteral("Shape1"), ShapeDesign{.rect = {barX, y, size.width, size.height}, .fill = kRed}, i));
    }
    // The green bars lie over the red ones.
    for (int i = 0; i < count; ++i) {
        const Rect r = full_[std::size_t(i)]->rect();
        green_.push_back(&add<Shape>(QStringLiteral("Shape2"), ShapeDesign{.rect = r, .fill = kGreen}, i));
    }
    const Font big{QStringLiteral("Arial"), 14.25, true};
    indietro_ = &add<Button>(QStringLiteral("Command3"), ButtonDesign{.caption = QStringLiteral("&indietro"),
                                                                      .rect = {page == 5 ? 3960 : 4080, 4920, 1905, 855}, .font = big,
                                                                      .picture = designs::picture("indietro")});
    indietro_->onClick = [this] { app_.navigator->show(page_ == 1 ? ScreenId::FormMenu : progressPage(page_ - 1)); };
    if (page < 5) {
        avanti_ = &add<Button>(QStringLiteral("BottoneAvanti"), ButtonDesign{.caption = QStringLiteral("&avanti"), .rect = {6120, 4920, 1905, 855},
                                                                             .font = big, .picture = designs::picture("avanti")});
        avanti_->onClick = [this] { app_.navigator->show(progressPage(page_ + 1)); };
    }
    add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = QString::fromUtf8(kPageCaptions[page]),
                                                     .rect = {page == 3 ? 1320 : 1200, 5280, 1935, 375},
                                                     .font = {QStringLiteral("MS Sans Serif"), 13.5}, .wordWrap = false});
    add<PictureBox>(QStringLiteral("Picture1"), PictureBoxDesign{.rect = {page == 3 ? 480 : 360, page == 3 ? 4920 : 5040, 615, 615},
                                                                 .picture = designs::picture("creatura"), .accessibleName = QStringLiteral("creatura")});
    esci_ = &addMenu(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"));
    esci_->onClick = [this] {
        if (app_.say(QStringLiteral("Vuoi tornare al menù?"), BoxIcon::Question, BoxButtons::YesNo) != BoxAnswer::Yes) return;
        app_.navigator->show(ScreenId::FormMenu);
        app_.state.correctCount = 0;
        app_.state.errorCount = 0;
    };
}

void ProgressPage::activate() { draw(); }

void ProgressPage::draw() {
    AppState& s = app_.state;
    setMousePointer(Pointer::Hourglass);
    indietro_->setBackColour(kGreen);
    try {
        bool avantiAllowed = true;
        for (int i = 0; i < exerciseCount(); ++i) {
            Button& button = Command1(i);
            const QString key = disk::fileKey(page_ - 1, i);
            if (!EsisteFile(app_, disk::settingsPath(key))) {
                Shape1(i).setVisible(false);
                Shape2(i).setVisible(false);
                button.setEnabled(false);
                continue;
            }
            button.setEnabled(true);
            const disk::Settings settings = disk::readSettings(app_.drive, key, true);
            s.timeLimitActive = settings.timeLimitActive;
            if (settings.timeLimitActive) s.timeLimitSeconds = settings.timeLimitSeconds;
            s.requiredCount = settings.requiredCount;
            s.passThresholds[std::size_t(i)] = settings.passPercentage;

            const float full = float(Shape1(i).width());
            float green = 0;
            if (EsisteFile(app_, disk::resultPath(key))) {
                // A result file that holds no record yet counts as no result.
                if (const auto last = disk::readLastResult(app_.drive, key)) {
                    s.correctCount = last->correct;
                    s.errorCount = last->errors;
                    s.elapsedSeconds = last->seconds;
                    const BarOutcome bar = barWidth({last->correct, last->errors, last->seconds, s.timeLimitActive,
                                                     s.timeLimitSeconds, s.requiredCount},
                                                    full);
                    s.correctCount = bar.correctAfterPenalty;
                    green = bar.green;
                }
            }
            Shape2(i).setWidth(int(std::lround(green)));
            if (green >= full) {
                button.setEnabled(false);
                button.setBackColour(kGreen);
            }
            const bool below = belowPass(full, s.passThresholds[std::size_t(i)], green);
            button.setBackColour(button.isEnabled() && below ? kLightGreen : kGreen);
            if (button.isEnabled() && below) avantiAllowed = false;
        }
        if (avanti_) {
            avanti_->setEnabled(avantiAllowed);
            avanti_->setBackColour(avantiAllowed ? kGreen : kRed);
        }
    } catch (const std::exception&) {
        app_.say(QStringLiteral("Ci sono alcuni problemi con il dischetto."), BoxIcon::Critical);
    }
    setMousePointer(Pointer::Default);
}

void ProgressPage::openExercise(int i) {
    // An exercise this build does not have yet cannot be opened.
    if (!app_.navigator->canShow(catalogue::exercise(page_, i).screen())) return;
    AppState& s = app_.state;
    const QString key = disk::fileKey(page_ - 1, i);
    s.resultFileKey = key;
    disk::Settings settings;
    try {
        settings = disk::readSettings(app_.drive, key, false);
    } catch (const std::exception&) {
        app_.say(QStringLiteral("Ci sono alcuni problemi con il dischetto."), BoxIcon::Critical);
        return;
    }
    s.requiredCount = settings.requiredCount;
    QString text;
    if (!settings.timeLimitActive) {
        s.timeLimitActive = false;
        text = QStringLiteral("Devi eseguire %1 esercizi.").arg(s.requiredCount);
    } else {
        s.timeLimitActive = true;
        s.timeLimitSeconds = settings.timeLimitSeconds;
        text = QStringLiteral("Devi eseguire %1 esercizi in %2 secondi.").arg(s.requiredCount).arg(s.timeLimitSeconds);
    }
    app_.say(text);
    app_.navigator->show(catalogue::exercise(page_, i).screen());
}

}  // namespace contalino
