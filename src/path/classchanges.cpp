#include "path/classchanges.h"
#include "path/classhistory.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "core/speech.h"
#include "path/childlock.h"
#include "path/namerecording.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/filecalls.h"

#include <QRandomGenerator>

#include <algorithm>
#include <set>

namespace contalino::classroom {

namespace fs = std::filesystem;

namespace {

QString nameOf(const fs::path& childFolder) {
    try {
        return disk::readStudent(Drive::at(childFolder)).name;
    } catch (const std::exception&) {
        return {};
    }
}

QString shownName(const fs::path& childFolder) {
    const QString name = nameOf(childFolder);
    return name.isEmpty() ? shownPath(childFolder.filename()) : name;
}

// The children of a class other than the one in `except`.
std::vector<Child> othersIn(const fs::path& classFolder, const fs::path& except, QString* problem) {
    std::vector<Child> children = readClass(classFolder, problem);
    std::error_code ec;
    std::erase_if(children, [&](const Child& c) { return fs::equivalent(c.folder, except, ec); });
    return children;
}

const Child* withName(const std::vector<Child>& children, const QString& name) {
    for (const Child& c : children)
        if (c.problem.isEmpty() && c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// A folder name not taken in `parent`: "base", "base 2", "base 3", ...
// Names stay bytes: a folder name that is not UTF-8 keeps its bytes.
fs::path freeFolder(const fs::path& parent, const std::string& base) {
    fs::path folder = parent / pathOfBytes(base);
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(folder, ec)); ++n) folder = parent / pathOfBytes(base + ' ' + std::to_string(n));
    return folder;
}

// A removed child's folder is named "yyyy-MM-dd " and the folder's name in the class.
constexpr std::size_t kDatePrefix = 11;
QDate removedOn(const fs::path& removed) {
    const std::string name = bytesOf(removed.filename());
    if (name.size() <= kDatePrefix || name[kDatePrefix - 1] != ' ') return {};
    return QDate::fromString(QString::fromLatin1(name.substr(0, kDatePrefix - 1)), Qt::ISODate);
}
std::string classFolderName(const fs::path& removed) {
    const std::string name = bytesOf(removed.filename());
    return removedOn(removed).isValid() ? name.substr(kDatePrefix) : name;
}

// Holds a child's folder for the teacher while it moves: no PC starts on the child meanwhile,
// and a child working now is left alone.
struct Held {
    std::unique_ptr<ChildLock> lock;
    QString refusal;
};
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

// Moves a whole folder to `to` (which must not exist): a rename where the file system allows it,
// else a copy under a hidden name beside `to`, renamed into place, and only then the original
// removed. The teacher's lock, which moved along, is given back at the new place.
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
            if (w <= 0) why = w < 0 ? errno : EIO;
            else done += w;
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
        if (it->is_directory(ec)) sys::makeFolder(target, ec);
        else if (!ec) ec = copyFile(it->path(), target);
        if (!ec) it.increment(ec);
    }
    return ec;
}

QString moveFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        // The original goes last: a class it cannot leave is said now, before anything is copied,
        // so that no copy and no emptied folder are left behind.
        if (const std::error_code stays = tryChanging(from.parent_path()))
            return tr("Non riesco a spostare la cartella %1: non si può togliere dalla cartella %2 (%3). Non ho spostato niente.")
                .arg(shownPath(from), shownPath(from.parent_path()), systemReason(stays.value()));
        const fs::path arriving = to.parent_path() / QStringLiteral(".contalino-arrivo-%1").arg(QRandomGenerator::system()->generate(), 0, 16).toStdString();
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
                return QStringLiteral("La cartella è stata copiata in %1 ma quella di prima (%2) non si è potuta togliere (%3): "
                                      "cancellala a mano dopo aver controllato la copia.")
                    .arg(shownPath(to), shownPath(from), systemReason(why));
            }
        }
    }
    if (ec) return tr("Non riesco a spostare la cartella %1 (%2).").arg(shownPath(from), systemReason(ec.value()));
    fs::remove(to / ChildLock::kFileName, ec);
    return {};
}

// A picture for a child joining `children`: `wanted` when nobody there has it, else the first
// free one, else (every picture taken) `wanted` again.
int pictureAmong(const std::vector<Child>& children, int wanted) {
    std::set<int> taken;
    for (const Child& c : children) taken.insert(c.picture);
    return freePicture(taken, wanted);
}

