// "Dalla voce al grafema": the program speaks a number from 1 to 9 and the child answers with
// its digit: a button of a fixed row (Form00), of a row shuffled for every task (Form01), or
// typed into a box and confirmed with Enter (Form02).
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class VoiceScreen : public ExerciseScreen {
public:
    enum class Variant { FixedRow, ShuffledRow, Typed };
    VoiceScreen(App& app, ScreenId id, Variant variant);


    int spokenNumber() const { return spokenNumber_; }
    Button& Bottone(int k) const { return *bottone_[std::size_t(k)]; }
    Button& Command1() const { return *command1_; }
    TextBox& Text1() const { return *text1_; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;
    int numberSaid() const override { return spokenNumber_; }

private:
    void NuovoCompito();
    void ScombiccheraPosti();
    void speak();
    void bottoneClick(int k);
    void formKeyPress(int& keyAscii);
    void text1KeyPress(int& keyAscii);
    void riascolta();

    Variant variant_;
    int spokenNumber_ = 0;
    std::array<Button*, 10> bottone_{};  // index = digit, 1..9
    Button* command1_ = nullptr;
    TextBox* text1_ = nullptr;
};

}  // namespace contalino
