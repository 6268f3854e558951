// The effect sounds (suoni/): right answers, a wrong answer, a signal; synthesised, levelled.
#include "assets.h"

namespace assets {

void makeSounds(const QString& program) {
    const QString suoni = mkdir(program, QStringLiteral("suoni"));
    saveLevelled(suoni + "/si1.wav", melody({{523.25, 0.12}, {659.25, 0.12}, {783.99, 0.3}}, 0.3));
    saveLevelled(suoni + "/si2.wav", melody({{659.25, 0.1}, {783.99, 0.1}, {1046.5, 0.32}}, 0.2));
    saveLevelled(suoni + "/si3.wav", melody({{587.33, 0.09}, {739.99, 0.09}, {880.0, 0.09}, {1174.7, 0.3}}, 0.25));
    saveLevelled(suoni + "/si4.wav", melody({{783.99, 0.1}, {659.25, 0.1}, {1046.5, 0.34}}, 0.35));
    saveLevelled(suoni + "/no.wav", buzz());
    saveLevelled(suoni + "/suono.wav", melody({{1318.5, 0.35}}, 0.1));
}

}  // namespace assets
