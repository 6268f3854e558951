#include "exercises/frame/exercisescreen.h"
#include "platform/texts.h"

#include "core/feedback.h"
#include "core/designpictures.h"
#include "core/routines.h"
#include "core/navigator.h"
#include "core/numbertext.h"
#include "path/resoconto.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace contalino {

namespace {
const Font kTitleFont{QStringLiteral("Arial"), 12, true};
const Font kCounterFont{QStringLiteral("Arial"), 18, true};
}  // namespace

ExerciseScreen::ExerciseScreen(App& app, ScreenId id, const FrameDesign& d)
    : Screen(contalino::screenName(id), d.background), app_(app), exercise_(catalogue::of(id)) {
    setWindowIcon(QIcon(designs::picture("icona")));
    setMousePointer(Pointer::Custom);
    // The counters' titles fit in every language ("Wrong" is wider than "Errati"). A caption that
    // does not fit its box, or would run up to its count, takes room on its left, up to a blank
    // after what stands there (the other count), and ends a blank before its count; only what is
    // still missing is made up by a smaller font. A caption that fits stays as designed.
    constexpr int kBlank = 90;
    const QFontMetricsF titleMetrics(toQFont(kTitleFont));
    auto placeTitle = [&](const QString& caption, Rect title, const Rect& count, int leftLimit) {
        const bool level = title.top < count.top + count.height && count.top < title.top + title.height;
        int room = title.width;
        if (level && title.left < count.left) room = std::min(room, count.left - kBlank - title.left);
        const int needed = int(std::ceil(titleMetrics.horizontalAdvance(caption) * 15.0 / zoom::value())) + 30;
        if (needed <= room) return title;
        const int shift = std::clamp(needed - room, 0, std::max(0, title.left - leftLimit - kBlank));
        title.left -= shift;
        title.width = std::max(0, room) + shift;
        return title;
    };
    const QString esattiCaption = tr("Esatti"), erratiCaption = tr("Errati");
    label1_ = &add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = esattiCaption, .rect = placeTitle(esattiCaption, d.label1, d.esatti, 0),
                                                                .font = kTitleFont, .fitsCaption = true});
    esatti_ = &add<Label>(QStringLiteral("EtichettaEsatti"),
                          LabelDesign{.caption = QStringLiteral("quantiesatti"), .rect = d.esatti, .font = kCounterFont});
    const bool erratiAfterEsatti = d.label2.left > d.esatti.left && d.label2.top < d.esatti.top + d.esatti.height && d.esatti.top < d.label2.top + d.label2.height;
    label2_ = &add<Label>(QStringLiteral("Label2"),
                          LabelDesign{.caption = erratiCaption,
                                      .rect = placeTitle(erratiCaption, d.label2, d.errati, erratiAfterEsatti ? d.esatti.left + d.esatti.width : 0),
                                      .font = kTitleFont, .fitsCaption = true});
    errati_ = &add<Label>(QStringLiteral("EtichettaErrati"),
                          LabelDesign{.caption = QStringLiteral("quantierrati"), .rect = d.errati, .font = kCounterFont});

    // The control made last lies on top.
    auto makeFeedback = [&](const char* name, const char* picture, const QString& accessible, bool visible) -> Control* {
        if (d.feedbackButtons)
            return &add<Button>(QString::fromLatin1(name), ButtonDesign{.caption = QString(), .rect = d.feedback,
                                                                        .picture = designs::picture(picture), .visible = visible,
                                                                        .accessibleName = accessible});
        return &add<Image>(QString::fromLatin1(name),
                           ImageDesign{.rect = d.feedback, .picture = designs::picture(picture), .visible = visible, .accessibleName = accessible});
    };
    if (d.noOnTop) {
        si_ = makeFeedback("ComandoIconaSi", "si", tr("sì"), d.siVisibleAtStart);
        no_ = makeFeedback("ComandoIconaNo", "no", tr("no"), true);
    } else {
        no_ = makeFeedback("ComandoIconaNo", "no", tr("no"), true);
        si_ = makeFeedback("ComandoIconaSi", "si", tr("sì"), d.siVisibleAtStart);
    }

    avanti_ = &add<Button>(QStringLiteral("BottoneAvanti"), ButtonDesign{.caption = d.avantiCaption.isEmpty() ? tr("avanti") : d.avantiCaption, .rect = d.avanti, .font = d.avantiFont,
                                                                          .picture = designs::picture("avanti"), .enabled = false});
    avanti_->onClick = [this] { avantiClicked(); };
    timer1_ = &addTimer(100, true);

    const auto captions = catalogue::menuCaptions(exercise_.menu);
    menuAzzera_ = &addMenu(QStringLiteral("MenuAzzera"), captions.azzera);
    menuInformazioni_ = &addMenu(QStringLiteral("MenuInformazioni"), captions.informazioni);
    mnuEsci_ = &addMenu(QStringLiteral("mnuEsci"), captions.esci);
    menuAzzera_->onClick = [this] { azzera(); };
    menuInformazioni_->onClick = [this] { MostraInformazioni(app_); };
    mnuEsci_->onClick = [this] { esci(); };
}

