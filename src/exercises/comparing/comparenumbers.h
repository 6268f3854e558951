// "Confronta i numeri" (Form21): two numbers 0..9 compared with "maggiore", "minore",
// "uguale" or the keys ">", "<", "=".
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

// The control pointers are filled in the constructor, so the accessors can be used on any
// constructed screen.
class CompareNumbersScreen : public ExerciseScreen {
public:
    CompareNumbersScreen(App& app, ScreenId id);

    int leftNumber() const { return leftNumber_; }
    int rightNumber() const { return rightNumber_; }
    // 0 stands for ">", 1 for "<" and 2 for "=", the same index that Label4 and Comando take.
    int answerIndex() const { return answerIndex_; }
    // i must be 0 for the left number or 1 for the right one; it is not checked.
    Label& EtNumero(int i) const { return *numbers_[std::size_t(i)]; }
    Label& Label3() const { return *label3_; }
    Label& Label4(int i) const { return *signs_[std::size_t(i)]; }
    Button& Comando(int i) const { return *buttons_[std::size_t(i)]; }
    TextBox& Text1() const { return *text1_; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void answer(int i);
    void formKeyPress(int& keyAscii);

    std::array<Label*, 2> numbers_{};
    std::array<Label*, 3> signs_{};
    std::array<Button*, 3> buttons_{};
    Label* label3_ = nullptr;
    TextBox* text1_ = nullptr;
    // Both numbers and the index are set together by NuovoCompito and stay unchanged until the
    // next task.
    std::int16_t leftNumber_ = 0;
    std::int16_t rightNumber_ = 0;
    std::int16_t answerIndex_ = 0;
};

}  // namespace contalino
