// Additions and subtractions within 9 (Form38 .. Form44): the child types the missing number of
// a task line and confirms with Enter. The seven screens differ only by their variant row.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <vector>

namespace contalino {

class ArithmeticScreen : public ExerciseScreen {
public:
    // One task shape: the five cells (or the single line) and which number is asked for.
    enum class Term { M, K, N, Blank, Plus, Minus, Equals };
    struct Shape {
        Term cells[5];
        Term asked;  // M, K or N
    };
    struct Variant {
        bool singleLine;           // Form38, Form41: one label holding the whole line
        Rect line;                 // single line: the label
        int cellLefts[5];          // five cells: their left edges (top 700, size 1140x1380)
        Rect text1;                // where the answer box is designed
        bool moveText1;            // the box moves onto the blank cell
        int variantCount;          // how many shapes are drawn among (1 = no draw)
        std::vector<Shape> shapes;
    };

    // The task shapes of Form38 .. Form44.
    static const Variant kForm38, kForm39, kForm40, kForm41, kForm42, kForm43, kForm44;

    ArithmeticScreen(App& app, ScreenId id, const Variant* variant);

    int expectedAnswer() const { return expectedAnswer_; }
    TextBox& Text1() const { return *text1_; }
    Label& EtichettaNumero(int i = 0) const { return *cells_[std::size_t(i)]; }
    bool singleLine() const { return variant_.singleLine; }

protected:
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void text1KeyUp(int& keyCode);

    const Variant& variant_;
    std::vector<Label*> cells_;
    TextBox* text1_ = nullptr;
    std::int16_t expectedAnswer_ = 0;
};

}  // namespace contalino
