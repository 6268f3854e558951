#include "platform/sound.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace contalino {

struct QtSound::Impl {
    bool hasOutput = false;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* current = nullptr;
    QString currentPath;
    QElapsedTimer sinceStart;
};

QtSound::QtSound() : impl_(std::make_unique<Impl>()) { impl_->hasOutput = !QMediaDevices::audioOutputs().isEmpty(); }

QtSound::~QtSound() = default;

void QtSound::play(const QString& path) {
    if (!impl_->hasOutput) return;
    if (!QFileInfo(path).isFile()) {
        if (impl_->current) impl_->current->stop();
        impl_->current = nullptr;
        return;
    }
    auto& effect = impl_->effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // The same sound asked for twice in a row while it still plays is heard once. isPlaying() alone
    // is not trusted: some back ends never report the end, so a sound counts as over after 3 s.
    if (impl_->current == effect.get() && effect->isPlaying() && impl_->sinceStart.isValid() &&
        impl_->sinceStart.elapsed() < 3000)
        return;
    if (impl_->current && impl_->current != effect.get()) impl_->current->stop();
    impl_->current = effect.get();
    impl_->currentPath = path;
    impl_->sinceStart.start();
    effect->stop();
    effect->play();
}

}  // namespace contalino
