// A child's folder held and moved whole, within a class or to another one, on one volume or two.
#include "path/foldermove.h"
#include "platform/texts.h"

#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/filecalls.h"
#include "platform/paths.h"

#include <QRandomGenerator>

namespace contalino::classroom {

namespace fs = std::filesystem;

namespace {

QString shownName(const fs::path& childFolder) {
    QString name;
    try {
        name = disk::readStudent(Drive::at(childFolder)).name;
    } catch (const std::exception&) {}
    return name.isEmpty() ? shownPath(childFolder.filename()) : name;
}

// Whether entries of `folder` can be made and taken away: tried, not guessed from the mode bits
// (ACLs, a share's own rights). The error when not.
std::error_code tryChanging(const fs::path& folder) {
    const fs::path probe = folder / QStringLiteral(".contalino-prova-%1").arg(QRandomGenerator::system()->generate(), 0, 16).toStdString();
    std::error_code ec;
    if (!fs::create_directory(probe, ec) && !ec) ec = std::make_error_code(std::errc::file_exists);
    if (ec) return ec;
    fs::remove(probe, ec);
    return ec;
}

// Copies one file's bytes; the error is the system's own (the standard library's copy says
// "input/output error" for a full disk).
std::error_code copyFile(const fs::path& from, const fs::path& to) {
    const int in = sys::open(from, O_RDONLY);
    if (in < 0) return {errno, std::generic_category()};
    const int out = sys::open(to, O_CREAT | O_EXCL | O_WRONLY);
    if (out < 0) {
        const int why = errno;
        sys::close(in);
        return {why, std::generic_category()};
    }
    int why = 0;
    char buffer[64 * 1024];
    for (;;) {
        const long long n = sys::read(in, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0) why = errno;
            break;
        }
        for (long long done = 0; done < n && !why;) {
            const long long w = sys::write(out, buffer + done, std::size_t(n - done));
            if (w <= 0)
                why = w < 0 ? errno : EIO;
            else
                done += w;
        }
        if (why) break;
    }
    if (!why && sys::fsync(out) != 0) why = errno;
    if (sys::close(out) != 0 && !why) why = errno;
    sys::close(in);
    return {why, std::generic_category()};
}

// A folder copied whole to `to` (which must not exist), or the first error.
std::error_code copyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!sys::makeFolder(to, ec) && !ec) ec = std::make_error_code(std::errc::file_exists);
    if (ec) return ec;
    fs::recursive_directory_iterator it(from, ec);
    while (!ec && it != fs::recursive_directory_iterator()) {
        const fs::path target = to / fs::relative(it->path(), from, ec);
        if (ec) break;
        if (it->is_directory(ec))
            sys::makeFolder(target, ec);
        else if (!ec)
            ec = copyFile(it->path(), target);
        if (!ec) it.increment(ec);
    }
    return ec;
}

}  // namespace

Held holdChild(const fs::path& childFolder) {
    Held h;
    ChildLock::Outcome outcome = ChildLock::Outcome::Failed;
    h.lock = ChildLock::take(childFolder, outcome, ChildLock::kStaleAfter, ChildLock::kTakeOverWait, ChildLock::Holder::Teacher);
    if (outcome == ChildLock::Outcome::HeldElsewhere)
        h.refusal = ChildLock::holderOf(childFolder) == ChildLock::Holder::Teacher
                        ? tr("Un'altra modifica di %1 è in corso da un altro computer o strumento dell'insegnante: riprova tra poco.")
                              .arg(shownName(childFolder))
                        : tr("%1 sta usando Contalino proprio adesso: riprova quando ha finito.").arg(shownName(childFolder));
    else if (outcome == ChildLock::Outcome::Failed)
        h.refusal = ChildLock::lastProblem();
    return h;
}

// A rename where the file system allows it, else a copy under a hidden name beside `to`, renamed
// into place, and only then the original removed.
QString moveFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        // The original goes last: a class it cannot leave is said now, before anything is copied,
        // so that no copy and no emptied folder are left behind.
        if (const std::error_code stays = tryChanging(from.parent_path()))
            return tr("Non riesco a spostare la cartella %1: non si può togliere dalla cartella %2 (%3). Non ho spostato niente.")
                .arg(shownPath(from), shownPath(from.parent_path()), systemReason(stays.value()));
        const fs::path arriving =
            to.parent_path() / QStringLiteral(".contalino-arrivo-%1").arg(QRandomGenerator::system()->generate(), 0, 16).toStdString();
        ec = copyTree(from, arriving);
        if (!ec) fs::rename(arriving, to, ec);
        if (ec) {
            std::error_code ignored;
            fs::remove_all(arriving, ignored);
        } else {
            fs::remove_all(from, ec);
            if (ec) {
                const int why = ec.value();  // the removal's, not the lock's that follows
                fs::remove(to / ChildLock::kFileName, ec);
                return QStringLiteral(
                           "La cartella è stata copiata in %1 ma quella di prima (%2) non si è potuta togliere (%3): "
                           "cancellala a mano dopo aver controllato la copia.")
                    .arg(shownPath(to), shownPath(from), systemReason(why));
            }
        }
    }
    if (ec) return tr("Non riesco a spostare la cartella %1 (%2).").arg(shownPath(from), systemReason(ec.value()));
    fs::remove(to / ChildLock::kFileName, ec);
    return {};
}

}  // namespace contalino::classroom
