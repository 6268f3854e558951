// Named groups of a class ("gruppo del lunedì"; a child may be in several), kept in a file of the
// class folder that every PC and tool shares. A group names its children by their folders, which
// a new name or picture leaves as they are.
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace contalino::classroom {

// The file in the class folder, UTF-8, one group a line: its name, then its children's folder
// names, separated by tabs. The class's other readers never look at it.
inline constexpr const char* kGroupsFile = "gruppi.txt";

struct Group {
    QString name;
    std::vector<std::string> folders;  // the children's folder names (bytes as on the disk)
    bool operator==(const Group&) const = default;
};

// The groups of a class in the order they were made; none when the file is missing or unreadable.
std::vector<Group> readGroups(const std::filesystem::path& classFolder);
// Makes a group of these children, or gives a group of that name these children; an empty list
// of children takes the group away. One change of the class's at a time among every PC; returns
// why not (Italian) or an empty string when it is done.
QString setGroup(const std::filesystem::path& classFolder, const QString& name, const std::vector<std::string>& folders);

}  // namespace contalino::classroom
