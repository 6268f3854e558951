// The program's voice for the texts a child reads (see core/voicetext.h): a text shown is
// matched against the list of voiced texts and its clips (fixed pieces, numbers, the child's name)
// are joined into one sound, played as any other: a new sound stops it.
#pragma once

#include "core/voicetext.h"
#include "platform/programfolder.h"
#include "platform/sound.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace contalino {

// A child's name as the teacher's tools recorded it, in the child's folder or on the disk.
inline constexpr const char* kNameRecording = "nome.wav";

class Speech {
public:
    virtual ~Speech() = default;
    // Says a text (the lines and sentences that have a voice; a line for the teacher is not said).
    // With a home language, each number said is said again in it (0..kLargestHomeNumber).
    virtual void say(const QString& text, const QString& homeLanguage = {}) = 0;
    // Plays clips one after the other as one sound (with the pause `pausesMs` gives before a
    // clip, the usual short one elsewhere); a clip that cannot be read is left out.
    virtual void playJoined(const QStringList& files, const std::vector<int>& pausesMs = {}) = 0;
    // A child's name as recorded by the teacher's tools (a WAV file); names without one are
    // left unsaid.
    virtual void addName(const QString& name, const QString& recording) = 0;
    // What saying a text comes to: the clips, and what had no voice.
    virtual voice::Spoken plan(const QString& text) const = 0;
};

class ClipSpeech : public Speech {
public:
    ClipSpeech(const ProgramFolder& folder, Sound& sound);
    void say(const QString& text, const QString& homeLanguage = {}) override;
    void playJoined(const QStringList& files, const std::vector<int>& pausesMs = {}) override;
    void addName(const QString& name, const QString& recording) override;
    voice::Spoken plan(const QString& text) const override;

private:
    void play(const QStringList& files, const std::vector<int>& pausesMs);
    // The voiced texts of the language of now (VOCI/<language>/testi/elenco.lst), read once each.
    const QStringList& marked() const;
    QString voci_;
    Sound& sound_;
    mutable QHash<QString, QStringList> marked_;
    QHash<QString, QString> names_;
    mutable QHash<QString, bool> exists_;
    QTemporaryDir joined_;
};

// One WAV made of several (16-bit PCM, any rate, mono or stereo), at 22 050 Hz mono with a short
// pause between them (or the pause `pausesMs` gives before each clip, where it gives one); clips
// that cannot be read are left out. Empty when none could.
QByteArray joinedWav(const QStringList& files, const std::vector<int>& pausesMs = {});
// The pause before a number said again in a child's home language: the two are heard apart.
inline constexpr int kHomePauseMs = 350;

}  // namespace contalino
