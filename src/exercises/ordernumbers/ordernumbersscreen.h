// "Ordina numeri" ascending (form22) and descending (form23): the child clicks a handful of
// different numbers 0..9 in order; each click moves the number into the next place of the
// second column, and the order is judged once all are moved. The more the child gets right,
// the more numbers a task has.
#pragma once

#include "exercises/frame/exercisescreen.h"

#include <array>

namespace contalino {

class OrderNumbersScreen : public ExerciseScreen {
public:
    enum class Variant { Ascending, Descending };
    OrderNumbersScreen(App& app, ScreenId id, Variant variant);

    int taskSize() const { return taskSize_; }
    int pickedCount() const { return pickedCount_; }
    bool ascending() const { return ascending_; }
    int number(int i) const { return numbers_[std::size_t(i)]; }
    Button& ComandoNumero(int i) const { return *numberButtons_[std::size_t(i)]; }
    Label& EtNumero(int i) const { return *places_[std::size_t(i)]; }
    Label& Label3() const { return *label3_; }
    Button& BottoneRicomincia() const { return *ricomincia_; }
    GroupBox& EtNumeri() const { return *etNumeri_; }
    OptionButton& Option3D1(int k) const { return *options_[std::size_t(k)]; }
    MenuCommand& MenuQuantiNumeri() const { return *menuQuanti_; }
    MenuCommand& MenuOrdinamento() const { return *menuOrdinamento_; }
    MenuCommand& MenuSu() const { return *menuSu_; }
    MenuCommand& MenuGiu() const { return *menuGiu_; }

protected:
    void firstTask() override;
    void avantiClicked() override;

private:
    void NuovoCompito();
    void optionClicked(int k);
    void pick(int i);
    void ControllaOrdine();
    void OrdineSbagliato();
    void putNumbersBack();
    void setOrder(bool ascending);

    Variant variant_;
    std::array<Button*, 8> numberButtons_{};
    std::array<Label*, 8> places_{};
    Label* label3_ = nullptr;
    Button* ricomincia_ = nullptr;
    GroupBox* etNumeri_ = nullptr;
    std::array<OptionButton*, 6> options_{};
    MenuCommand* menuQuanti_ = nullptr;
    MenuCommand* menuOrdinamento_ = nullptr;
    MenuCommand* menuSu_ = nullptr;
    MenuCommand* menuGiu_ = nullptr;
    std::int16_t taskSize_ = 0;
    std::array<std::int16_t, 11> numbers_{};
    std::array<std::int16_t, 11> picked_{};
    std::int16_t pickedCount_ = 0;
    bool ascending_ = true;
};

}  // namespace contalino
