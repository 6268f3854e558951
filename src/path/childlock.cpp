#include "path/childlock.h"
#include "platform/texts.h"

#include <thread>
#include "platform/paths.h"

#include "platform/drive.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include "platform/filecalls.h"

#include <cerrno>
#include <mutex>
#include <set>

#include <optional>

namespace contalino {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTeacherLine = "insegnante";

// Takes a lock file away. A share may still hold the file open for a moment after this program
// read it (an SMB client closing lazily, a virus scanner on the server): the delete is refused as
// "in use", and a lock left behind would keep the child from every PC for three minutes. Tried
// again for up to two seconds.
void removeLock(const fs::path& file) { sys::unlinkPatiently(file); }

QString& problemText() {
    static QString text;
    return text;
}

// The locks this process holds, for an exit that skips destructors (kept for the process's
// life, so that an exit handler still finds them).
std::mutex& heldMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::set<ChildLock*>& held() {
    static auto* locks = new std::set<ChildLock*>;
    return *locks;
}

// The lock file's content, or why it cannot be had: ENOENT when it is gone.
std::optional<QString> contentOf(const fs::path& file, int* error = nullptr) {
    const std::optional<std::string> bytes = readSmallFile(file, 4096);
    if (!bytes) {
        if (error) *error = errno == EINVAL ? EISDIR : errno;
        return std::nullopt;
    }
    const std::string_view text = withoutByteOrderMark(*bytes);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A file's age by the file server's clock: a file written just now gives the server's "now".
std::optional<std::chrono::seconds> ageOnServer(const fs::path& file, const QString& token) {
    sys::Stat lock {};
    if (sys::stat(file, &lock) != 0) return std::nullopt;
    const fs::path probe = file.parent_path() / pathOf(QStringLiteral(".contalino-clock-") + token);
    const int fd = sys::open(probe, O_CREAT | O_WRONLY | O_TRUNC);
    if (fd < 0) return std::nullopt;
    const bool written = sys::write(fd, "t", 1) == 1;
    sys::Stat now {};
    const bool stated = sys::fstat(fd, &now) == 0;
    sys::close(fd);
    removeLock(probe);  // a share may refuse it a moment, as it does a lock: no probe left behind
    if (!written || !stated) return std::nullopt;
    return std::chrono::seconds(sys::modifiedSeconds(now) - sys::modifiedSeconds(lock));
}

bool createExclusively(const fs::path& file, const QByteArray& bytes) {
    const int fd = sys::open(file, O_CREAT | O_EXCL | O_WRONLY);
    if (fd < 0) return false;
    const bool ok = sys::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size() && sys::fsync(fd) == 0;
    const int err = errno;
    sys::close(fd);
    if (!ok) sys::unlink(file);
    errno = ok ? 0 : (err ? err : EIO);
    return ok;
}

// Something that is not an ordinary file where the lock goes: no PC could ever take the child.
bool blockedByOther(const fs::path& file) {
    sys::Stat st {};
    return sys::lstat(file, &st) == 0 && !sys::isRegular(st);
}

QString cannotWrite(const fs::path& childFolder, int error) {
    const QString advice = rightsAdvice(error, childFolder);
    return tr("Non riesco a scrivere nella cartella del bambino (%1): %2.").arg(shownPath(childFolder), systemReason(error)) +
           (advice.isEmpty() ? QString() : QLatin1Char(' ') + advice);
}

QString blockedText(const fs::path& file) {
    return QStringLiteral("Nella cartella del bambino (%1) al posto del file «%2» c'è una cartella o un file speciale: "
                          "l'insegnante lo deve cancellare perché il bambino possa lavorare.")
        .arg(shownPath(file.parent_path()), QString::fromLatin1(ChildLock::kFileName));
}

}  // namespace

ChildLock::ChildLock(fs::path lockFile, QString content) : file_(std::move(lockFile)), content_(std::move(content)) {
    timer_.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(kRefreshEvery));
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (!refresh()) timer_.stop();
    });
    timer_.start();
    std::lock_guard<std::mutex> guard(heldMutex());
    held().insert(this);
}

QString ChildLock::lastProblem() { return problemText(); }

