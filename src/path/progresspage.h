// The five progress pages FormBarre0..4: for each exercise of the matching catalogue page a
// button and a bar (red: the whole, green: what the child achieved), drawn from the student
// disk every time the page is shown.
#pragma once

#include "core/app.h"
#include "platform/forms.h"

#include <optional>
#include <vector>

namespace contalino {

// The green width of a bar from the last record and the settings, with the program's own
// arithmetic (16-bit integers, single-precision widths). Throws FileError on an overflow or
// on a required count of 0 with a score of 0.
struct BarInput {
    std::int16_t correct, errors, seconds;
    bool timeLimitActive;
    std::int16_t timeLimitSeconds;
    std::int16_t requiredCount;
};
struct BarOutcome {
    std::int16_t correctAfterPenalty;
    float green;
};
BarOutcome barWidth(const BarInput& in, float fullWidth);
// Whether an exercise still stands in the way: its green part is below its pass percentage.
bool belowPass(float fullWidth, std::int16_t passPercentage, float green);

class ProgressPage : public Screen {
public:
    ProgressPage(App& app, int page);  // page 1..5
    void activate() override;

    int page() const { return page_; }
    int exerciseCount() const { return int(buttons_.size()); }
    Button& Command1(int i) const { return *buttons_[std::size_t(i)]; }
    Shape& Shape1(int i) const { return *full_[std::size_t(i)]; }
    Shape& Shape2(int i) const { return *green_[std::size_t(i)]; }
    Button& Command3() const { return *indietro_; }
    Button* BottoneAvanti() const { return avanti_; }
    MenuCommand& mnuEsci() const { return *esci_; }

private:
    void draw();
    void openExercise(int i);

    App& app_;
    int page_;
    std::vector<Button*> buttons_;
    std::vector<Shape*> full_;
    std::vector<Shape*> green_;
    Button* indietro_;
    Button* avanti_ = nullptr;
    MenuCommand* esci_;
};

}  // namespace contalino
