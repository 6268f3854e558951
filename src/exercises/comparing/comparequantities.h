// "Confronta le torri" (Form14) and "Confronta quantità" (Form15): two amounts of two kinds of
// pictures, stacked in towers or scattered, compared with "<", "=" and ">".
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

// Each side owns a fixed set of nine places, and the counts tell how many of them are in use; the
// places beyond a count stay empty.
class CompareQuantitiesScreen : public ExerciseScreen {
public:
    enum class Variant { Towers, Scattered };
    CompareQuantitiesScreen(App& app, ScreenId id, Variant variant);


    int leftCount() const { return leftCount_; }
    int rightCount() const { return rightCount_; }
    // i runs from 0 to 8 and is not checked. Cells from leftCount() upwards hold no picture.
    Image& Image1(int i) const { return *left_[std::size_t(i)]; }
    Image& Image2(int i) const { return *right_[std::size_t(i)]; }
    Image& Image5() const { return *image5_; }
    Image& Image6() const { return *image6_; }
    Label& Label4() const { return *label4_; }
    Button& Command1() const { return *less_; }   // "<"
    Button& Command2() const { return *more_; }   // ">"
    Button& Command3() const { return *equal_; }  // "="

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    // Takes the button along with the verdict because its caption is copied into the answer strip
    // when right is true.
    void answer(Button& pressed, bool right);
    void Esatto();
    void Errato();

    std::array<Image*, 9> left_{};
    std::array<Image*, 9> right_{};
    Image* image5_ = nullptr;
    Image* image6_ = nullptr;
    Label* label4_ = nullptr;
    Button* less_ = nullptr;
    Button* more_ = nullptr;
    Button* equal_ = nullptr;
    // Valid from the first NuovoCompito on, with values from 1 to 9; the 0 here just means that no
    // task has been drawn.
    std::int16_t leftCount_ = 0;
    std::int16_t rightCount_ = 0;
};

}  // namespace contalino