std::unique_ptr<ChildLock> ChildLock::take(const fs::path& childFolder, Outcome& outcome, std::chrono::seconds staleAfter,
                                           std::chrono::milliseconds takeOverWait, Holder holder) {
    problemText().clear();
    const QString token = QString::number(QRandomGenerator::system()->generate64(), 16);
    QString content = QStringLiteral("%1\n%2\n%3\n").arg(QSysInfo::machineHostName()).arg(QCoreApplication::applicationPid()).arg(token);
    if (holder == Holder::Teacher) content += QLatin1String(kTeacherLine) + QLatin1Char('\n');
    const fs::path file = childFolder / kFileName;
    auto failed = [&](const QString& why) -> std::unique_ptr<ChildLock> {
        outcome = Outcome::Failed;
        problemText() = why;
        return nullptr;
    };
    if (createExclusively(file, content.toUtf8())) {
        outcome = Outcome::Taken;
        return std::unique_ptr<ChildLock>(new ChildLock(file, content));
    }
    if (errno != EEXIST) return failed(cannotWrite(childFolder, errno));
    if (blockedByOther(file)) return failed(blockedText(file));
    const auto age = ageOnServer(file, token);
    if (!age) {
        // Gone meanwhile (its holder finished), or the server cannot be written: try once more.
        if (createExclusively(file, content.toUtf8())) {
            outcome = Outcome::Taken;
            return std::unique_ptr<ChildLock>(new ChildLock(file, content));
        }
        if (errno == EEXIST) {
            outcome = Outcome::HeldElsewhere;
            return nullptr;
        }
        return failed(cannotWrite(childFolder, errno));
    }
    if (*age <= staleAfter) {
        outcome = Outcome::HeldElsewhere;
        return nullptr;
    }
    // A lock nobody kept alive: a file of our own, with a name nobody else uses, renamed over it.
    // Another PC may do the same in the same moment: the last rename wins. After a wait longer
    // than the share keeps what it read, whoever still finds their own token holds the lock; a
    // PC whose rename came later still wins, and the first learns it at its next check (before
    // a record, before an exercise) and writes nothing.
    try {
        writeWholeFile(file, {content.trimmed()});
    } catch (const std::exception&) {
        return failed(tr("Non riesco a scrivere nella cartella del bambino (%1).").arg(shownPath(childFolder)));
    }
    QThread::msleep(static_cast<unsigned long>(takeOverWait.count()));
    const auto now = contentOf(file);
    if (!now || now->trimmed() != content.trimmed()) {
        outcome = Outcome::HeldElsewhere;
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<ChildLock>(new ChildLock(file, content));
}

ChildLock::Holder ChildLock::holderOf(const fs::path& folder) {
    const auto content = contentOf(folder / kFileName);
    return content && content->split(QLatin1Char('\n')).value(3).trimmed() == QLatin1String(kTeacherLine) ? Holder::Teacher : Holder::Child;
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

ChildLock::Hold ChildLock::hold() {
    int error = 0;
    const auto now = contentOf(file_, &error);
    if (now) return now->trimmed() == content_.trimmed() ? Hold::Held : Hold::TakenOver;
    if (error == EISDIR) return Hold::TakenOver;  // replaced by a folder: no PC's lock, and not ours
    if (error == ENOENT) {
        // The lock alone gone from a folder that is there: someone removed it, the child is no
        // longer this PC's. The folder gone too: a stick pulled out, a share unmounted.
        std::error_code ec;
        if (fs::is_directory(file_.parent_path(), ec)) return Hold::TakenOver;
    }
    return Hold::Unreachable;
}

bool ChildLock::refresh() {
    // Opened, checked and rewritten through one descriptor: if another PC renamed its own lock
    // over ours meanwhile, the bytes go to our old file, never into theirs.
    const int fd = sys::open(file_, O_RDWR | sys::kNoFollow | sys::kNonBlocking);
    if (fd < 0) return errno != ENOENT;  // gone: not ours any more; unreachable: try next minute
    char bytes[4096];
    const long long n = sys::pread(fd, bytes, sizeof bytes, 0);
    bool ours = n > 0 && QString::fromUtf8(bytes, int(n)).trimmed() == content_.trimmed();
    if (ours) {
        sys::Stat st {};
        ours = sys::fstat(fd, &st) == 0 && sys::isRegular(st);
        if (ours && sys::pwrite(fd, bytes, std::size_t(n), 0) == n) sys::fsync(fd);
    }
    sys::close(fd);
    return ours || n < 0;
}

ChildLock::~ChildLock() {
    {
        std::lock_guard<std::mutex> guard(heldMutex());
        held().erase(this);
    }
    if (isOurs()) removeLock(file_);
}

void ChildLock::releaseAll() {
    std::lock_guard<std::mutex> guard(heldMutex());
    for (ChildLock* lock : held())
        if (lock->isOurs()) removeLock(lock->file_);
    held().clear();
}

ExclusiveStep::ExclusiveStep(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        ChildLock::Outcome outcome = ChildLock::Outcome::Failed;
        lock_ = ChildLock::take(folder, outcome, kStaleAfter, ChildLock::kTakeOverWait, ChildLock::Holder::Teacher);
        if (lock_) {
            state_ = State::Held;
            return;
        }
        if (outcome == ChildLock::Outcome::Failed) {
            state_ = State::Unlockable;
            return;
        }
        if (std::chrono::steady_clock::now() > until) {
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

ExclusiveStep::~ExclusiveStep() = default;

}  // namespace contalino
