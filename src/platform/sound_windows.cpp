#include "platform/sound.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

#include <windows.h>
#include <mmsystem.h>

namespace contalino {

namespace {
long long steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WindowsSound::WindowsSound() = default;

WindowsSound::~WindowsSound() { PlaySoundW(nullptr, nullptr, 0); }

void WindowsSound::start(const QString& path) {
    const long long now = steadyMs();
    const bool same = !currentPath_.isEmpty() && currentPath_ == path;
    switch (decidePlayback(waveOutGetNumDevs() > 0, QFileInfo(path).isFile(), same, now < currentEndsAt_, same ? now - startedAt_ : -1)) {
    case Playback::KeepCurrent: return;
    case Playback::Silence:
        // A missing file is silence: it still stops the sound that was playing.
        PlaySoundW(nullptr, nullptr, 0);
        currentPath_.clear();
        currentEndsAt_ = 0;
        return;
    case Playback::Start: break;
    }
    // Asynchronous: the call returns at once and a new sound stops the one playing.
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    currentPath_ = path;
    startedAt_ = now;
    currentEndsAt_ = now + std::max(0LL, wavDurationMs(path));
}

}  // namespace contalino
