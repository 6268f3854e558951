// A child's folder as a poll sees it: its content print and its change marker's records.
#include "path/childfolderprint.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <algorithm>

namespace contalino::classroom {

std::string contentPrint(const std::filesystem::path& childFolder, const FolderListing& listing) {
    std::vector<std::string> parts;
    for (const FolderEntry& e : listing.entries) {
        if (e.name == disk::kChangeMarker) {
            const FolderStamp marker = stampOf(childFolder / pathOfBytes(e.name));
            parts.push_back(e.name + ':' + std::to_string(marker.seconds) + '.' + std::to_string(marker.nanoseconds));
        } else if (!e.name.starts_with('.')) {
            parts.push_back(e.name + ':' + std::to_string(e.inode));
        }
    }
    std::sort(parts.begin(), parts.end());
    std::string print;
    for (const std::string& p : parts) print += p + '\n';
    return print;
}

std::map<std::string, std::string> entriesOf(const std::string& print) {
    std::map<std::string, std::string> entries;
    std::size_t from = 0;
    for (std::size_t end; (end = print.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = print.substr(from, end - from);
        const std::size_t colon = line.rfind(':');
        entries[line.substr(0, colon)] = line.substr(colon + 1);
    }
    return entries;
}

std::vector<disk::Change> markerChanges(const std::filesystem::path& childFolder) {
    return disk::parseChanges(readSmallFile(childFolder / disk::kChangeMarker, disk::kMaxSmallFileBytes).value_or(std::string()));
}

unsigned long long lastChangeOf(const std::filesystem::path& childFolder, const std::string& print) {
    if (print.find(std::string(disk::kChangeMarker) + ':') == std::string::npos) return 0;
    const std::vector<disk::Change> changes = markerChanges(childFolder);
    return changes.empty() ? 0 : changes.back().number;
}

}  // namespace contalino::classroom
