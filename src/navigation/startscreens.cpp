#include "navigation/startscreens.h"

#include "core/voicetext.h"

#include "core/feedback.h"
#include "core/designpictures.h"
#include "core/routines.h"
#include "core/navigator.h"
#include "path/pathentry.h"

#include <QFontMetricsF>

#include <cmath>

namespace contalino {

FormAvvio::FormAvvio(App& app) : Screen(QStringLiteral("FormAvvio"), 0xFFFFFF), app_(app) {
    setMousePointer(Pointer::Custom);
    add<Label>(QStringLiteral("Label2"), LabelDesign{.caption = QStringLiteral("Contalino"), .rect = {1440, 960, 6975, 3615},
                                                     .font = {QStringLiteral("Arial"), 72, true}, .align = Align::Centre},
               0);
    // The title as the design has it: the Italian words from the left edge of their box. In
    // another language, shorter or longer, the title stands centred where the Italian one's middle
    // is, on the same line, and fits.
    const Font titleFont{QStringLiteral("Arial"), 18, true};
    const QFontMetricsF fm(toQFont(titleFont));
    const double twipsPerPx = 15.0 / zoom::value();
    const int italianWidth = int(std::lround(fm.horizontalAdvance(QStringLiteral("Esercitazioni matematiche")) * twipsPerPx));
    const int lineHeight = int(std::lround(fm.height() * twipsPerPx)) + 30;
    constexpr Rect kTitle{2640, 360, 4935, 855};
    add<Label>(QStringLiteral("Label2"),
               LabelDesign{.caption = tr("Esercitazioni matematiche"),
                           .rect = {kTitle.left + italianWidth / 2 - kTitle.width / 2, kTitle.top, kTitle.width, std::min(kTitle.height, lineHeight)},
                           .font = titleFont, .align = Align::Centre, .fitsCaption = true},
               1);
    command1_ = &add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = tr("&Avvio"), .rect = {3240, 4800, 3375, 1215},
                                                                      .picture = designs::picture("avvio")});
    command1_->onClick = [this] { app_.navigator->show(ScreenId::FormMenu); };
}

void FormAvvio::load() {
    readClassScanning(app_);  // a child who uses switches starts from here too
    setBackground(ColoreCasuale(app_));
}

FormMenu::FormMenu(App& app) : Screen(QStringLiteral("FormMenu"), 0xFFFF80), app_(app) {
    setMousePointer(Pointer::Custom);
    const Font font{QStringLiteral("Arial"), 18, true};
    percorso_ = &add<Button>(QStringLiteral("Command9"), ButtonDesign{.caption = SPOKEN("&Percorso"), .rect = {2640, 480, 4095, 1095},
                                                                      .font = font, .picture = designs::picture("percorso")});
    esercitati_ = &add<Button>(QStringLiteral("Command10"),
                               ButtonDesign{.caption = SPOKEN("E&sercitati "), .rect = {2640, 2040, 4095, 1095}, .font = font,
                                            .picture = designs::picture("esercitati")});
    esci_ = &add<Button>(QStringLiteral("BottoneEsci"), ButtonDesign{.caption = SPOKEN("&Esci"), .rect = {2640, 4560, 4095, 1095},
                                                                     .font = font, .picture = designs::picture("esci")});
    percorso_->onClick = [this] { EntrataPercorso(app_); };
    esercitati_->onClick = [this] {
        // Cleared before show(), because the next screen is built and loaded inside that call.
        app_.state.pathMode = false;
        app_.navigator->show(ScreenId::FormMenuEsercizi0);
    };
    esci_->onClick = [this] { ChiediUscita(app_); };
    // Runs after the three pointers are set, since it dereferences each of them.
    for (Button* b : {percorso_, esercitati_, esci_}) speakOnHover(*b, b->caption());
}

void FormMenu::load() {
    // Back on the menu, the child of a class has left the path: another PC may take their name,
    // and the child's own aids end.
    childLeaves(app_);
    readClassScanning(app_);
    setBackground(ColoreCasuale(app_));
}

}  // namespace contalino
