// Tower neighbours: the child builds, block by block from the bottom, the tower between two
// others (Form16, "Torre in mezzo"), the one after a tower (Form17) or the one before (Form18),
// and confirms it with "Conferma".
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class TowersScreen : public ExerciseScreen {
public:
    enum class Variant { Between, Next, Previous };
    TowersScreen(App& app, ScreenId id, Variant variant);

    int leftHeight() const { return leftHeight_; }
    int targetHeight() const { return targetHeight_; }
    int rightHeight() const { return rightHeight_; }
    int coloredCount() const { return coloredCount_; }
    Label& EtichettaNumero() const { return *heading_; }
    Label& Label6() const { return *instruction_; }
    Label& Label3(int i) const { return *left_[std::size_t(i)]; }
    Label& Label5(int i) const { return *answer_[std::size_t(i)]; }
    Label& Label4(int i) const { return *right_[std::size_t(i)]; }
    Button& Bot_ricomincia() const { return *ricomincia_; }
    Button& BottoneConferma() const { return *conferma_; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void clearAnswer();
    void blockClicked(int i);
    void conferma();

    Variant variant_;
    Label* heading_ = nullptr;
    Label* instruction_ = nullptr;
    std::array<Label*, 9> left_{}, answer_{}, right_{};
    Button* ricomincia_ = nullptr;
    Button* conferma_ = nullptr;
    std::int16_t leftHeight_ = 0, targetHeight_ = 0, rightHeight_ = 0, coloredCount_ = 0;
};

}  // namespace contalino
