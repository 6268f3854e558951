// Drive A: of the student disk, mapped onto a folder of this machine.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <optional>
#include <vector>
#include <stdexcept>

namespace contalino {

// The drive holds no disk (or the folder standing for it is gone).
class DriveNotReady : public std::runtime_error {
public:
    DriveNotReady() : std::runtime_error("drive A: is not ready") {}
};

// One reading of a folder's entries (one listing, no look-up of any entry): what a folder held
// then, found without regard to letter case. Names stay the bytes the file system gave.
struct FolderEntry {
    enum class Kind { File, Folder, Other };
    std::string name;
    Kind kind = Kind::Other;
    unsigned long long inode = 0;  // as the listing gave it: a file renamed over gets a new one
    bool viaLink = false;          // a symbolic link, described by what it leads to
    int linkError = 0;             // a link that cannot be followed: why (ENOENT, ELOOP, ...); kind Other
};
struct FolderListing {
    bool readable = false;  // the folder was there and could be listed
    int error = 0;          // errno when it could not
    std::vector<FolderEntry> entries;
    // The entry whose name matches (exactly first, else ASCII letters without regard to case).
    const FolderEntry* find(std::string_view name) const;
};
// Lists a folder with one opendir and its readdirs; links and entries of unknown kind are looked
// up (followed) one by one, ordinary entries never.
FolderListing listFolder(const std::filesystem::path& folder);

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
    // A drive over a folder as it is now, for reading a whole disk in one pass: each of its
    // folders is listed the first time a path needs it and never again, so that a disk is read
    // with one listing per folder and no file is looked up twice. For a reader, not for a writer.
    // `onFat`, when known (a class folder's file system), spares asking the file system.
    // `rootListing`, when the caller listed the folder already, is used instead of listing it again.
    static Drive listed(std::filesystem::path folder, std::optional<bool> onFat = std::nullopt, const FolderListing* rootListing = nullptr);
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
    // A listed drive's listing of one of its folders ("a:\\" for its root), read now if it was
    // not yet; nothing for a drive that is not listed, or a folder that is not there.
    const FolderListing* listingOf(const QString& programFolder) const;
    // What a program path names: a file, a folder, something else or nothing. Throws DriveNotReady.
    FolderEntry::Kind kindOf(const QString& programPath, bool& exists) const;

    // For one reading of many files (a progress page): while it lives, the drive is read as a
    // listed drive over the folder it stands for now, then goes back to looking each time.
    class Snapshot {
    public:
        explicit Snapshot(Drive& drive);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

    private:
        Drive& drive_;
        bool taken_ = false;
    };

    // The folder that stands for drive A: now, when there is one (for telling why it cannot be read).
    std::optional<std::filesystem::path> folder() const;

private:
    struct Listings;
    std::filesystem::path root() const;
    Locator locateRoot_;
    std::shared_ptr<Listings> listings_;  // a listed drive's folders as first read
    bool studentDiskOnly_ = false;
};

// The removable volumes mounted for this user (under /media/<user> and /run/media/<user>).
std::vector<std::filesystem::path> removableVolumes();
// Whether a folder holds a student file (Impostazionikvr/alunno.kvr, in any letter case).
bool holdsStudentFile(const std::filesystem::path& volume);

// A system error (errno) in Italian words for a teacher: "la cartella non esiste", "permesso
// negato", "il disco è pieno", ...
QString systemReason(int error);
// For a right refused (EACCES, EPERM) in a folder: what the school's technician should change,
// naming this account and the folder; empty for any other error.
QString rightsAdvice(int error, const std::filesystem::path& folder);
// When this account may not read a child's folder or its settings folder (rights set by hand on
// the server, a folder copied by another account): a sentence (without its full stop) naming the
// folder and saying what the school's technician should change; empty when reading it is not refused.
QString readingRefused(const std::filesystem::path& folder);
// The same for a failed read or write: the system's reason when one is known ("il disco è pieno"),
// else "errore sconosciuto".
QString failureReason(const std::exception& failure);
// A path as a window shows it: the file system's bytes as UTF-8, any other byte as the
// replacement character (for showing only: the path itself stays bytes).
QString shownPath(const std::filesystem::path& path);

// Whether a folder lies on a FAT file system (a stick), whose files carry hidden and system marks.
bool onFatFileSystem(const std::filesystem::path& folder);

// Whether a file system marks the file hidden or system (FAT attributes); false where the file
// system has no such attributes.
bool hasHiddenAttribute(const std::filesystem::path& file);

// The file named by case-insensitive components below a folder; components that do not exist
// are kept as written.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& base, const QStringList& components);

}  // namespace contalino
