// The ordinal numbers in a row of nine pictures: "Numeri Ordinali - colora" (Form45) reads a
// sentence such as "COLORA IL TERZO PESCE" and the child clicks that picture, which turns
// coloured; "Numeri Ordinali - il posto" (Form47) shows one coloured picture and the child
// clicks the ordinal word of its place. The right answer counts on "avanti".
#pragma once

#include "exercises/frame/exercisescreen.h"
#include "exercises/ordinals/ordinalwords.h"

#include <array>

namespace contalino {

class OrdinalPicturesScreen : public ExerciseScreen {
public:
    enum class Variant { ColourThePicture, NameThePlace };
    OrdinalPicturesScreen(App& app, ScreenId id, Variant variant);

    int objectKind() const { return objectKind_; }
    Image& Image1(int i) const { return *pictures_[std::size_t(i)]; }
    Label& Label3() const { return *sentence_; }                        // Form45
    Button& Command1(int i) const { return *words_[std::size_t(i)]; }  // Form47
    const SentenceTable& sentenceTable() const { return sentenceTable_; }

protected:
    void firstTask() override;
    void avantiClicked() override;

private:
    void NuovoCompito();
    QPixmap picture(int kind, bool coloured) const;
    void pictureClicked(int i);
    void wordClicked(int i);

    Variant variant_;
    std::array<Image*, 9> pictures_{};
    std::array<Button*, 9> words_{};
    Label* sentence_ = nullptr;
    SentenceTable sentenceTable_;
    std::int16_t objectKind_ = 0;
};

}  // namespace contalino
