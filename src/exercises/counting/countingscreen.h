// "Conta fino a 9": the child counts pictures scattered in a 3x3 grid (Form10) or a 4x4 grid
// (Form11), the things on one picture (Form12) or sounds played one after the other (Form13),
// types the count and confirms with Enter.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <vector>

namespace contalino {

class CountingScreen : public ExerciseScreen {
public:
    enum class Variant { Grid3, Grid4, Hands, Sounds };
    CountingScreen(App& app, ScreenId id, Variant variant);


    TextBox& Text1() const { return *text1_; }
    Image& Image1(int i = 0) const { return *cells_[std::size_t(i)]; }
    int cellCount() const { return int(cells_.size()); }
    Button& Command1() const { return *riascolta_; }  // Form13 only
    Timer& Timer2() const { return *timer2_; }        // Form13 only
    int remainingSounds() const { return remainingSounds_; }
    double lastSoundTime() const { return lastSoundTime_; }
    const QString& taskPicture() const { return taskPicture_; }

protected:
    void firstTask() override;
    void nextTask() override;

private:
    void NuovoCompito();
    void newSoundTask();
    void replay();
    void soundStep();
    void text1KeyDown(int& keyCode);
    void text1KeyUp(int& keyCode);
    void Esatto();
    void Errato();

    Variant variant_;
    TextBox* text1_ = nullptr;
    std::vector<Image*> cells_;
    Button* riascolta_ = nullptr;
    Timer* timer2_ = nullptr;
    QString taskPicture_;
    std::int16_t remainingSounds_ = 0;
    double lastSoundTime_ = 0;
};

}  // namespace contalino
