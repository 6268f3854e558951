// Asynchronous playback of WAV files by path.
#pragma once

#include <QString>

#include <memory>

namespace contalino {

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the file and returns at once. A new sound stops the one playing; the same sound
    // asked for again while it plays goes on once; a missing or unreadable file is silence.
    virtual void play(const QString& path) = 0;
};

// QSoundEffect, one per path. A machine with no audio output plays nothing, silently.
class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const QString& path) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace contalino
