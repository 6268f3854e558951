// Moving a child's folder whole: the child's lock held by the teacher meanwhile, and a rename
// where the file system allows it, else a copy renamed into place before the original goes.
#pragma once

#include "path/childlock.h"

#include <QString>

#include <filesystem>
#include <memory>

namespace contalino::classroom {

// Holds a child's folder for the teacher while it moves: no PC starts on the child meanwhile,
// and a child working now is left alone (`lock` empty, `refusal` says why).
struct Held {
    std::unique_ptr<ChildLock> lock;
    QString refusal;
};
Held holdChild(const std::filesystem::path& childFolder);

// Moves a whole folder to `to` (which must not exist); the teacher's lock, which moved along, is
// given back at the new place. Empty when done, else why not (Italian).
QString moveFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace contalino::classroom
