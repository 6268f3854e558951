// A file's or folder's modification time as the file system keeps it, to the nanosecond where it
// has them: what a poll compares to tell that something may have changed without opening it.
#pragma once

#include <filesystem>

namespace contalino {

struct FolderStamp {
    long long seconds = 0, nanoseconds = 0;
    bool there = false;
    bool operator==(const FolderStamp&) const = default;
};
// The stamp of a file or folder; `there` false when it cannot be looked at.
FolderStamp stampOf(const std::filesystem::path& path);

}  // namespace contalino
