/*
 * Builds a screen's design name from its id; the single screens and page ranges are tested first,
 * so what remains is taken as an exercise.
 */
#include "core/screenid.h"

namespace contalino {

QString screenName(ScreenId id) {
    if (id == ScreenId::FormAvvio) return QStringLiteral("FormAvvio");
    if (id == ScreenId::FormMenu) return QStringLiteral("FormMenu");
    if (id == ScreenId::FormChiSei) return QStringLiteral("FormChiSei");
    if (isCataloguePage(id)) return QStringLiteral("FormMenuEsercizi%1").arg(pageOf(id) - 1);
    if (isProgressPage(id)) return QStringLiteral("FormBarre%1").arg(pageOf(id) - 1);
    const int n = exerciseNumber(id);
    const bool lower = n == 22 || n == 23 || n == 24 || n == 25 || n == 31;
    // Two digits at least: exercise 5 gives "Form05", exercise 22 "form22".
    return QStringLiteral("%1%2").arg(lower ? QStringLiteral("form") : QStringLiteral("Form")).arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace contalino
