// Fingers: the child shows a number from 0 to 9 with the fingers of two hands, picked from six
// hand buttons (0..5 fingers). Form26 ("Forma numeri con le dita") picks both hands; Form27
// ("Aggiungi le dita") is given the left hand and picks the right one.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class FingersScreen : public ExerciseScreen {
public:
    enum class Variant { BothHands, AddToGivenHand };
    FingersScreen(App& app, ScreenId id, Variant variant);

    int handsChosen() const { return handsChosen_; }
    int fingerTotal() const { return fingerTotal_; }
    Label& Label3() const { return *label3_; }
    Image& Image1(int i) const { return *hands_[std::size_t(i)]; }
    Button& Command1(int i) const { return *buttons_[std::size_t(i)]; }
    Button& Bot_ricomincia() const { return *ricomincia_; }
    // The hand picture shown in Image1(i): its number of fingers, -1 for none.
    int shownHand(int i) const { return shown_[std::size_t(i)]; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void drawNumber();
    void showHand(int i, int fingers);
    void pick(int fingers);
    void ricomincia();
    void Esatto();
    void Errato();

    Variant variant_;
    Label* label3_ = nullptr;
    std::array<Image*, 2> hands_{};
    std::array<int, 2> shown_{-1, -1};
    std::array<Button*, 6> buttons_{};
    Button* ricomincia_ = nullptr;
    std::int16_t handsChosen_ = 0;
    std::int16_t fingerTotal_ = 0;
    bool solved_ = false;
};

}  // namespace contalino
