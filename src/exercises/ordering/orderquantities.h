// "Ordina le quantità" (Form19 ascending, Form20 descending): five picture cards of distinct
// quantities are dragged into the slots in order, then the child writes each quantity below.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class OrderQuantitiesScreen : public ExerciseScreen {
public:
    enum class Variant { Ascending, Descending };
    OrderQuantitiesScreen(App& app, ScreenId id, Variant variant);


    int quantity(int i) const { return quantities_[std::size_t(i)]; }
    int enteredCount() const { return enteredCount_; }
    Image& Image1(int i) const { return *cards_[std::size_t(i)]; }
    Image& Image2(int i) const { return *slots_[std::size_t(i)]; }
    TextBox& Text1(int i) const { return *boxes_[std::size_t(i)]; }
    Label& Label3() const { return *label3_; }

protected:
    void firstTask() override;
    void nextTask() override;

private:
    void NuovoCompito();
    void drop(Control& source, int slot);
    void boxKeyUp(int i);

    Variant variant_;
    std::array<Image*, 5> cards_{};
    std::array<Image*, 5> slots_{};
    std::array<TextBox*, 5> boxes_{};
    Label* label3_ = nullptr;
    std::array<std::int16_t, 6> quantities_{};
    QString cardPath(int letter, int quantity);
    std::array<QString, 13> pictureLetters_{};
    std::int16_t enteredCount_ = 0;
};

}  // namespace contalino
