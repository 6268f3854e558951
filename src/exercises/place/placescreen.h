// "Sistema il cartellino" (Form03) and "Il posto del numero" (Form04): nine places stand in a
// row, place i for the number i+1. The screen asks a number; the child clicks its place, which
// then shows the number until the series of four ends. Form03 asks with the name tag of a
// child's picture, which moves into the slot above the place; Form04 asks in a white box and
// its places are buttons.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class PlaceScreen : public ExerciseScreen {
public:
    enum class Variant { NameTag, Buttons };
    PlaceScreen(App& app, ScreenId id, Variant variant);

    int askedNumber() const { return askedNumber_; }
    int taskInSeries() const { return taskInSeries_; }
    // The place of number i+1: Label3(i) on Form03, Command1(i) on Form04.
    Control& place(int i) const { return *places_[std::size_t(i)]; }
    QString placeCaption(int i) const;
    Label& Label4() const { return *label4_; }
    Image& Image1() const { return *image1_; }           // Form03
    Image& Image2(int i) const { return *slots_[std::size_t(i)]; }  // Form03
    TextBox& Text1() const { return *text1_; }           // Form04

protected:
    void firstTask() override;
    void nextTask() override;

private:
    void NuovaSerie();
    void AltroNumero();
    void drawNumber();
    void showChild();
    void placeClicked(int i);

    Variant variant_;
    std::array<Control*, 9> places_{};
    std::array<Image*, 9> slots_{};
    Label* label4_ = nullptr;
    Image* image1_ = nullptr;
    TextBox* text1_ = nullptr;
    std::int16_t askedNumber_ = 0;
    std::int16_t taskInSeries_ = 0;
};

}  // namespace contalino
