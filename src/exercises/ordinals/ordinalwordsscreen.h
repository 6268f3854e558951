// "Riordina numeri ordinali" (Form46): the nine ordinal words stand in a shuffled column; the
// child drags each into its box of the ordered column. Every right drop counts.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class OrdinalWordsScreen : public ExerciseScreen {
public:
    OrdinalWordsScreen(App& app, ScreenId id);

    int placedCount() const { return placedCount_; }
    Label& Label3(int i) const { return *words_[std::size_t(i)]; }
    Label& Label4(int i) const { return *boxes_[std::size_t(i)]; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void ScombiccheraPosti();
    void dropped(Control& source, int box);

    std::array<Label*, 9> words_{};
    std::array<Label*, 9> boxes_{};
    std::int16_t placedCount_ = 0;
};

}  // namespace contalino
