// Feeds arbitrary bytes to the student-disk readers (the student file with the name kept beside it) and to the bar arithmetic. Every
// outcome must be a value or a FileError/DriveNotReady: never a crash, a hang or any other
// exception.
//
// An input that starts with the byte 0xFF is inflated: the next four bytes (little endian) say
// how many bytes to write, made by repeating the rest of the input. That is how short inputs
// reach the readers' limits: a field of 64 KiB and a result file of 64 MiB.
#pragma once

#include "path/bars.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace contalino::fuzz {

inline constexpr std::size_t kLargestInflated = disk::kMaxResultFileBytes + 1024;

inline std::string diskBytes(const std::uint8_t* data, std::size_t size) {
    if (size >= 6 && data[0] == 0xFF) {
        std::uint32_t wanted = 0;
        std::memcpy(&wanted, data + 1, 4);
        const std::size_t total = std::min<std::size_t>(wanted, kLargestInflated);
        const std::string unit(reinterpret_cast<const char*>(data + 5), size - 5);
        std::string bytes;
        bytes.reserve(total);
        while (bytes.size() < total) bytes.append(unit, 0, std::min(unit.size(), total - bytes.size()));
        return bytes;
    }
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void runBarArithmetic(const std::uint8_t* data, std::size_t size) {
    std::int16_t v[7] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    const BarInput in{v[0], v[1], v[2], (v[3] & 1) != 0, v[4], v[5]};
    const float full = float(barSize(1 + (std::uint16_t(v[6]) % 5), (std::uint16_t(v[6]) >> 3) % 10).width);
    try {
        const BarOutcome out = barWidth(in, full);
        if (!(out.green >= 0 && out.green <= full)) __builtin_trap();  // a bar never leaves its frame
        (void)belowPass(full, v[6], out.green);
    } catch (const FileError&) {
    }
}

inline void runDiskReaders(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::filesystem::create_directories(root / "Impostazionikvr");
    const std::string bytes = diskBytes(data, size);
    for (const char* name : {"Impostazionikvr/alunno.kvr", "Impostazionikvr/impostazioni00.kvr", "eseguito00.kvr", disk::kNameFile})
        std::ofstream(root / name, std::ios::binary | std::ios::trunc) << bytes;
    const Drive drive = Drive::at(root);
    try {
        disk::readStudent(drive);
    } catch (const FileError&) {
    }
    try {
        disk::readSettings(drive, disk::fileKey(0, 0), true);
    } catch (const FileError&) {
    }
    try {
        disk::readLastResult(drive, disk::fileKey(0, 0));
    } catch (const FileError&) {
    }
    runBarArithmetic(data, size);
}

}  // namespace contalino::fuzz
