// Forming a number N (4..9) three times as the sum of two cards dragged into three compartments
// of two slots each. The cards show pictures of 0..N objects (Form28, Form29) or the numbers
// themselves (Form36, Form37); on Form28 and Form36 the first slot of every compartment is
// given, on Form29 and Form37 the child places both cards and may start again ("Ricomincia").
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class PairsScreen : public ExerciseScreen {
public:
    enum class Cards { Pictures, Numbers };
    struct Variant {
        Cards cards;
        bool firstGiven;  // the first slot of each compartment is filled by the task
    };
    PairsScreen(App& app, ScreenId id, Variant variant);


    int completedCount() const { return completed_; }
    // The cards (Image1 / Label7) and the slots (Image2 / Label6).
    Control& card(int i) const { return *cards_[std::size_t(i)]; }
    Control& slot(int i) const { return *slots_[std::size_t(i)]; }
    Label& Label3() const { return *label3_; }
    Label& Label4(int c) const { return *results_[std::size_t(c)]; }
    Button* Bot_ricomincia() const { return ricomincia_; }
    // What a card or slot shows: its number caption, or whether it holds a picture.
    QString shown(const Control& c) const;

protected:
    void firstTask() override;
    void nextTask() override;

private:
    void NuovoCompito();
    void dealPair(int first, int a);
    void drop(Control& source, int k);
    void place(Control& card, int k);
    void ricomincia();
    void moveFace(Control& from, Control& to);  // the picture or the caption goes over
    void clearFace(Control& c);

    Variant variant_;
    std::array<Control*, 6> cards_{};
    std::array<Control*, 6> slots_{};
    std::array<Label*, 3> results_{};
    Label* label3_ = nullptr;
    Button* ricomincia_ = nullptr;
    std::array<QString, 13> pictureLetters_{};
    int letter_ = 1;
    std::int16_t completed_ = 0;
};

}  // namespace contalino
