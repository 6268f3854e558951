// Drive A: of the student disk, mapped onto a folder of this machine.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
#include <stdexcept>

namespace contalino {

// The drive holds no disk (or the folder standing for it is gone).
class DriveNotReady : public std::runtime_error {
public:
    DriveNotReady() : std::runtime_error("drive A: is not ready") {}
};

class Drive {
public:
    // Finds the folder of drive A:; told whether only a volume that holds the student file will do.
    using Locator = std::function<std::optional<std::filesystem::path>(bool studentDiskOnly)>;
    explicit Drive(Locator locateRoot);

    // The folder that stands for drive A: on this machine: CONTALINO_DISK when set, otherwise the
    // first removable volume with a student file, otherwise (before the guided path has begun)
    // the first removable volume at all.
    static Drive system();
    static Drive at(std::filesystem::path folder);
    // The same rules over the volumes a function lists, in its order (removable media mounted
    // under /media/<user> and /run/media/<user> for the system drive).
    static Drive volumes(std::function<std::vector<std::filesystem::path>()> list);

    // Once the guided path has begun, only a volume that holds the student file is the child's
    // disk: a record is never written to, nor a page read from, a pen drive or a camera card.
    void setStudentDiskOnly(bool on) { studentDiskOnly_ = on; }
    bool studentDiskOnly() const { return studentDiskOnly_; }

    // The file a program path names ("a:\Impostazionikvr\alunno.kvr"), each component matched
    // without regard to letter case. Throws DriveNotReady.
    std::filesystem::path resolve(const QString& programPath) const;
    // True only for an existing ordinary file that is neither hidden nor a system file: on FAT
    // disks by their attributes, elsewhere by a leading dot. Throws DriveNotReady.
    bool fileExists(const QString& programPath) const;

private:
    std::filesystem::path root() const;
    Locator locateRoot_;
    bool studentDiskOnly_ = false;
};

// The removable volumes mounted for this user (under /media/<user> and /run/media/<user>).
std::vector<std::filesystem::path> removableVolumes();
// Whether a folder holds a student file (Impostazionikvr/alunno.kvr, in any letter case).
bool holdsStudentFile(const std::filesystem::path& volume);

// Whether a file system marks the file hidden or system (FAT attributes); false where the file
// system has no such attributes.
bool hasHiddenAttribute(const std::filesystem::path& file);

// The file named by case-insensitive components below a folder; components that do not exist
// are kept as written.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& base, const QStringList& components);

}  // namespace contalino
