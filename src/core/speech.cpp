#include "core/speech.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/homelanguages.h"

#include <cstring>
#include <vector>

namespace contalino {

namespace {

constexpr int kRate = 22050;
constexpr int kPauseMs = 90;

// Copying the bytes allows any offset, aligned or not. The offset is not checked here: samplesOf
// makes sure the bytes exist before it calls.
quint32 u32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}
quint16 u16(const QByteArray& b, qsizetype at) {
    quint16 v = 0;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}

// The samples of a 16-bit PCM WAV file as 22 050 Hz mono; nothing when it is not one.
std::vector<qint16> samplesOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 16 * 1024 * 1024) return {};
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return {};
    int channels = 0, rate = 0, bits = 0;
    QByteArray data;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(b, at + 4);
        // A chunk that claims more bytes than remain ends the walk; the chunks read before it
        // still count.
        if (size > quint32(b.size() - at - 8)) break;
        if (id == "fmt " && size >= 16) {
            if (u16(b, at + 8) != 1) return {};  // PCM only
            channels = u16(b, at + 10);
            rate = int(u32(b, at + 12));
            bits = u16(b, at + 22);
        } else if (id == "data") {
            data = b.mid(at + 8, qsizetype(size));
        }
        // RIFF chunks start at even offsets: a chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(size) + (size & 1);
    }
    // These checks also guard the arithmetic below, which divides by channels and by rate and
    // reads two bytes per sample.
    if (bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 96000 || data.isEmpty()) return {};
    // An incomplete frame at the end is dropped by the division.
    const qsizetype frames = data.size() / (2 * channels);
    std::vector<qint16> mono(static_cast<std::size_t>(frames));
    for (qsizetype i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            qint16 v = 0;
            std::memcpy(&v, data.constData() + (i * channels + c) * 2, 2);
            sum += v;
        }
        // The sum is an int, so two loud channels cannot overflow; their mean fits 16 bits again.
        mono[std::size_t(i)] = qint16(sum / channels);
    }
    if (rate == kRate) return mono;
    // Another rate (a name recorded at 16 kHz): linear interpolation to 22 050 Hz.
    std::vector<qint16> out(std::size_t(double(mono.size()) * kRate / rate));
    // At 16000 Hz, output sample 3 lies at 3 * 16000 / 22050 = 2.18, so it is sample 2 plus 18
    // hundredths of the step to sample 3. Past the end the last sample is held. With no input
    // samples, out is empty too and the loop does not run.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = double(i) * rate / kRate;
        const std::size_t j = std::size_t(at);
        const double f = at - double(j);
        const double a = mono[std::min(j, mono.size() - 1)], c = mono[std::min(j + 1, mono.size() - 1)];
        out[i] = qint16(a + (c - a) * f);
    }
    return out;
}

}  // namespace

QByteArray joinedWav(const QStringList& files, const std::vector<int>& pausesMs) {
    std::vector<qint16> all;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::vector<qint16> s = samplesOf(files[i]);
        if (s.empty()) continue;
        const int pause = std::size_t(i) < pausesMs.size() && pausesMs[std::size_t(i)] >= 0 ? pausesMs[std::size_t(i)] : kPauseMs;
        if (!all.empty()) all.insert(all.end(), std::size_t(kRate * pause / 1000), 0);
        all.insert(all.end(), s.begin(), s.end());
    }
    if (all.empty()) return {};
    QByteArray out;
    auto put32 = [&](quint32 v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 bytes = quint32(all.size() * 2);
    out += "RIFF";
    put32(36 + bytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(bytes);
    out.append(reinterpret_cast<const char*>(all.data()), qsizetype(bytes));
    return out;
}

ClipSpeech::ClipSpeech(const ProgramFolder& folder, Sound& sound) : voci_(folder.path(QStringLiteral("\\VOCI\\"))), sound_(sound) {}

const QStringList& ClipSpeech::marked() const {
    const QString inLanguage = language::voiceFolder();
    auto it = marked_.find(inLanguage);
    if (it != marked_.end()) return *it;
    QStringList texts;
    QFile list(voci_ + inLanguage + QStringLiteral("testi/elenco.lst"));
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& line : list.readAll().split('\n'))
            if (!line.isEmpty()) texts << QString::fromUtf8(line).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return *marked_.insert(inLanguage, texts);
}

void ClipSpeech::addName(const QString& name, const QString& recording) {
    // Names are stored trimmed, as plan looks them up. A second recording for the same name
    // replaces the first.
    if (!name.trimmed().isEmpty()) names_.insert(name.trimmed(), recording);
}

voice::Spoken ClipSpeech::plan(const QString& text) const {
    const QString inLanguage = language::voiceFolder();
    return voice::planSpeech(
        text, marked(),
        [this, inLanguage](const QString& clip) {
            const QString path = voci_ + inLanguage + clip;
            auto it = exists_.find(path);
            if (it == exists_.end()) it = exists_.insert(path, QFileInfo(path).isFile());
            return *it;
        },
        [this](const QString& name) -> std::optional<QString> {
            const auto it = names_.find(name.trimmed());
            if (it == names_.end() || !QFileInfo(*it).isFile()) return std::nullopt;
            return *it;
        });
}

void ClipSpeech::say(const QString& text, const QString& homeLanguage) {
    const voice::Spoken spoken = plan(text);
    if (spoken.clips.isEmpty()) return;
    static const QRegularExpression number(QStringLiteral("^numeri/(\\d+)\\.wav$"));
    QStringList files;
    std::vector<int> pauses;
    const QString inLanguage = language::voiceFolder();
    for (const QString& clip : spoken.clips) {
        files << (QFileInfo(clip).isAbsolute() ? clip : voci_ + inLanguage + clip);
        pauses.push_back(-1);
        const QRegularExpressionMatch m = number.match(clip);
        if (homeLanguage.isEmpty() || !m.hasMatch() || m.captured(1).toInt() > kLargestHomeNumber) continue;
        // The same number in the child's home language, after a pause.
        files << voci_ + QStringLiteral("casa/%1/%2.wav").arg(homeLanguage, m.captured(1));
        pauses.push_back(kHomePauseMs);
    }
    play(files, pauses);
}

void ClipSpeech::playJoined(const QStringList& files, const std::vector<int>& pausesMs) { play(files, pausesMs); }

void ClipSpeech::play(const QStringList& files, const std::vector<int>& pausesMs) {
    if (files.isEmpty() || !joined_.isValid()) return;
    // One file per sentence said: the same sentence asked again plays the same file.
    QByteArray key = files.join(QLatin1Char('\n')).toUtf8();
    for (int p : pausesMs) key += QByteArray::number(p) + ',';
    const QString file = joined_.filePath(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16)) + QStringLiteral(".wav"));
    if (!QFileInfo(file).isFile()) {
        const QByteArray wav = joinedWav(files, pausesMs);
        QFile out(file);
        if (wav.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size()) return;
    }
    sound_.play(file);
}

}  // namespace contalino
