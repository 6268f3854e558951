// The class the next step's window tests start from.
#pragma once

#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"

#include <filesystem>

namespace contalino::test {

// Anna, Bruno and Carla in `cls`: Anna passed page 1 up to "Numero successivo" twice with 3 right
// of 3 (3 required, 80 %); Bruno and Carla have not started.
inline void makeClassWhereAnnaPassedPageOne(const std::filesystem::path& cls) {
    std::filesystem::create_directories(cls);
    classroom::addChildren(cls, {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")});
    const Drive anna = Drive::at(cls / "Anna");
    for (int x = 0; x <= 7; ++x) {
        disk::Settings s;
        s.requiredCount = 3;
        s.passPercentage = 80;
        disk::writeSettings(anna, disk::fileKey(0, x), s);
        for (const char* day : {"28/12/2026", "29/12/2026"}) disk::appendResult(anna, disk::fileKey(0, x), {3, 0, 20, QString::fromLatin1(day)});
    }
}

}  // namespace contalino::test
