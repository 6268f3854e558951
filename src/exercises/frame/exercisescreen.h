// The frame every exercise screen is built on: the two counters, the yes and no pictures, the
// sounds, "avanti", Timer1, the menu ("Azzera conteggio", "Informazioni", "Esci") and the
// guided path's completion step. A family screen adds its own controls and task logic.
#pragma once

#include "core/app.h"
#include "core/catalogue.h"
#include "core/guidedrun.h"
#include "platform/forms.h"

#include <optional>

namespace contalino {

// Where the frame controls of a screen stand (twips) and how they look.
struct FrameDesign {
    Colour background = 0xFFFF00;
    Rect label1, esatti, label2, errati;
    Rect feedback;             // ComandoIconaSi and ComandoIconaNo share it
    Rect avanti;
    QString avantiCaption;  // empty: "avanti" in the language of now (a design may be a constant made before the language is chosen)
    Font avantiFont{QStringLiteral("Arial"), 14.25, true};
    bool feedbackButtons = false;  // graphical buttons instead of images
    bool noOnTop = false;          // the no picture lies over the yes picture
    bool siVisibleAtStart = true;
};

class ExerciseScreen : public Screen {
public:
    ExerciseScreen(App& app, ScreenId id, const FrameDesign& design);

    App& app() const { return app_; }
    const Exercise& exercise() const { return exercise_; }

    // Frame controls.
    Label& Label1() const { return *label1_; }
    Label& EtichettaEsatti() const { return *esatti_; }
    Label& Label2() const { return *label2_; }
    Label& EtichettaErrati() const { return *errati_; }
    Control& ComandoIconaSi() const { return *si_; }
    Control& ComandoIconaNo() const { return *no_; }
    Button& BottoneAvanti() const { return *avanti_; }
    Timer& Timer1() const { return *timer1_; }
    MenuCommand& MenuAzzera() const { return *menuAzzera_; }
    MenuCommand& MenuInformazioni() const { return *menuInformazioni_; }
    MenuCommand& mnuEsci() const { return *mnuEsci_; }

    // Screen events: the frame runs the start of a run where the catalogue says.
    void load() override;
    void activate() override;

    // The guided run this screen was opened for by a progress page; before Load. Without one
    // the screen is free practice: it never completes and never writes a record.
    void beginGuidedRun(const GuidedRun& run) { run_ = run; }
    const std::optional<GuidedRun>& guidedRun() const { return run_; }

protected:
    // The start of a run: counters to 0, the first task, Timer1 on and the clock read.
    void startRun();
    // What a screen does in its Load when its run starts in Activate.
    virtual void prepare() {}
    // The first task of a run (most screens: their NuovoCompito).
    virtual void firstTask() = 0;

    // The correct and wrong steps.
    void correctStep();
    void wrongStep();
    // Parts of them, for the screens that take the steps apart.
    void showVerdict(bool right);  // the yes picture, or the no picture
    void countCorrect(int by = 1); // correctCount changes and its label shows it
    // A family reports each moment the catalogue can name (a right answer, "avanti", a
    // confirmation, a drop, AltroNumero). Where the exercise's row puts the completion check at
    // that moment, the check runs; true when the run completed and the screen is closing, and
    // the handler must stop there.
    bool reached(CheckIn moment);

    // The number the screen said for its task (a voice exercise's), -1 when it says none.
    virtual int numberSaid() const { return -1; }

    // The next task, made by "avanti" when the run goes on.
    virtual void nextTask() {}
    // The "avanti" handler: reports the moment (the completion check runs there on most
    // screens), then nextTask(). A screen that does more on "avanti" overrides it.
    virtual void avantiClicked();

    void setCounterText(Label& l, int count) const;

private:
    // The guided path's completion check; true when the run completed and the screen is closing.
    bool completionCheck();
    void azzera();
    void esci();

    App& app_;
    const Exercise& exercise_;
    std::optional<GuidedRun> run_;
    Label* label1_ = nullptr;
    Label* esatti_ = nullptr;
    Label* label2_ = nullptr;
    Label* errati_ = nullptr;
    Control* si_ = nullptr;
    Control* no_ = nullptr;
    Button* avanti_ = nullptr;
    Timer* timer1_ = nullptr;
    MenuCommand* menuAzzera_ = nullptr;
    MenuCommand* menuInformazioni_ = nullptr;
    MenuCommand* mnuEsci_ = nullptr;
};

}  // namespace contalino
