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
    void play(const QString& path) {
        ++requests_;
        start(path);
    }
    // How many sounds were asked for so far: whether a screen played one of its own as it opened.
    unsigned long long requests() const { return requests_; }

protected:
    virtual void start(const QString& path) = 0;

private:
    unsigned long long requests_ = 0;
};

// What a request to play a file comes to, by the rules above.
enum class Playback { Start, KeepCurrent, Silence };
// hasOutput: an audio device exists; sameAsCurrent/currentPlaying/msSinceStart: the sound last
// started. Some audio back ends never report the end of a sound, so after 3 s it counts as over.
Playback decidePlayback(bool hasOutput, bool fileExists, bool sameAsCurrent, bool currentPlaying, long long msSinceStart);

// A WAV file's length in milliseconds from its header (the data chunk at the format's byte
// rate), or -1 when it is not a WAV file: how long a back end that cannot be asked plays it.
long long wavDurationMs(const QString& path);

#ifdef _WIN32
// The Windows multimedia API: PlaySoundW, asynchronous, a new sound stopping the one playing.
// A machine with no audio output plays nothing, silently.
class WindowsSound : public Sound {
public:
    WindowsSound();
    ~WindowsSound() override;

protected:
    void start(const QString& path) override;

private:
    QString currentPath_;
    long long startedAt_ = 0;      // ms on a steady clock
    long long currentEndsAt_ = 0;  // when the sound playing ends, by its file's length
};
using SystemSound = WindowsSound;
#elif defined(__EMSCRIPTEN__)
// A web browser's Web Audio (one AudioContext for the page, each clip decoded whole): the page's
// script fetches the program's sounds when first asked for and keeps them decoded; a sound from
// the file system (a name recorded in the child's folder) is read from there.
class WebSound : public Sound {
protected:
    void start(const QString& path) override;
};
using SystemSound = WebSound;
#else
// Qt's QSoundEffect, a new one for each sound. A machine with no audio output plays nothing, silently.
class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;

protected:
    void start(const QString& path) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
using SystemSound = QtSound;
#endif

}  // namespace contalino
