#include "platform/sound.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <optional>

namespace contalino {

struct QtSound::Impl {
    std::optional<bool> hasOutput;  // asked at the first sound: the audio back end loads then, not at start
    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* current = nullptr;
    QString currentPath;
    QElapsedTimer sinceStart;
};

QtSound::QtSound() : impl_(std::make_unique<Impl>()) {}

QtSound::~QtSound() = default;

void QtSound::start(const QString& path) {
    if (!impl_->hasOutput) impl_->hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    const bool exists = QFileInfo(path).isFile();
    QSoundEffect* current = impl_->current;
    const bool same = current && impl_->currentPath == path;
    const long long since = impl_->sinceStart.isValid() ? impl_->sinceStart.elapsed() : -1;
    switch (decidePlayback(*impl_->hasOutput, exists, same, current && current->isPlaying(), since)) {
    case Playback::KeepCurrent: return;
    case Playback::Silence:
        // A missing file is silence: it still stops the sound that was playing.
        if (current) current->stop();
        impl_->current = nullptr;
        impl_->currentPath.clear();
        return;
    case Playback::Start: break;
    }
    auto& effect = impl_->effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (current && current != effect.get()) current->stop();
    impl_->current = effect.get();
    impl_->currentPath = path;
    impl_->sinceStart.start();
    effect->stop();
    effect->play();
}

}  // namespace contalino
