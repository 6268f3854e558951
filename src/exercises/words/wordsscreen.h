// A number in digits and in words: form24 ("Scrivi il numero in cifre") shows the Italian name
// of a number 1..9 and the child types its digits; form25 ("Scrivi il numero in lettere")
// shows a digit 0..9 and the child types its name, in capitals. Enter confirms.
#pragma once

#include "exercises/frame/exercisescreen.h"

namespace contalino {

class WordsScreen : public ExerciseScreen {
public:
    enum class Variant { TypeDigits, TypeWords };
    WordsScreen(App& app, ScreenId id, Variant variant);
    // The letters of the number words, for a child who scans.
    QString scanKeys(const TextBox&) const override;

    Label& EtichettaNumero() const { return *shown_; }
    TextBox& Text1() const { return *text1_; }
    Label& Label3() const { return *label3_; }  // form25

protected:
    void prepare() override;
    void firstTask() override { NuovoCompito(); }
    void nextTask() override;

private:
    void NuovoCompito();
    void text1KeyUp(int keyCode);

    Variant variant_;
    Label* shown_ = nullptr;
    TextBox* text1_ = nullptr;
    Label* label3_ = nullptr;
};

}  // namespace contalino
