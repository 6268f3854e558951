// Feeds arbitrary bytes to the three student-disk readers. Every outcome must be a value or a
// FileError/DriveNotReady: never a crash, a hang or any other exception.
#pragma once

#include "path/studentdisk.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace contalino::fuzz {

inline void runDiskReaders(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::filesystem::create_directories(root / "Impostazionikvr");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"Impostazionikvr/alunno.kvr", "Impostazionikvr/impostazioni00.kvr", "eseguito00.kvr"})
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
}

}  // namespace contalino::fuzz
