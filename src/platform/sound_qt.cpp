#include "platform/sound.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <optional>

namespace contalino {

namespace {
// A sound effect is never played twice: Qt 6.4's PulseAudio output reopens its stream at each
// play() with the buffer the last stream was granted, which the server grants a quarter smaller
// each time, until after about seven plays it is shorter than one period and nothing is heard
// (while the effect still says it plays). A new effect opens a new stream with the full buffer;
// the decoded file comes from Qt's sample cache, so it costs no new read while it is kept.
struct EffectDeleter {
    void operator()(QSoundEffect* e) const {
        e->stop();
        e->deleteLater();  // it may be inside one of its own signals
    }
};
using Effect = std::unique_ptr<QSoundEffect, EffectDeleter>;
}  // namespace

struct QtSound::Impl {
    std::optional<bool> hasOutput;  // asked at the first sound: the audio back end loads then, not at start
    Effect current;
    QString currentPath;
    QElapsedTimer sinceStart;
};

QtSound::QtSound() : impl_(std::make_unique<Impl>()) {}

QtSound::~QtSound() = default;

void QtSound::start(const QString& path) {
    if (!impl_->hasOutput) impl_->hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    const bool exists = QFileInfo(path).isFile();
    QSoundEffect* current = impl_->current.get();
    const bool same = current && impl_->currentPath == path;
    const long long since = impl_->sinceStart.isValid() ? impl_->sinceStart.elapsed() : -1;
    switch (decidePlayback(*impl_->hasOutput, exists, same, current && current->isPlaying(), since)) {
    case Playback::KeepCurrent: return;
    case Playback::Silence:
        // A missing file is silence: it still stops the sound that was playing.
        impl_->current.reset();
        impl_->currentPath.clear();
        return;
    case Playback::Start: break;
    }
    Effect effect(new QSoundEffect);
    effect->setSource(QUrl::fromLocalFile(path));
    impl_->current = std::move(effect);
    impl_->currentPath = path;
    impl_->sinceStart.start();
    impl_->current->play();  // plays as soon as the file is loaded
}

}  // namespace contalino