void ExerciseScreen::load() {
    switch (exercise_.start) {
    case StartEvent::Load: startRun(); break;
    case StartEvent::LoadThenActivate: prepare(); break;
    case StartEvent::Activate: break;
    }
}

void ExerciseScreen::activate() {
    // Covers both Activate and LoadThenActivate; for these, every call starts a new run with the
    // counters at 0.
    if (exercise_.start != StartEvent::Load) startRun();
}

void ExerciseScreen::startRun() {
    app_.state.correctCount = 0;
    app_.state.errorCount = 0;
    esatti_->setCaption(QStringLiteral("0"));
    errati_->setCaption(QStringLiteral("0"));
    firstTask();
    timer1_->setEnabled(true);
    // Read after firstTask(), so the time spent making the first task is not charged to the child.
    app_.state.startTime = app_.clock.runningSeconds();
}

void ExerciseScreen::setCounterText(Label& l, int count) const { l.setCaption(signText(count)); }

void ExerciseScreen::showVerdict(bool right) {
    si_->setVisible(right);
    no_->setVisible(!right);
}

void ExerciseScreen::countCorrect(int by) {
    app_.state.correctCount = std::int16_t(app_.state.correctCount + by);
    setCounterText(*esatti_, app_.state.correctCount);
}

void ExerciseScreen::correctStep() {
    showVerdict(true);
    SuonoEsatto(app_);
    countCorrect();
}

void ExerciseScreen::wrongStep() {
    showVerdict(false);
    // A child whose home language comes after a wrong answer hears the number asked again, in
    // Italian and in it, after the wrong answer's sound.
    const int asked = numberSaid();
    if (asked >= 0 && app_.homeAids().homeWhen == Aids::HomeWhen::AfterWrong && !app_.homeLanguageNow(true).isEmpty())
        app_.sayNumber(app_.asset(language::voiceClip(QStringLiteral("%1.wav").arg(asked))), asked, true, app_.asset(QStringLiteral("\\suoni\\no.wav")));
    else
        SuonoErrato(app_);
    ++app_.state.errorCount;
    setCounterText(*errati_, app_.state.errorCount);
}

// The moment is compared first because completionCheck() has effects: it stops the timer, stores
// the times and may change the page.
bool ExerciseScreen::reached(CheckIn moment) { return moment == exercise_.checkIn && completionCheck(); }

bool ExerciseScreen::completionCheck() {
    AppState& s = app_.state;
    // Free practice has no run_ and stops here. Wrong answers do not matter, only correctCount:
    // with 10 required, 9 lets the run go on and 10 completes it.
    if (!run_ || !s.pathMode || s.correctCount < run_->requiredCount) return false;
    timer1_->setEnabled(false);
    s.endTime = app_.clock.runningSeconds();
    // The running clock never goes back, so a run across midnight or a clock change is timed
    // right; one longer than a 16-bit count of seconds (about nine hours) records the largest.
    const double elapsed = std::floor(s.endTime - s.startTime);
    s.elapsedSeconds = std::int16_t(std::clamp(elapsed, -32768.0, 32767.0));
    // The page changes only if ResocontoEsercizio() returns true, but the caller is told to stop
    // in either case.
    if (ResocontoEsercizio(app_, *run_)) app_.navigator->show(progressPage(exercise_.page));
    return true;
}

void ExerciseScreen::avantiClicked() {
    // A completed run must not go on to nextTask(), which would deal a task on a screen that is
    // being left.
    if (reached(CheckIn::BottoneAvanti)) return;
    nextTask();
}

void ExerciseScreen::azzera() {
    // Without this flag startTime stays as it was, so the recorded time still includes what went
    // before the reset. The task on screen is kept in both cases.
    if (exercise_.azzeraRestartsClock) {
        timer1_->setEnabled(true);
        app_.state.startTime = app_.clock.runningSeconds();
    }
    esatti_->setCaption(QStringLiteral("0"));
    errati_->setCaption(QStringLiteral("0"));
    app_.state.correctCount = 0;
    app_.state.errorCount = 0;
}

void ExerciseScreen::esci() {
    // The question comes first, so a refusal leaves the path, the counts and the page untouched.
    if (!askBackToMenu(app_)) return;
    // From the path the child goes on in free practice, where nothing of theirs is recorded: the
    // name is free for another PC at once.
    if (app_.state.pathMode) childLeavesPath(app_);
    app_.navigator->show(cataloguePage(exercise_.page));
}

}  // namespace contalino
