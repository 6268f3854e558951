// "Ordina i numeri" (Form05): nine buttons 1..9 stand in a shuffled row under nine empty boxes;
// the child presses them from 1 to 9 and the boxes fill up as the ordered row. A whole ordering
// is one right answer.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class OrderDigitsScreen : public ExerciseScreen {
public:
    OrderDigitsScreen(App& app, ScreenId id);

    int orderedCount() const { return orderedCount_; }
    Label& Label4(int i) const { return *boxes_[std::size_t(i)]; }
    Button& Command1(int i) const { return *buttons_[std::size_t(i)]; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void ScombiccheraPosti();
    void pressed(int i);

    std::array<Label*, 9> boxes_{};
    std::array<Button*, 9> buttons_{};
    std::int16_t orderedCount_ = 0;
};

}  // namespace contalino
