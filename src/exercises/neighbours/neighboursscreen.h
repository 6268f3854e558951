// The neighbour numbers: the child types the number between two others (Form06, "Numero in
// mezzo"), the one that follows (Form07), the one before (Form08), or any of the three kinds
// drawn for each task (Form09, "Numero che manca"), and confirms with Enter.
#pragma once

#include "exercises/frame/exercisescreen.h"

namespace contalino {

class NeighboursScreen : public ExerciseScreen {
public:
    enum class Variant { Between, Next, Previous, Missing };
    NeighboursScreen(App& app, ScreenId id, Variant variant);

    TextBox& Text1() const { return *text1_; }
    TextBox& Text2() const { return *text2_; }
    Label& Label3() const { return *label3_; }  // Form06, Form09
    Label& Label4() const { return *label4_; }
    bool hasLabel3() const { return label3_ != nullptr; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void text2KeyPress(int& keyAscii);

    Variant variant_;
    TextBox* text1_ = nullptr;
    TextBox* text2_ = nullptr;
    Label* label3_ = nullptr;
    Label* label4_ = nullptr;
};

}  // namespace contalino
