// The file side of watching a class: what of a child's folder the class table depends on, seen
// from one listing (the visible entries and the change marker's time), and the records the change
// marker names. Nothing here opens a child's results.
#pragma once

#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/filestamp.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace contalino::classroom {

// The entries of a child's folder listing that the table depends on: the visible files and
// folders (name and identity) and the change marker's time (one look-up), one a line, sorted.
std::string contentPrint(const std::filesystem::path& childFolder, const FolderListing& listing);
// A content print's entries, by name.
std::map<std::string, std::string> entriesOf(const std::string& print);
// The records the child's change marker names now, oldest first (none without a marker).
std::vector<disk::Change> markerChanges(const std::filesystem::path& childFolder);
// The marker's last record number; none read when the print shows no marker.
unsigned long long lastChangeOf(const std::filesystem::path& childFolder, const std::string& print);

}  // namespace contalino::classroom
