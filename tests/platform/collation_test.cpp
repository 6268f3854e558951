// The page's order of names, which has no ICU, is the PC's: the names of a class sorted both ways
// come out in one order, and pairs that differ in one way each compare as ICU compares them.
#include "platform/collation.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace contalino {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

// The page follows ICU's order, which a Linux PC's Qt sorts names in. A Windows PC's Qt sorts with
// Windows' own order (no ICU), which passes over an apostrophe: "D'Amico" after "Damiani".
void skipWithoutIcu() {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "this PC's Qt sorts names with Windows' own order, not ICU's";
#endif
}

TEST(Collation, WithoutIcuEachPairComparesAsThePcs) {
    skipWithoutIcu();
    if (testing::Test::IsSkipped()) return;
    const NameCompare pc = registerOrder();
    // Each pair differs in one thing the order must weigh: case, an accent, a number's value, a
    // space or an apostrophe against a letter, a name that is the start of another.
    const std::pair<QString, QString> pairs[] = {
        {QStringLiteral("anna"), QStringLiteral("Bruno")},        {QStringLiteral("Anna"), QStringLiteral("anna")},
        {QStringLiteral("Elena"), QStringLiteral("Élodie")},      {QStringLiteral("Éva"), QStringLiteral("Eva")},
        {QStringLiteral("Nicolo"), QStringLiteral("Nicolò")},     {QStringLiteral("Bimbo2"), QStringLiteral("Bimbo10")},
        {QStringLiteral("Bimbo02"), QStringLiteral("Bimbo3")},    {QStringLiteral("Anna Maria"), QStringLiteral("Annamaria")},
        {QStringLiteral("D'Amico"), QStringLiteral("Damiani")},   {QStringLiteral("Luca"), QStringLiteral("Luca Rossi")},
        {QStringLiteral("Zoë"), QStringLiteral("Zoe")},           {QStringLiteral("Ömer"), QStringLiteral("Oscar")},
        {QStringLiteral("Gruppo 1"), QStringLiteral("Gruppo A")}, {QStringLiteral("Marco-Luca"), QStringLiteral("Marco Luca")},
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(sign(compareNamesWithoutIcu(a, b)), sign(pc(a, b))) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(sign(compareNamesWithoutIcu(b, a)), sign(pc(b, a))) << b.toStdString() << " / " << a.toStdString();
    }
}

TEST(Collation, AClassSortedWithoutIcuIsInThePcsOrder) {
    skipWithoutIcu();
    if (testing::Test::IsSkipped()) return;
    QStringList names = {QStringLiteral("Zoe"),     QStringLiteral("ömer"),    QStringLiteral("Bimbo10"), QStringLiteral("Élodie"),
                         QStringLiteral("elena"),   QStringLiteral("Bimbo2"),  QStringLiteral("D'Angelo"), QStringLiteral("Dante"),
                         QStringLiteral("Niccolò"), QStringLiteral("Nicola"),  QStringLiteral("Anna Maria"), QStringLiteral("Annamaria"),
                         QStringLiteral("Łucja"),   QStringLiteral("Luca"),    QStringLiteral("Ugo"),     QStringLiteral("Ùrsula")};
    const NameCompare pc = registerOrder();
    QStringList icu = names, own = names;
    std::stable_sort(icu.begin(), icu.end(), [&](const QString& a, const QString& b) { return pc(a, b) < 0; });
    std::stable_sort(own.begin(), own.end(), [](const QString& a, const QString& b) { return compareNamesWithoutIcu(a, b) < 0; });
    EXPECT_EQ(own, icu);
}

}  // namespace
}  // namespace contalino
