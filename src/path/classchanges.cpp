#include "path/classchanges.h"
#include "path/classhistory.h"
#include "path/foldermove.h"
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
    const QString name = shownName(childFolder);
    if (QString why = moveFolder(childFolder, to); !why.isEmpty()) return why;
    if (removedTo) *removedTo = to;
    // One entry of the class's history: the folder's way there, to be walked back.
    HistoryCapture history(classFolder, ChangeKind::Removal);
    history.addChild(name);
    history.renamed(bytesOf(childFolder.filename()), std::string(kRemovedFolder) + "/" + bytesOf(to.filename()));
    return history.record();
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
    // One entry: the folder's way back, and the picture it had to change.
    HistoryCapture history(classFolder, ChangeKind::Restore);
    history.addChild(shownName(to));
    history.renamed(std::string(kRemovedFolder) + "/" + bytesOf(found->folder.filename()), bytesOf(to.filename()));
    history.watch(bytesOf(to.filename()) + "/" + kPictureFile);
    const QString why = keepPicture(to, children);
    if (!why.isEmpty()) return why;
    return history.record();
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
    // One entry in the histories of both classes (the same one): either class can take it back.
    const fs::path from = fs::absolute(childFolder.parent_path(), ec).lexically_normal();
    HistoryCapture history(from, ChangeKind::Move);
    history.setOtherClass(fs::absolute(otherClass, ec).lexically_normal());
    history.addChild(name.isEmpty() ? shownPath(childFolder.filename()) : name);
    history.renamed(bytesOf(childFolder.filename()), bytesOf(to.filename()), false, true);
    history.watch(bytesOf(to.filename()) + "/" + kPictureFile, true);
    const QString why = keepPicture(to, there);
    if (!why.isEmpty()) return why;
    return history.record();
}

}  // namespace contalino::classroom
