// Undo and redo of the class's history: every file and folder the change touched is checked
// against what the change left (or found) before anything is written, then put back in order.
#include "path/classhistory.h"
#include "platform/texts.h"

#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/foldermove.h"
#include "platform/drive.h"
#include "platform/filecalls.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <algorithm>

namespace contalino::classroom {

namespace fs = std::filesystem;

namespace {

struct Roots {
    fs::path here, there;
    fs::path of(bool isThere, const std::string& path) const { return (isThere ? there : here) / pathOfBytes(path); }
};

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Where a file named as the renames left it is before them: a path under a rename's destination
// is under its source.
std::pair<std::string, bool> beforeRenames(const HistoryEntry& e, std::string path, bool there) {
    for (auto r = e.renames.rbegin(); r != e.renames.rend(); ++r)
        if (there == r->toThere && (path == r->to || path.starts_with(r->to + "/"))) {
            path = r->from + path.substr(r->to.size());
            there = r->fromThere;
        }
    return {path, there};
}

// The folders above `file` that are empty once it left, up to the class.
void removeEmptyParents(const fs::path& root, fs::path file) {
    std::error_code ec;
    for (fs::path parent = file.parent_path();
         parent != root && parent.has_relative_path() && parent.native().size() > root.native().size(); parent = parent.parent_path())
        if (!fs::is_empty(parent, ec) || ec || !fs::remove(parent, ec)) break;
}

QString refused(const HistoryEntry& e, bool undo, const fs::path& file) {
    return (undo ? tr("Non annullo «%1»: %2 è stato cambiato dopo, da un'altra finestra o da un altro programma. Non ho cambiato niente.")
                 : tr("Non rifaccio «%1»: %2 è stato cambiato dopo, da un'altra finestra o da un altro programma. Non ho cambiato niente."))
        .arg(e.description(), shownPath(file));
}

// Moves one file or a child's whole folder; the child's lock is held (a folder) or must be free (a
// file of the child's): a child working now is never moved under her.
QString moveOne(const fs::path& from, const fs::path& to, const fs::path& root) {
    std::error_code ec;
    sys::makeFolders(to.parent_path(), ec);
    if (fs::is_directory(fs::symlink_status(from, ec))) {
        if (QString why = moveFolder(from, to); !why.isEmpty()) return why;
    } else {
        fs::rename(from, to, ec);
        if (ec) return tr("Non riesco a spostare %1 (%2).").arg(shownPath(from), systemReason(ec.value()));
    }
    removeEmptyParents(root, from);
    return {};
}

// The other class of a move: where it was when the change was made, else (the school's share
// mounted elsewhere on this PC) the folder of that name beside this class.
fs::path otherClassOf(const fs::path& classFolder, const HistoryEntry& e) {
    std::error_code ec;
    if (e.otherClass.empty() || fs::is_directory(e.otherClass, ec)) return e.otherClass;
    fs::path here = fs::absolute(classFolder, ec).lexically_normal();
    if (!here.has_filename()) here = here.parent_path();  // "1A/"
    const fs::path beside = here.parent_path() / e.otherClass.filename();
    return fs::is_directory(beside, ec) ? beside : e.otherClass;
}

HistoryOutcome apply(const fs::path& classFolder, const HistoryEntry& found, bool undo) {
    HistoryEntry e = found;
    e.otherClass = otherClassOf(classFolder, found);
    const ClassStep step(classFolder);
    if (!step.refusal.isEmpty()) return {false, step.refusal};
    const QString outside = tr("La storia della classe nomina un file fuori dalla classe: non cambio niente.");
    const Roots roots{classFolder, e.otherClass};
    // The other class of a move holds the same entry (a history alone never moves a folder in or
    // out of a class it names), and it is the next to undo or redo there too: both histories stay
    // in order.
    if (!e.otherClass.empty()) {
        const std::vector<HistoryEntry> there = readHistory(e.otherClass);
        if (!e.otherClass.is_absolute() || std::none_of(there.begin(), there.end(), [&](const HistoryEntry& o) { return o.id == e.id; }))
            return {false, tr("Non cambio «%1»: la storia della classe %2 non ha questo spostamento. Non ho cambiato niente.")
                               .arg(e.description(), shownPath(e.otherClass))};
        const std::optional<HistoryEntry> next = undo ? nextUndo(e.otherClass) : nextRedo(e.otherClass);
        if (!next || next->id != e.id)
            return {false, (undo ? tr("Non annullo «%1»: nella classe %2 ci sono modifiche fatte dopo; annulla prima quelle, nella classe "
                                      "%2. Non ho cambiato niente.")
                                 : tr("Non rifaccio «%1»: nella classe %2 c'è prima un'altra modifica da rifare. Non ho cambiato niente."))
                               .arg(e.description(), shownPath(e.otherClass.filename()))};
    }
    for (const FileChange& f : e.files)
        if (!insideClass(f.path) || (f.there && e.otherClass.empty())) return {false, outside};
    for (const Rename& r : e.renames)
        if (!insideClass(r.from) || !insideClass(r.to) || ((r.fromThere || r.toThere) && e.otherClass.empty())) return {false, outside};
    // Everything as the change left it (an undo) or found it (a redo), before anything is written.
    for (const Rename& r : e.renames) {
        const fs::path gone = roots.of(undo ? r.fromThere : r.toThere, undo ? r.from : r.to),
                       there = roots.of(undo ? r.toThere : r.fromThere, undo ? r.to : r.from);
        if (!present(there)) return {false, refused(e, undo, there)};
        if (present(gone)) return {false, refused(e, undo, gone)};
    }
    for (const FileChange& f : e.files) {
        const auto [path, there] = undo ? std::pair(f.path, f.there) : beforeRenames(e, f.path, f.there);
        if (historyBytesNow(there ? roots.there : roots.here, path) != (undo ? f.after : f.before))
            return {false, refused(e, undo, roots.of(there, path))};
    }
    // The children whose folders move are held, and no child whose results move is working.
    std::vector<Held> held;
    for (const Rename& r : e.renames) {
        const fs::path source = undo ? roots.of(r.toThere, r.to) : roots.of(r.fromThere, r.from);
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(source, ec))) {
            held.push_back(holdChild(source));
            if (!held.back().lock) return {false, held.back().refusal};
        } else {
            const std::string& inClass = undo ? r.to : r.from;
            const fs::path child = roots.of(undo ? r.toThere : r.fromThere, inClass.substr(0, inClass.find('/')));
            if (ChildLock::isHeld(child))
                return {false, tr("Non cambio «%1»: %2 sta usando Contalino proprio adesso. Riprova quando ha finito.")
                                   .arg(e.description(), shownPath(child.filename()))};
        }
    }
    try {
        auto putFiles = [&] {
            for (const FileChange& f : e.files) {
                const std::optional<std::string>& wanted = undo ? f.before : f.after;
                const fs::path file = roots.of(f.there, f.path);
                if (wanted)
                    writeWholeBytes(file, *wanted);
                else
                    fs::remove(file);
            }
        };
        auto moveAll = [&]() -> QString {
            if (undo) {
                for (auto r = e.renames.rbegin(); r != e.renames.rend(); ++r)
                    if (QString why =
                            moveOne(roots.of(r->toThere, r->to), roots.of(r->fromThere, r->from), r->toThere ? roots.there : roots.here);
                        !why.isEmpty())
                        return why;
            } else {
                for (const Rename& r : e.renames)
                    if (QString why =
                            moveOne(roots.of(r.fromThere, r.from), roots.of(r.toThere, r.to), r.fromThere ? roots.there : roots.here);
                        !why.isEmpty())
                        return why;
            }
            return {};
        };
        // The files are named where the renames leave them: an undo puts them back first, a redo last.
        if (undo) putFiles();
        if (const QString why = moveAll(); !why.isEmpty())
            return {false, (undo ? tr("«%1» non si è potuto annullare tutto (%2).") : tr("«%1» non si è potuto rifare tutto (%2)."))
                               .arg(e.description(), why)};
        if (!undo) putFiles();
        const QString mark = QStringLiteral("%1\t%2").arg(undo ? QLatin1Char('U') : QLatin1Char('R')).arg(QString::fromStdString(e.id));
        appendLines(classFolder / kHistoryFile, {mark});
        if (!e.otherClass.empty()) appendLines(e.otherClass / kHistoryFile, {mark});
    } catch (const std::exception& ex) {
        return {false, (undo ? tr("«%1» non si è potuto annullare tutto (%2).") : tr("«%1» non si è potuto rifare tutto (%2)."))
                           .arg(e.description(), failureReason(ex))};
    }
    return {true, (undo ? tr("Annullato: %1.") : tr("Rifatto: %1.")).arg(e.description())};
}

}  // namespace

std::optional<HistoryEntry> nextUndo(const fs::path& classFolder) {
    std::vector<HistoryEntry> entries = readHistory(classFolder);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->undone) return std::move(*it);
    return std::nullopt;
}

std::optional<HistoryEntry> nextRedo(const fs::path& classFolder) {
    // The undone changes after the last one standing: the oldest of them first.
    std::vector<HistoryEntry> entries = readHistory(classFolder);
    std::optional<HistoryEntry> redo;
    for (auto it = entries.rbegin(); it != entries.rend() && it->undone; ++it) redo = *it;
    return redo;
}

HistoryOutcome undoLast(const fs::path& classFolder) {
    const std::optional<HistoryEntry> e = nextUndo(classFolder);
    if (!e) return {false, tr("Non c'è niente da annullare nella storia della classe.")};
    return apply(classFolder, *e, true);
}

HistoryOutcome redoNext(const fs::path& classFolder) {
    const std::optional<HistoryEntry> e = nextRedo(classFolder);
    if (!e) return {false, tr("Non c'è niente da rifare nella storia della classe.")};
    return apply(classFolder, *e, false);
}

}  // namespace contalino::classroom
