// Drive A: of the student disk, mapped onto a folder of this machine.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

namespace contalino {

// The drive holds no disk (or the folder standing for it is gone).
class DriveNotReady : public std::runtime_error {
public:
    DriveNotReady() : std::runtime_error("drive A: is not ready") {}
};

class Drive {
public:
    using Locator = std::function<std::optional<std::filesystem::path>()>;
    explicit Drive(Locator locateRoot);

    // The folder that stands for drive A: on this machine: CONTALINO_DISK when set, otherwise the
    // first removable volume with a student file, otherwise the first removable volume at all.
    static Drive system();
    static Drive at(std::filesystem::path folder);

    // The file a program path names ("a:\Impostazionikvr\alunno.kvr"), each component matched
    // without regard to letter case. Throws DriveNotReady.
    std::filesystem::path resolve(const QString& programPath) const;
    // True only for an existing ordinary file that is not hidden. Throws DriveNotReady.
    bool fileExists(const QString& programPath) const;

private:
    std::filesystem::path root() const;
    Locator locateRoot_;
};

// The file named by case-insensitive components below a folder; components that do not exist
// are kept as written.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& base, const QStringList& components);

}  // namespace contalino