QString keepPicture(const fs::path& childFolder, const std::vector<Child>& others) {
    const int now = readPicture(childFolder);
    const int picture = pictureAmong(others, now);
    if (picture == now) return {};
    try {
        writePicture(childFolder, picture);
    } catch (const std::exception& e) {
        return tr("Non riesco a scrivere la figura di %1 (%2).").arg(shownName(childFolder), failureReason(e));
    }
    return {};
}

}  // namespace

QString renameChild(const fs::path& childFolder, const QString& newName) {
    const QString name = newName.trimmed();
    if (const QString problem = disk::nameProblem(name); !problem.isEmpty()) return problem;
    if (!holdsStudentFile(childFolder)) return tr("%1 non è la cartella di un bambino.").arg(shownPath(childFolder));
    const fs::path classFolder = childFolder.parent_path();
    if (isClassFolder(classFolder)) {
        QString problem;
        const std::vector<Child> others = othersIn(classFolder, childFolder, &problem);
        if (!problem.isEmpty()) return problem;
        if (withName(others, name)) return tr("Nella classe c'è già un bambino che si chiama %1.").arg(name);
    }
    // In a class, one entry of the class's history: the student file before and after.
    std::optional<HistoryCapture> history;
    if (isClassFolder(classFolder)) {
        history.emplace(classFolder, ChangeKind::Name);
        history->watch(bytesOf(childFolder.filename()) + "/Impostazionikvr/alunno.kvr");
        QString was;
        try {
            was = disk::readStudent(Drive::at(childFolder)).name;
        } catch (const std::exception&) {
        }
        history->addChild(QStringLiteral("%1 → %2").arg(was, name));
    }
    try {
        disk::writeStudent(Drive::at(childFolder), name);
    } catch (const std::exception& e) {
        return tr("Non riesco a scrivere il nome nella cartella %1 (%2).").arg(shownPath(childFolder), failureReason(e));
    }
    if (history)
        if (const QString why = history->record(); !why.isEmpty()) return why;
    // The recorded name says the new one.
    std::error_code ec;
    if (fs::remove(childFolder / kNameRecording, ec)) recordNames({{childFolder, name}});
    return {};
}

std::vector<QString> pictureOwners(const fs::path& classFolder) {
    std::vector<QString> owners(std::size_t(kPictureCount) + 1);
    for (const Child& c : readClass(classFolder))
        if (c.picture >= 1 && c.picture <= kPictureCount && owners[std::size_t(c.picture)].isEmpty())
            owners[std::size_t(c.picture)] = c.name.isEmpty() ? shownPath(c.folder.filename()) : c.name;
    return owners;
}

QString choosePicture(const fs::path& childFolder, int picture) {
    if (picture < 1 || picture > kPictureCount) return tr("Le figure vanno da 1 a %1.").arg(kPictureCount);
    if (!holdsStudentFile(childFolder)) return tr("%1 non è la cartella di un bambino.").arg(shownPath(childFolder));
    // Checked against the others and written as one step: two children never get one picture.
    const ClassStep step(childFolder.parent_path());
    if (!step.refusal.isEmpty()) return step.refusal;
    QString problem;
    for (const Child& c : othersIn(childFolder.parent_path(), childFolder, &problem))
        if (c.picture == picture) return tr("La figura %1 (%2) è già di %3.").arg(picture).arg(pictureName(picture), c.name);
    if (!problem.isEmpty()) return problem;
    HistoryCapture history(childFolder.parent_path(), ChangeKind::Picture);
    history.watch(bytesOf(childFolder.filename()) + "/" + kPictureFile);
    try {
        history.addChild(disk::readStudent(Drive::at(childFolder)).name);
    } catch (const std::exception&) {
        history.addChild(shownPath(childFolder.filename()));
    }
    try {
        writePicture(childFolder, picture);
    } catch (const std::exception& e) {
        return tr("Non riesco a scrivere la figura nella cartella %1 (%2).").arg(shownPath(childFolder), failureReason(e));
    }
    return history.record();
}

QString removeChild(const fs::path& childFolder, const QDate& today, fs::path* removedTo) {
    const fs::path classFolder = childFolder.parent_path();
    if (!holdsStudentFile(childFolder) || !isClassFolder(classFolder))
        return tr("%1 non è la cartella di un bambino di una classe.").arg(shownPath(childFolder));
    const Held held = holdChild(childFolder);
    if (!held.lock) return held.refusal;
    const fs::path removed = classFolder / kRemovedFolder;
    std::error_code ec;
    sys::makeFolder(removed, ec);
    if (ec) return tr("Non riesco a creare la cartella «%1» nella classe (%2).").arg(QString::fromUtf8(kRemovedFolder), systemReason(ec.value()));
    const fs::path to = freeFolder(removed, today.toString(Qt::ISODate).toStdString() + ' ' + bytesOf(childFolder.filename()));
    if (QString why = moveFolder(childFolder, to); !why.isEmpty()) return why;
    if (removedTo) *removedTo = to;
    return {};
}

