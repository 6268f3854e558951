/*
 * Plays the answer sounds and picks background colours, using the App's sound and random source.
 */
#include "core/feedback.h"

namespace contalino {

void SuonoEsatto(App& app) {
    const int k = drawInt(app.random, 4, 1);
    app.sound.play(app.asset(QStringLiteral("\\suoni\\si%1.wav").arg(k)));
}

void SuonoErrato(App& app) { app.sound.play(app.asset(QStringLiteral("\\suoni\\no.wav"))); }

// Repeated colours take several slots: 0xFFC0FF fills three of the 18.
Colour ColoreCasuale(App& app) { return kBackgroundColours[std::size_t(drawInt(app.random, 18, 1))]; }

}  // namespace contalino
