// "Forma il numero N" (Form30 .. Form35, N = 4 .. 9): the screen shows a first addend a and the
// total N; the child presses the digit that completes a + __ = N, on the row of digit buttons or
// on the keyboard.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class MakeNumberScreen : public ExerciseScreen {
public:
    // The variant is N, the total of every task.
    MakeNumberScreen(App& app, ScreenId id, int total);

    int total() const { return total_; }
    int shownAddend() const { return shownAddend_; }
    int previousAddend() const { return previousAddend_; }
    TextBox& Text1() const { return *text1_; }
    Label& EtNumero(int i = 0) const { return (void)i, *line_; }
    Button& Bottone(int d) const { return *digits_[std::size_t(d)]; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void digitChosen(int d);
    void formKeyPress(int& keyAscii);

    int total_;
    TextBox* text1_ = nullptr;
    Label* line_ = nullptr;
    std::array<Button*, 10> digits_{};
    std::int16_t shownAddend_ = 0;
    std::int16_t previousAddend_ = 0;
};

}  // namespace contalino
