// What a teacher changes in a class: a child's name, a child's picture, a child taken out of the
// class (kept, dated, and put back on request), a child moved to another class. Nothing here
// ever deletes a child's work. A child working right now (the folder's lock alive) is neither
// moved nor removed; while a folder moves, the teacher holds its lock, so no PC starts on it.
#pragma once

#include "path/classfolder.h"

#include <QDate>
#include <QString>

#include <filesystem>
#include <vector>

namespace contalino::classroom {

// The folder of a class where removed children are kept, one dated folder each
// ("2026-12-17 Zoe Ferrari"); the class's readers never list it as a child.
inline constexpr const char* kRemovedFolder = "Bambini tolti";

// Each change returns an empty string when it is done, else why not (Italian, for the teacher).

// The child's name, as the student file holds it; the folder keeps its name. Refused when the
// name cannot go on a disk or another child of the class has it.
QString renameChild(const std::filesystem::path& childFolder, const QString& newName);

// The child's own picture (1..kPictureCount). Refused when another child of the class has it.
QString choosePicture(const std::filesystem::path& childFolder, int picture);
// Who has each picture in a child's class (index = picture number; empty: free).
std::vector<QString> pictureOwners(const std::filesystem::path& classFolder);

// Takes a child out of the class: the folder moves whole into the class's removed children,
// named by the date. `removedTo` is told where it went.
QString removeChild(const std::filesystem::path& childFolder, const QDate& today, std::filesystem::path* removedTo = nullptr);

struct RemovedChild {
    std::filesystem::path folder;  // in the class's removed children
    QString name;                  // as the student file holds it (empty when it cannot be read)
    QDate removedOn;
};
// The removed children of a class, the latest first.
std::vector<RemovedChild> removedChildren(const std::filesystem::path& classFolder);

// Puts a removed child back into the class: the one with this name (or folder name) removed
// last. Its picture stays when no child took it meanwhile, else it gets a free one.
QString restoreChild(const std::filesystem::path& classFolder, const QString& nameOrFolder, std::filesystem::path* restoredTo = nullptr);

// Moves a child, with all its work, into another class. Refused when a child of that class has
// the same name; the picture changes only when a child there has it already.
QString moveChild(const std::filesystem::path& childFolder, const std::filesystem::path& otherClass,
                  std::filesystem::path* movedTo = nullptr);

}  // namespace contalino::classroom
