// Children's names as the program's voice says them: recorded by the teacher's tools into the
// child's folder (nome.wav) with Festival's Italian voice, when Festival is on the teacher's PC,
// for the classes where some child has spoken texts. Without Festival nothing is recorded: the
// picture beside the name is what the child recognises.
#pragma once

#include <QString>

#include <filesystem>
#include <utility>
#include <vector>

namespace contalino {

// Records each name into its folder (one Festival run for all); returns how many were written.
int recordNames(const std::vector<std::pair<std::filesystem::path, QString>>& children);

// The children of a class (given the class or one of its children) whose names have no recording
// yet, recorded now when a child of the class has spoken texts; on a child's own disk, the child's
// name when the child has them.
int recordClassNames(const std::filesystem::path& childOrClassFolder);

}  // namespace contalino
