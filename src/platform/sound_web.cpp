// Sounds in a web browser: each request goes to the page's Web Audio player (web/contalino.js),
// which keeps the rules of every platform: a new sound stops the one playing, the same sound asked
// for again while it plays goes on, a missing or undecodable file is silence.
#include "platform/sound.h"

#include <emscripten.h>

namespace contalino {

namespace {
EM_JS(void, contalino_play_sound, (const char* path), {
    const player = globalThis.contalinoAudio;
    if (player) player.play(UTF8ToString(path), Module);
});
}  // namespace

void WebSound::start(const QString& path) { contalino_play_sound(path.toUtf8().constData()); }

}  // namespace contalino
