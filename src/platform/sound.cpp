/*
 * Settles whether a request starts a file, keeps the playing sound or gives silence, and finds a
 * WAV file's length by walking its chunks, with no state kept between calls.
 */
#include "platform/sound.h"

#include <QFile>

#include <cstdint>

namespace contalino {

Playback decidePlayback(bool hasOutput, bool fileExists, bool sameAsCurrent, bool currentPlaying, long long msSinceStart) {
    if (!hasOutput || !fileExists) return Playback::Silence;
    // A negative time never keeps the sound; a repeat at 2999 ms is absorbed, one at 3000 starts
    // afresh.
    if (sameAsCurrent && currentPlaying && msSinceStart >= 0 && msSinceStart < 3000) return Playback::KeepCurrent;
    return Playback::Start;
}

long long wavDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
    // Through uint8_t first: where char is signed, a byte from 0x80 up would set all the higher
    // bits.
    auto le32 = [](const QByteArray& b, int at) {
        return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 | std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
               std::uint32_t(std::uint8_t(b[at + 3])) << 24;
    };
    std::uint32_t byteRate = 0;
    // The chunks in turn: "fmt " gives the byte rate, "data" the length.
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() != 8) return -1;
        const std::uint32_t size = le32(header, 4);
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (format.size() < 16) return -1;
            byteRate = le32(format, 8);
            // An odd-sized chunk is followed by a padding byte its size leaves out.
            if (size % 2) file.read(1);
        } else if (header.startsWith("data")) {
            if (byteRate == 0) return -1;
            // Widened first, as the product can pass 32 bits; 88200 bytes at 44100 a second give
            // 2000.
            return static_cast<long long>(static_cast<std::uint64_t>(size) * 1000 / byteRate);
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return -1;
        }
    }
    return -1;
}

}  // namespace contalino
