// Every screen of the program, by the name the designs give it.
#pragma once

#include <QString>

namespace contalino {

// Numbers all screens in one sequence, on which the functions below do plain arithmetic: pages and
// exercises are found by their distance from the first of their range. The catalogue pages, the
// progress pages and the exercises must therefore each stay together and in order, and a new
// screen belongs outside these ranges, as FormChiSei does after Form47.
enum class ScreenId : int {
    FormAvvio,
    FormMenu,
    FormMenuEsercizi0, FormMenuEsercizi1, FormMenuEsercizi2, FormMenuEsercizi3, FormMenuEsercizi4,
    FormBarre0, FormBarre1, FormBarre2, FormBarre3, FormBarre4,
    Form00, Form01, Form02, Form03, Form04, Form05, Form06, Form07,
    Form08, Form09, Form10, Form11, Form12, Form13, Form14, Form15,
    Form16, Form17, Form18, Form19, Form20, Form21, form22, form23,
    form24, form25, Form26, Form27, Form28, Form29, Form30, form31,
    Form32, Form33, Form34, Form35, Form36, Form37, Form38, Form39,
    Form40, Form41, Form42, Form43, Form44, Form45, Form46, Form47,
    FormChiSei,  // "Chi sei?": a child of the class picks their name
};

// Must agree with the range Form00 to Form47. At ten exercises a page, the fifth page holds eight.
inline constexpr int kExerciseCount = 48;
inline constexpr int kPageCount = 5;

// Exercise n (0..47): page n / 10 + 1, index n % 10.
constexpr ScreenId exerciseScreen(int n) { return ScreenId(int(ScreenId::Form00) + n); }
// Pages count from 1 while the enumerators count from 0: page 1 gives FormMenuEsercizi0. The
// argument is not checked, so it must lie in 1..kPageCount.
constexpr ScreenId cataloguePage(int page) { return ScreenId(int(ScreenId::FormMenuEsercizi0) + page - 1); }
constexpr ScreenId progressPage(int page) { return ScreenId(int(ScreenId::FormBarre0) + page - 1); }
constexpr bool isExercise(ScreenId id) { return id >= ScreenId::Form00 && id <= ScreenId::Form47; }
constexpr int exerciseNumber(ScreenId id) { return int(id) - int(ScreenId::Form00); }
constexpr bool isCataloguePage(ScreenId id) { return id >= ScreenId::FormMenuEsercizi0 && id <= ScreenId::FormMenuEsercizi4; }
constexpr bool isProgressPage(ScreenId id) { return id >= ScreenId::FormBarre0 && id <= ScreenId::FormBarre4; }
// Exercise 47 gives 47 / 10 + 1 = 5. Screens that belong to no page give 0.
constexpr int pageOf(ScreenId id) {
    if (isCataloguePage(id)) return int(id) - int(ScreenId::FormMenuEsercizi0) + 1;
    if (isProgressPage(id)) return int(id) - int(ScreenId::FormBarre0) + 1;
    if (isExercise(id)) return exerciseNumber(id) / 10 + 1;
    return 0;
}

// "FormMenu", "FormBarre2", "Form05", "form22", ...
QString screenName(ScreenId id);

}  // namespace contalino
