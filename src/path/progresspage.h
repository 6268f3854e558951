// The five progress pages FormBarre0..4: for each exercise of the matching catalogue page a
// button and a bar (red: the whole, green: what the child achieved), drawn from the student
// disk every time the page is shown.
#pragma once

#include "core/app.h"
#include "platform/forms.h"

#include <vector>

namespace contalino {

class ProgressPage : public Screen {
public:
    ProgressPage(App& app, int page);  // page 1..5
    void activate() override;

    int page() const { return page_; }
    int exerciseCount() const { return int(buttons_.size()); }
    Button& Command1(int i) const { return *buttons_[std::size_t(i)]; }
    Shape& Shape1(int i) const { return *full_[std::size_t(i)]; }
    Shape& Shape2(int i) const { return *green_[std::size_t(i)]; }
    Button& Command3() const { return *indietro_; }
    Button* BottoneAvanti() const { return avanti_; }
    MenuCommand& mnuEsci() const { return *esci_; }
    PictureBox& Picture1() const { return *picture_; }

private:
    void draw();
    void showOwnPicture();
    void openExercise(int i);

    App& app_;
    int page_;
    std::vector<Button*> buttons_;
    std::vector<Shape*> full_;
    std::vector<Shape*> green_;
    Button* indietro_;
    Button* avanti_ = nullptr;
    MenuCommand* esci_;
    PictureBox* picture_;
};

}  // namespace contalino
