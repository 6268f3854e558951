/*
 * Converts file names between Qt text, file system paths and plain bytes, with one set of
 * functions for Windows and a matching set for other systems; a change to one usually needs its
 * counterpart.
 */
#include "platform/paths.h"

#include <QtGlobal>

namespace fs = std::filesystem;

namespace contalino {

#ifdef _WIN32
fs::path pathFromEnvironment(const char* name) { return pathOf(qEnvironmentVariable(name)); }
fs::path pathOf(const QString& text) { return fs::path(text.toStdWString()); }
QString textOf(const fs::path& path) { return QString::fromStdWString(path.native()); }
std::string bytesOf(const fs::path& path) { return QString::fromStdWString(path.native()).toStdString(); }
// A string_view need not end in a null, so its length is passed along.
fs::path pathOfBytes(std::string_view bytes) { return fs::path(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toStdWString()); }
#else
fs::path pathFromEnvironment(const char* name) { return fs::path(qgetenv(name).toStdString()); }
fs::path pathOf(const QString& text) { return fs::path(text.toStdString()); }
QString textOf(const fs::path& path) { return QString::fromStdString(path.native()); }
// The bytes are returned untouched, so even a name that is not valid UTF-8 survives the trip
// through pathOfBytes.
std::string bytesOf(const fs::path& path) { return path.native(); }
fs::path pathOfBytes(std::string_view bytes) { return fs::path(std::string(bytes)); }
#endif

}  // namespace contalino
