// File names cross between Qt's text and the file system here, and only here: on Windows as
// UTF-16 through the wide-character calls (a narrow name would pass through the ANSI code page
// there and "Niccolò" would not survive), elsewhere as the bytes the file system holds (UTF-8).
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace contalino {

std::filesystem::path pathOf(const QString& text);
QString textOf(const std::filesystem::path& path);
// A name as the bytes a folder listing keeps (UTF-8 on Windows), and back.
std::string bytesOf(const std::filesystem::path& path);
std::filesystem::path pathOfBytes(std::string_view bytes);
// The folder an environment variable names (CONTALINO_DISK), empty when it is not set: on
// Windows through the wide-character environment, elsewhere its bytes as they are.
std::filesystem::path pathFromEnvironment(const char* name);

}  // namespace contalino
