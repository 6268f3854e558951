/*
 * Sounds pass through here as vectors of doubles, nominally -1..1: built from sine or sawtooth
 * formulas or read from a 16-bit mono WAV, scaled to a common loudness and written back as 16-bit
 * mono PCM. saveLevelled ties the steps together: it scales a copy, measures the sound before and
 * after, adds a report line and writes the file. The report lines gather in one list shared by the
 * whole process, which reportLines hands out by reference.
 */
#include "assets.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace assets {

// ------------------------------------------------------------------ sounds

void saveWav(const QString& path, const std::vector<double>& samples, int rate) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + path);
    const quint32 dataBytes = quint32(samples.size() * 2);
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data header make 36. With 100 samples dataBytes is 200 and this field 236.
    u32(36 + dataBytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    f.write("data");
    u32(dataBytes);
    for (double s : samples) {
        // The clamp comes before the cast, so a sample beyond full scale flattens instead of
        // wrapping round in 16 bits: 1.7 is written as 30000, 0.5 as 15000.
        const qint16 v = qint16(std::lround(std::clamp(s, -1.0, 1.0) * 30000));
        f.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// Notes (Hz, seconds) played one after the other with a soft attack and decay.
std::vector<double> melody(const std::vector<std::pair<double, double>>& notes, double brightness, int rate) {
    std::vector<double> out;
    for (auto [freq, dur] : notes) {
        const int n = int(dur * rate);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            // Each note starts again from t = 0: 10 ms of linear rise from silence, so it begins
            // without a click, then the decay, down to about 0.37 after 0.2 s.
            const double env = std::min(1.0, t / 0.01) * std::exp(-t * 5.0);
            const double s = std::sin(2 * M_PI * freq * t) + brightness * std::sin(4 * M_PI * freq * t) * 0.5;
            out.push_back(0.45 * env * s);
        }
    }
    for (int i = 0; i < rate / 20; ++i) out.push_back(0);
    return out;
}

std::vector<double> buzz(int rate) {
    std::vector<double> out;
    const int n = int(0.45 * rate);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.45 - t) / 0.05);
        // Two sawtooths 7 Hz apart drift in and out of step, which gives the roughness, about
        // three beats in 0.45 s.
        const double saw = 2 * std::fmod(t * 140, 1.0) - 1;
        const double saw2 = 2 * std::fmod(t * 147, 1.0) - 1;
        out.push_back(0.28 * env * (saw + saw2));
    }
    return out;
}

// 16-bit mono PCM samples of a WAV file, scaled to -1..1; its rate in `rate`.
std::vector<double> loadWav(const QString& path, int& rate) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + path);
    const QByteArray b = f.readAll();
    auto u16 = [&](qsizetype at) { return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8)); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") fail(path + QStringLiteral(" is not a WAV file"));
    std::vector<double> out;
    int channels = 1, bits = 16;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = qsizetype(u32(at + 4));
        if (id == "fmt ") {
            channels = u16(at + 10);
            rate = int(u32(at + 12));
            bits = u16(at + 22);
        } else if (id == "data") {
            if (bits != 16 || channels != 1) fail(path + QStringLiteral(" is not 16-bit mono"));
            // Stops at the end of the chunk or of the file, whichever comes first, so a cut file
            // still gives the samples it holds. The cast to qint16 brings back the sign: bytes 00
            // 80 give -1.0.
            for (qsizetype i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2) out.push_back(qint16(u16(i)) / 32768.0);
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the step
        // is 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return out;
}

Levels levelsOf(const std::vector<double>& samples, int rate) {
    double peak = 0, sum = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v)), sum += v * v;
    return {double(samples.size()) / rate, peak, samples.empty() ? 0 : std::sqrt(sum / double(samples.size()))};
}

// Every sound of the program at one loudness: an RMS of -18 dBFS, the peak held below -1 dBFS.
std::vector<double> levelled(std::vector<double> samples) {
    constexpr double kTargetRms = 0.126, kMostPeak = 0.89;
    const Levels l = levelsOf(samples, 1);
    // Silence and an empty sound have an RMS of 0 and would divide by zero below.
    if (l.rms <= 0) return samples;
    // The smaller gain wins. RMS 0.05 with peak 0.6 allows 2.52 for loudness but 1.48 for the
    // peak, so such a spiky sound ends below the target RMS.
    const double gain = std::min(kTargetRms / l.rms, kMostPeak / l.peak);
    for (double& v : samples) v *= gain;
    return samples;
}

QStringList& reportLines() {
    static QStringList lines;
    return lines;
}

// One line per sound in assets-report.txt: duration, peak and RMS (dBFS) before and after.
void report(const QString& name, const Levels& before, const Levels& after) {
    auto db = [](double v) { return v > 0 ? 20 * std::log10(v) : -120.0; };
    reportLines() << QStringLiteral("%1\t%2 s -> %3 s\tpeak %4 -> %5 dBFS\tRMS %6 -> %7 dBFS")
                    .arg(name, -12)
                    .arg(before.seconds, 0, 'f', 2)
                    .arg(after.seconds, 0, 'f', 2)
                    .arg(db(before.peak), 0, 'f', 1)
                    .arg(db(after.peak), 0, 'f', 1)
                    .arg(db(before.rms), 0, 'f', 1)
                    .arg(db(after.rms), 0, 'f', 1);
}

void saveLevelled(const QString& path, const std::vector<double>& samples, int rate) {
    const std::vector<double> out = levelled(samples);
    report(QFileInfo(path).fileName(), levelsOf(samples, rate), levelsOf(out, rate));
    saveWav(path, out, rate);
}

}  // namespace assets
