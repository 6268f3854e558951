#include "platform/drive.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace contalino {

Drive::Drive(Locator locateRoot) : locateRoot_(std::move(locateRoot)) {}

Drive Drive::at(fs::path folder) {
    return Drive([folder = std::move(folder)](bool) -> std::optional<fs::path> {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return folder;
        return std::nullopt;
    });
}

std::vector<fs::path> removableVolumes() {
    std::string user;
    if (const char* u = std::getenv("USER"); u && *u) user = u;
    if (user.empty())
        if (const passwd* pw = getpwuid(getuid())) user = pw->pw_name;
    std::vector<fs::path> volumes;
    for (const fs::path base : {fs::path("/media") / user, fs::path("/run/media") / user}) {
        std::error_code ec;
        if (user.empty() || !fs::is_directory(base, ec)) continue;
        std::vector<fs::path> here;
        for (const auto& e : fs::directory_iterator(base, ec))
            if (e.is_directory(ec)) here.push_back(e.path());
        std::sort(here.begin(), here.end());
        volumes.insert(volumes.end(), here.begin(), here.end());
    }
    return volumes;
}

bool holdsStudentFile(const fs::path& volume) {
    std::error_code ec;
    return fs::is_regular_file(resolveIgnoringCase(volume, {QStringLiteral("Impostazionikvr"), QStringLiteral("alunno.kvr")}), ec);
}

Drive Drive::volumes(std::function<std::vector<fs::path>()> list) {
    return Drive([list = std::move(list)](bool studentDiskOnly) -> std::optional<fs::path> {
        const auto found = list();
        for (const auto& v : found)
            if (holdsStudentFile(v)) return v;
        // Before the path begins, some other volume lets path entry say "wrong disk", not "no disk".
        if (!studentDiskOnly && !found.empty()) return found.front();
        return std::nullopt;
    });
}

Drive Drive::system() {
    if (const char* env = std::getenv("CONTALINO_DISK"); env && *env) return at(fs::path(env));
    return volumes(removableVolumes);
}

fs::path Drive::root() const {
    auto r = locateRoot_ ? locateRoot_(studentDiskOnly_) : std::nullopt;
    if (!r) throw DriveNotReady();
    return *r;
}

fs::path resolveIgnoringCase(const fs::path& base, const QStringList& components) {
    fs::path p = base;
    for (const QString& comp : components) {
        if (comp.isEmpty() || comp == QLatin1String(".")) continue;
        if (comp == QLatin1String("..")) continue;  // a program path never leaves the drive
        std::error_code ec;
        const fs::path exact = p / comp.toStdString();
        if (fs::exists(exact, ec)) {
            p = exact;
            continue;
        }
        fs::path found;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::directory_iterator(p, ec)) {
                if (QString::fromStdString(e.path().filename().string()).compare(comp, Qt::CaseInsensitive) == 0) {
                    found = e.path();
                    break;
                }
            }
        }
        p = found.empty() ? exact : found;
    }
    return p;
}

fs::path Drive::resolve(const QString& programPath) const {
    QString rest = programPath;
    if (rest.startsWith(QLatin1String("a:"), Qt::CaseInsensitive)) rest = rest.mid(2);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return resolveIgnoringCase(root(), rest.split(QLatin1Char('\\'), Qt::SkipEmptyParts));
}

bool hasHiddenAttribute(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    __u32 attributes = 0;
    const bool fat = ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    ::close(fd);
    return fat && (attributes & (ATTR_HIDDEN | ATTR_SYS)) != 0;
}

bool Drive::fileExists(const QString& programPath) const {
    const fs::path p = resolve(programPath);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    if (p.filename().string().starts_with('.')) return false;
    return !hasHiddenAttribute(p);
}

}  // namespace contalino