std::vector<RemovedChild> removedChildren(const fs::path& classFolder) {
    std::vector<RemovedChild> out;
    const fs::path removed = classFolder / kRemovedFolder;
    for (const FolderEntry& e : listFolder(removed).entries) {
        if (e.kind != FolderEntry::Kind::Folder || e.name.starts_with('.')) continue;
        const fs::path folder = removed / pathOfBytes(e.name);
        out.push_back({folder, nameOf(folder), removedOn(folder)});
    }
    // Latest first; on the same day, the folder names' order.
    std::sort(out.begin(), out.end(), [](const RemovedChild& a, const RemovedChild& b) {
        return a.removedOn != b.removedOn ? a.removedOn > b.removedOn : a.folder.filename() > b.folder.filename();
    });
    return out;
}

QString restoreChild(const fs::path& classFolder, const QString& nameOrFolder, fs::path* restoredTo) {
    const QString wanted = nameOrFolder.trimmed();
    const std::vector<RemovedChild> removed = removedChildren(classFolder);
    const auto found = std::find_if(removed.begin(), removed.end(), [&](const RemovedChild& r) {
        return r.name.compare(wanted, Qt::CaseInsensitive) == 0 || shownPath(r.folder.filename()).compare(wanted, Qt::CaseInsensitive) == 0 ||
               shownPath(classFolderName(r.folder)).compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (found == removed.end()) return tr("Tra i bambini tolti dalla classe non c'è %1.").arg(wanted);
    QString problem;
    const std::vector<Child> children = readClass(classFolder, &problem);
    if (!problem.isEmpty()) return problem;
    if (!found->name.isEmpty() && withName(children, found->name))
        return tr("Nella classe c'è già un bambino che si chiama %1: cambiagli nome prima.").arg(found->name);
    const Held held = holdChild(found->folder);
    if (!held.lock) return held.refusal;
    const fs::path to = freeFolder(classFolder, classFolderName(found->folder));
    if (QString why = moveFolder(found->folder, to); !why.isEmpty()) return why;
    if (restoredTo) *restoredTo = to;
    std::error_code ec;
    if (fs::is_empty(classFolder / kRemovedFolder, ec)) fs::remove(classFolder / kRemovedFolder, ec);
    return keepPicture(to, children);
}

QString moveChild(const fs::path& childFolder, const fs::path& otherClass, fs::path* movedTo) {
    std::error_code ec;
    if (!holdsStudentFile(childFolder)) return tr("%1 non è la cartella di un bambino.").arg(shownPath(childFolder));
    if (!fs::is_directory(otherClass, ec)) return tr("La classe %1 non c'è.").arg(shownPath(otherClass));
    if (holdsStudentFile(otherClass)) return tr("%1 è la cartella di un bambino, non una classe.").arg(shownPath(otherClass));
    if (fs::equivalent(childFolder.parent_path(), otherClass, ec)) return tr("%1 è già in quella classe.").arg(shownName(childFolder));
    // A class holds children's folders, or nothing yet: never the school's folder of classes, nor
    // any other folder (the child would be lost among what is there).
    const FolderListing listing = listFolder(otherClass);
    const bool empty = std::none_of(listing.entries.begin(), listing.entries.end(), [](const FolderEntry& e) { return !e.name.starts_with('.'); });
    if (!empty && !isClassFolder(otherClass))
        return tr("%1 non è una classe: una classe è una cartella vuota o con le cartelle dei bambini. Non ho spostato niente.")
            .arg(shownPath(otherClass));
    QString problem;
    const std::vector<Child> there = readClass(otherClass, &problem);
    if (!problem.isEmpty()) return problem;
    const QString name = nameOf(childFolder);
    if (!name.isEmpty() && withName(there, name)) return tr("Nella classe %1 c'è già un bambino che si chiama %2.").arg(shownPath(otherClass.filename()), name);
    const Held held = holdChild(childFolder);
    if (!held.lock) return held.refusal;
    const fs::path to = freeFolder(otherClass, bytesOf(childFolder.filename()));
    if (QString why = moveFolder(childFolder, to); !why.isEmpty()) return why;
    if (movedTo) *movedTo = to;
    return keepPicture(to, there);
}

}  // namespace contalino::classroom
