#include "exercises/words/wordsscreen.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "core/numbertext.h"
#include "core/routines.h"
#include "core/spelledout.h"

#include <algorithm>

namespace contalino {

namespace {
FrameDesign frameOf(WordsScreen::Variant v) {
    if (v == WordsScreen::Variant::TypeDigits)
        return FrameDesign{
            .background = 0xFFFF00,
            .label1 = {360, 4680, 735, 375},
            .esatti = {1200, 4560, 975, 615},
            .label2 = {2760, 4680, 735, 495},
            .errati = {3600, 4560, 855, 615},
            .feedback = {5640, 4440, 975, 855},
            .avanti = {6000, 3240, 1935, 975},
        };
    return FrameDesign{
        .background = 0xFFFF00,
        .label1 = {840, 4080, 735, 375},
        .esatti = {1680, 3960, 975, 615},
        .label2 = {3240, 4080, 735, 495},
        .errati = {4080, 3960, 855, 615},
        .feedback = {7200, 4080, 975, 855},
        .avanti = {6240, 2760, 1935, 975},
    };
}

// The number in words as the child writes it: Italian by the program's own rules, another
// language as ICU spells it out.
QString inWords(AppState& s, int n) {
    if (language::current() != QLatin1String(kProgramLanguage))
        if (const auto w = spelledOut(language::current()); w && n >= 0 && n <= kLargestSpelledCardinal) return w->cardinals[n];
    return NumeroInLettere(s, n);
}

// Blanks before and after are no part of the answer; tabs and inner blanks are.
QString withoutOuterBlanks(const QString& text) {
    // The answer is the range from first up to but not including last. For " SETTE " the loops
    // stop at 1 and 6, and mid(1, 5) gives "SETTE". For text of blanks only, first runs up to last
    // and the result is empty.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}
}  // namespace

WordsScreen::WordsScreen(App& app, ScreenId id, Variant variant) : ExerciseScreen(app, id, frameOf(variant)), variant_(variant) {
    const bool digits = variant == Variant::TypeDigits;
    shown_ = &add<Label>(QStringLiteral("EtichettaNumero"),
                         LabelDesign{.caption = QStringLiteral("Label3"), .rect = digits ? Rect{360, 960, 4380, 1035} : Rect{240, 1440, 1860, 915},
                                     .font = {QStringLiteral("Arial"), digits ? 26.25 : 48, true}, .wordWrap = false});
    text1_ = &add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.rect = digits ? Rect{5280, 960, 2535, 960} : Rect{2400, 1440, 6300, 945},
                                                                   .font = {QStringLiteral("Arial"), 36, true}, .align = Align::Centre});
    text1_->onKeyUp = [this](int& code, int) { text1KeyUp(code); };
    if (!digits) {
        // The child's letters appear in capitals, as the words are written.
        text1_->onKeyPress = [](int& keyAscii) {
            // keyAscii is a reference, so assigning to it replaces the typed character; the 16-bit
            // copy is what TastoMaiuscolo works on.
            auto code = std::int16_t(keyAscii);
            keyAscii = TastoMaiuscolo(code);
        };
        label3_ = &add<Label>(QStringLiteral("Label3"), LabelDesign{.caption = SPOKEN("Scrivi il numero in lettere"), .rect = {240, 240, 3165, 525},
                                                                    .font = {QStringLiteral("MS Sans Serif"), 12, true}});
        setInstruction(*label3_);
    }
}

void WordsScreen::prepare() {
    // form25's Load: a fresh seed and the counters at 0; its run starts on activation.
    seedFromClock(app());
    // The two captions and the two counts in the state are cleared together, so the display agrees
    // with what is counted.
    EtichettaEsatti().setCaption(QStringLiteral("0"));
    EtichettaErrati().setCaption(QStringLiteral("0"));
    app().state.errorCount = 0;
    app().state.correctCount = 0;
}

void WordsScreen::NuovoCompito() {
    setBackground(ColoreCasuale(app()));
    AppState& s = app().state;
    if (variant_ == Variant::TypeDigits) {
        s.currentAnswer = std::int16_t(drawInt(app().random, 9, 1));
        text1_->setText(QString());
        shown_->setCaption(inWords(s, s.currentAnswer));
    } else {
        // Never the number of the task before ("Label3" before the first task).
        do s.currentAnswer = std::int16_t(drawInt(app().random, 10, 0));
        while (signText(s.currentAnswer) == shown_->caption());
        text1_->setText(QString());
        shown_->setCaption(signText(s.currentAnswer));
    }
    if (text1_->isEnabled()) text1_->setFocus();
}

void WordsScreen::text1KeyUp(int keyCode) {
    if (keyCode != 13 || text1_->text().isEmpty()) return;
    AppState& s = app().state;
    const bool right = variant_ == Variant::TypeDigits ? keptDigits(text1_->text()) == s.currentAnswer
                                                       : withoutOuterBlanks(text1_->text()) == inWords(s, s.currentAnswer);
    if (right) {
        correctStep();
        BottoneAvanti().setEnabled(true);
        text1_->setEnabled(false);
        BottoneAvanti().setFocus();
    } else {
        wrongStep();
        if (text1_->isEnabled()) text1_->setFocus();
    }
}

// The box was disabled by the right answer and must be enabled first, or NuovoCompito would leave
// it without the focus.
void WordsScreen::nextTask() {
    text1_->setEnabled(true);
    BottoneAvanti().setEnabled(false);
    NuovoCompito();
}

QString WordsScreen::scanKeys(const TextBox&) const {
    // The letters that "uno" .. "nove" are written with; in another language, those of its words
    // for 0..10.
    if (variant_ != Variant::TypeWords) return QString();
    if (language::current() == QLatin1String(kProgramLanguage)) return QStringLiteral("ACDEINOQRSTUV");
    AppState s = app().state;
    QString letters;
    for (int n = 0; n <= 10; ++n)
        for (QChar c : inWords(s, n))
            if (!letters.contains(c)) letters += c;
    std::sort(letters.begin(), letters.end());
    return letters;
}

}  // namespace contalino
