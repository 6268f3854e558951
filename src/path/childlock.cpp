#include "path/childlock.h"

#include "platform/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace contalino {

namespace fs = std::filesystem;

namespace {

std::optional<QString> contentOf(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(f.read(4096));
}

// A file's age by the file server's clock: a file written just now gives the server's "now".
std::optional<std::chrono::seconds> ageOnServer(const fs::path& file, const QString& token) {
    struct stat lock {};
    if (::stat(file.c_str(), &lock) != 0) return std::nullopt;
    const fs::path probe = file.parent_path() / (".contalino-clock-" + token.toStdString());
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::nullopt;
    const bool written = ::write(fd, "t", 1) == 1;
    struct stat now {};
    const bool stated = ::fstat(fd, &now) == 0;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written || !stated) return std::nullopt;
    return std::chrono::seconds(now.st_mtim.tv_sec - lock.st_mtim.tv_sec);
}

bool createExclusively(const fs::path& file, const QByteArray& bytes) {
    const int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) ::unlink(file.c_str());
    return ok;
}

}  // namespace

ChildLock::ChildLock(fs::path lockFile, QString content) : file_(std::move(lockFile)), content_(std::move(content)) {
    timer_.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(kRefreshEvery));
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (!refresh()) timer_.stop();
    });
    timer_.start();
}

std::unique_ptr<ChildLock> ChildLock::take(const fs::path& childFolder, Outcome& outcome, std::chrono::seconds staleAfter) {
    const QString token = QString::number(QRandomGenerator::system()->generate64(), 16);
    const QString content = QStringLiteral("%1\n%2\n%3\n").arg(QSysInfo::machineHostName()).arg(QCoreApplication::applicationPid()).arg(token);
    const fs::path file = childFolder / kFileName;
    if (createExclusively(file, content.toUtf8())) {
        outcome = Outcome::Taken;
        return std::unique_ptr<ChildLock>(new ChildLock(file, content));
    }
    if (errno != EEXIST) {
        outcome = Outcome::Failed;
        return nullptr;
    }
    const auto age = ageOnServer(file, token);
    if (!age) {
        // Gone meanwhile (its holder finished), or the server cannot be written: try once more.
        outcome = createExclusively(file, content.toUtf8()) ? Outcome::Taken : Outcome::Failed;
        if (outcome == Outcome::Taken) return std::unique_ptr<ChildLock>(new ChildLock(file, content));
        return nullptr;
    }
    if (*age <= staleAfter) {
        outcome = Outcome::HeldElsewhere;
        return nullptr;
    }
    // A lock nobody kept alive: take it over with a rename, then check that no other PC did the
    // same in the same moment (the last rename wins, and the others see its token).
    try {
        writeWholeFile(file, {content.trimmed()});
    } catch (const std::exception&) {
        outcome = Outcome::Failed;
        return nullptr;
    }
    QThread::msleep(200);
    const auto now = contentOf(file);
    if (!now || now->trimmed() != content.trimmed()) {
        outcome = Outcome::HeldElsewhere;
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<ChildLock>(new ChildLock(file, content));
}

bool ChildLock::isHeld(const fs::path& childFolder, std::chrono::seconds staleAfter) {
    const fs::path file = childFolder / kFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    const auto age = ageOnServer(file, QString::number(QRandomGenerator::system()->generate64(), 16));
    return !age || *age <= staleAfter;  // an age that cannot be read: better to leave the child alone
}

bool ChildLock::isOurs() const {
    const auto now = contentOf(file_);
    return now && now->trimmed() == content_.trimmed();
}

bool ChildLock::refresh() {
    if (!isOurs()) return false;
    try {
        writeWholeFile(file_, {content_.trimmed()});
        return true;
    } catch (const std::exception&) {
        return true;  // the share did not answer this time; the next minute tries again
    }
}

ChildLock::~ChildLock() {
    if (isOurs()) ::unlink(file_.c_str());
}

}  // namespace contalino
