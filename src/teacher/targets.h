// The targets a teacher sets for each exercise of the path, as the window edits them, and
// their saving: only the settings files that change are written, each whole or not at all.
#pragma once

#include "teacher/diskreport.h"

#include <vector>

namespace contalino::teacher {

struct Target {
    bool onPath = false;
    int required = 10;
    int pass = 80;
    bool timed = false;
    int seconds = 120;
    bool operator==(const Target&) const = default;
};

// The targets a disk holds, one per exercise in catalogue order; an exercise off the path, or
// whose settings could not be read, gets the usual targets. Values out of range are brought
// into range (the report names them).
std::vector<Target> targetsOf(const DiskReport& report);
disk::Settings settingsOf(const Target& t);

// Brings every exercise's settings file in line with the targets: written when it differs from
// what is there, removed for an exercise off the path. Returns one Italian message for each
// file that could not be changed (its old content stays), none when all went well.
QStringList saveTargets(const Drive& drive, const std::vector<Target>& targets);

}  // namespace contalino::teacher
