// A class on a shared folder: one sub-folder per child, each laid out exactly like a student
// disk, so a child's folder and a stick are interchangeable. The class usually lives on the
// school's file server (an SMB or NFS mount); everything here uses only what such mounts do
// reliably: listing, reading, creating, renaming a file over another.
#pragma once

#include "core/aids.h"
#include "core/childpictures.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace contalino {
class Drive;
class ExclusiveStep;
}

namespace contalino::classroom {

// A child of the class as "Chi sei?" and the teacher's window list it.
struct Child {
    std::filesystem::path folder;
    QString name;         // as the student file holds it (the name as written, when kept beside it)
    int picture = 0;      // 1..kPictureCount: the child's own picture; 0 for none
    QString problem;      // why the child's folder cannot be used (Italian), empty when it can
    bool refused = false; // this account may not read the folder: the technician's to mend, not the child's
    std::filesystem::path nameRecording;  // the name as the teacher's tools recorded it, when there is one
    bool spokenTexts = false;             // the child's aids turn spoken texts on
    Aids aids;                            // the child's aids (spoken texts, scanning)
    // False for a folder that holds nothing of a child's (a folder the teacher made by hand in
    // the class, a folder of photos): it is no child, neither on "Chi sei?" nor in the table.
    bool childsFolder = true;
    bool nameUnreadable = false;  // the student file's name is no text: `name` is the folder's
};

// Whether a folder is a class: it holds no student file of its own, but sub-folders that do.
bool isClassFolder(const std::filesystem::path& folder);

// The classes a school's folder holds: its sub-folders that are classes, in name order.
std::vector<std::filesystem::path> classesIn(const std::filesystem::path& folder);

// The class this PC works with: the folder named by CONTALINO_DISK when it is a class, else the
// folder the settings name (organisation "Contalino", key "classe/cartella"; a technician sets it
// once for every user in /etc/xdg/Contalino/Contalino.conf) when it is a class; none otherwise.
std::optional<std::filesystem::path> configuredClass();

// The child folders of a class, from one listing of it: every sub-folder but hidden ones, a
// folder reached through several links once.
struct ClassListing {
    bool reachable = false;
    QString problem;      // why the class folder cannot be read (Italian), when it cannot
    bool onFat = false;   // its file system keeps FAT attributes
    std::vector<std::filesystem::path> folders;
};
ClassListing listClass(const std::filesystem::path& classFolder);
// A child from a drive listed over the child's folder: name and picture, or the problem.
Child readChild(const std::filesystem::path& folder, const Drive& listed);
// "Chi sei?" and the table's order: names in Italian order, folders with a problem last.
std::function<bool(const Child&, const Child&)> childOrder();

// The children of a class in alphabetical order of their names; a folder whose student file
// is missing, unreadable or not signed is listed after them with its problem. `problem` is told
// why the class folder itself cannot be read.
std::vector<Child> readClass(const std::filesystem::path& classFolder, QString* problem = nullptr);

// The small file in a child's folder that names the child's picture; the program's other
// readers never look at it.
inline constexpr const char* kPictureFile = "figura.txt";
inline constexpr int kPictureCount = kChildPictureCount;
int readPicture(const std::filesystem::path& childFolder);
// One change of the class's pictures at a time, from every PC and tool (a picture checked against
// the others' and written, children added with the first free pictures): held while it lives. It
// waits a few seconds for another change to end; `refusal` says why it could not be had.
class ClassStep {
public:
    explicit ClassStep(const std::filesystem::path& classFolder);
    ~ClassStep();
    ClassStep(const ClassStep&) = delete;
    ClassStep& operator=(const ClassStep&) = delete;
    QString refusal;  // empty when held (or when the class cannot hold a lock at all: read-only)

private:
    std::unique_ptr<ExclusiveStep> step_;
};
void writePicture(const std::filesystem::path& childFolder, int picture);
// A picture's file among the program's assets, and its name for the teacher ("la figura 3").
QString pictureAsset(int picture);
QString pictureName(int picture);
// A picture for a child joining children who have `taken`: `wanted` when it is free (and one),
// else the first free one; when every picture is taken, `wanted` (or the first) again.
int freePicture(const std::set<int>& taken, int wanted = 0);

// A folder name made from a child's name: letters, digits, blanks, '-' and '_' kept, anything a
// file server or a stick could refuse or misread dropped; never empty, never "." or "..".
QString folderNameFor(const QString& childName);
// A new, empty class named `name` in a school's folder (never inside a class or a child's
// folder, never over a folder that is there); none, and `why` in Italian, when it cannot be made.
std::optional<std::filesystem::path> makeClass(const std::filesystem::path& school, const QString& name, QString* why);

struct Added {
    QStringList added;     // names now in the class
    QStringList skipped;   // "<name>: <why>" for names that were not added
    QStringList shared;    // children added when every picture was taken: whose picture each shares
};
// Adds children to a class, one per name (blank lines ignored): a folder made safe from the
// name, the student file written whole. A name already in the class is left alone, as is a
// name that cannot go on a disk. Each new child gets a picture no other child has, while any
// are left.
Added addChildren(const std::filesystem::path& classFolder, const QStringList& names);

}  // namespace contalino::classroom
