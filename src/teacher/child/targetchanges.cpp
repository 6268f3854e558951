#include "teacher/child/targetchanges.h"
#include "platform/texts.h"

#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/classhistory.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/filecalls.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "teacher/child/diskreport.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace contalino::teacher {

namespace fs = std::filesystem;

namespace {

constexpr const char* kChangeFile = "modifica.txt";          // in each copy: the change it came before
constexpr const char* kClassChanges = ".contalino-modifiche";  // in a class folder: its changes
constexpr std::size_t kStamp = 21;                             // "AAAA-MM-GG_hhmmss.zzz"

QString stampOf(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd_HHmmss.zzz")); }

// The settings files of a settings folder: "impostazioniNN.kvr" in any letter case.
std::vector<fs::path> settingsFiles(const fs::path& settingsFolder) {
    static const QRegularExpression name(QStringLiteral("^impostazioni[0-4][0-9]\\.kvr$"), QRegularExpression::CaseInsensitiveOption);
    std::vector<fs::path> files;
    for (const FolderEntry& e : listFolder(settingsFolder).entries)
        if (e.kind == FolderEntry::Kind::File && name.match(QString::fromUtf8(e.name)).hasMatch()) files.push_back(settingsFolder / pathOfBytes(e.name));
    return files;
}

fs::path settingsFolderOf(const fs::path& childFolder) { return Drive::at(childFolder).resolve(QStringLiteral("a:\\Impostazionikvr")); }

// The copies, "AAAA-MM-GG_hhmmss.zzz" in time order; several in one millisecond are "-2", "-3", ...
// after it. A copy still being written has a name that starts with a dot, and counts for nothing.
std::vector<std::string> keptCopies(const fs::path& previous) {
    std::vector<std::string> names;
    for (const FolderEntry& e : listFolder(previous).entries)
        if (e.kind == FolderEntry::Kind::Folder && !e.name.starts_with('.')) names.push_back(e.name);
    auto order = [](const std::string& name) {
        const bool numbered = name.size() > kStamp + 1 && name[kStamp] == '-';
        return std::pair(name.substr(0, std::min(kStamp, name.size())), numbered ? std::atoi(name.c_str() + kStamp + 1) : 1);
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    return names;
}

// A change as one line: id, time, kind, then the children's folder names (percent-encoded: a
// name may hold any character).
std::string lineOf(const TargetsChange& c) {
    std::string line = c.id + '\t' + c.when.toString(Qt::ISODateWithMs).toStdString() + '\t' + (c.undo ? "annullamento" : "obiettivi");
    for (const std::string& child : c.children) line += '\t' + QByteArray::fromStdString(child).toPercentEncoding().toStdString();
    return line;
}

std::optional<TargetsChange> changeOfLine(const QByteArray& line) {
    const QList<QByteArray> fields = line.trimmed().split('\t');
    if (fields.size() < 3 || fields[0].isEmpty()) return std::nullopt;
    TargetsChange c;
    c.id = fields[0].toStdString();
    c.when = QDateTime::fromString(QString::fromLatin1(fields[1]), Qt::ISODateWithMs);
    if (!c.when.isValid()) return std::nullopt;
    c.undo = fields[2] == "annullamento";
    for (qsizetype i = 3; i < fields.size(); ++i)
        if (const QByteArray name = QByteArray::fromPercentEncoding(fields[i]); !name.isEmpty() && !name.contains('/')) c.children.push_back(name.toStdString());
    return c;
}

// The change a copy came before: its tag, or for a copy an older program kept, its name's time.
TargetsChange changeOfCopy(const fs::path& copy) {
    if (const std::optional<std::string> bytes = readSmallFile(copy / kChangeFile, 4096))
        if (auto c = changeOfLine(QByteArray::fromStdString(std::string(withoutByteOrderMark(*bytes))))) return *c;
    const std::string name = bytesOf(copy.filename());
    TargetsChange c;
    c.id = name;
    c.when = QDateTime::fromString(QString::fromStdString(name.substr(0, std::min(kStamp, name.size()))), QStringLiteral("yyyy-MM-dd_HHmmss.zzz"));
    return c;
}

QString nameOf(const fs::path& childFolder) {
    try {
        return oneLine(disk::readStudent(Drive::at(childFolder)).name, disk::kMaxNameLength);
    } catch (const std::exception&) {
        return shownPath(childFolder.filename());
    }
}

// Puts back a child's targets from one of its copies, what is there now kept first as `undo`.
void restoreFrom(const fs::path& childFolder, const fs::path& kept, const TargetsChange& undo) {
    keepPreviousTargets(childFolder, undo);
    const fs::path settings = settingsFolderOf(childFolder);
    std::map<QString, fs::path> before;  // by lower-case name
    for (const fs::path& file : settingsFiles(kept)) before[textOf(file.filename()).toLower()] = file;
    for (const fs::path& file : settingsFiles(settings))
        if (!before.count(textOf(file.filename()).toLower())) {
            std::error_code ec;
            fs::remove(file, ec);
            if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot remove " + contalino::bytesOf(file), ec.value());
        }
    const Drive drive = Drive::at(childFolder);
    for (const auto& [lower, file] : before) {
        const std::optional<std::string> bytes = readSmallFile(file, disk::kMaxSmallFileBytes);
        if (!bytes) throw FileError(FileError::Kind::CannotOpen, "cannot read " + contalino::bytesOf(file));
        writeWholeBytes(drive.resolve(QStringLiteral("a:\\Impostazionikvr\\") + textOf(file.filename())), *bytes);
    }
}

}  // namespace

TargetsChange newTargetsChange(bool undo) {
    TargetsChange c;
    c.when = QDateTime::currentDateTime();
    c.id = (stampOf(c.when) + QStringLiteral("-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))).toStdString();
    c.undo = undo;
    return c;
}

void keepPreviousTargets(const fs::path& childFolder, const TargetsChange& change) {
    const fs::path settings = settingsFolderOf(childFolder);
    const fs::path previous = settings / kPreviousTargets;
    std::error_code ec;
    sys::makeFolders(previous, ec);
    if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot make " + contalino::bytesOf(previous), ec.value());
    // Written under a name of its own that no undo takes, then renamed into place once whole: an
    // undo that comes meanwhile never takes a copy half made.
    const std::string stamp = stampOf(QDateTime::currentDateTime()).toStdString();
    const fs::path making = previous / ("." + stamp + "-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                                        std::to_string(QRandomGenerator::global()->generate()));
    if (!sys::makeFolder(making, ec)) throw FileError(FileError::Kind::WriteFailed, "cannot make " + contalino::bytesOf(making), ec.value());
    try {
        // A copy that is not whole is no copy: undoing to it would take exercises off the path.
        for (const fs::path& file : settingsFiles(settings)) {
            const std::optional<std::string> bytes = readSmallFile(file, disk::kMaxSmallFileBytes);
            if (!bytes) throw FileError(FileError::Kind::CannotOpen, "cannot read " + contalino::bytesOf(file));
            writeWholeBytes(making / file.filename(), *bytes);
        }
        writeWholeBytes(making / kChangeFile, lineOf(TargetsChange{change.id, change.when, change.undo, {}}) + "\r\n");
        fs::path kept = previous / stamp;
        for (int n = 2; fs::exists(kept); ++n) {
            if (n > 9999) throw FileError(FileError::Kind::WriteFailed, "cannot name " + contalino::bytesOf(kept));
            kept = previous / (stamp + "-" + std::to_string(n));
        }
        fs::rename(making, kept, ec);
        if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot rename " + contalino::bytesOf(making), ec.value());
    } catch (...) {
        fs::remove_all(making, ec);
        throw;
    }
    // A bounded history: the oldest copies beyond the newest kPreviousKept go.
    const std::vector<std::string> names = keptCopies(previous);
    for (std::size_t i = 0; i + kPreviousKept < names.size(); ++i) fs::remove_all(previous / pathOfBytes(names[i]), ec);
}

TargetsStep::TargetsStep(const fs::path& childFolder) {
    fs::path previous;
    try {
        previous = settingsFolderOf(childFolder) / kPreviousTargets;
    } catch (const std::exception&) {
        return;  // no disk: the change itself says why
    }
    std::error_code ec;
    sys::makeFolders(previous, ec);
    step_ = std::make_unique<ExclusiveStep>(previous);
    if (step_->state() == ExclusiveStep::State::Busy)
        refusal = tr("Un'altra modifica degli obiettivi di %1 è in corso: riprova tra poco.").arg(shownPath(childFolder));
}

TargetsStep::~TargetsStep() = default;

std::optional<TargetsChange> lastChangeOf(const fs::path& childFolder) {
    fs::path previous;
    try {
        previous = settingsFolderOf(childFolder) / kPreviousTargets;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::vector<std::string> names = keptCopies(previous);
    if (names.empty()) return std::nullopt;
    return changeOfCopy(previous / pathOfBytes(names.back()));
}

std::vector<TargetsChange> classChanges(const fs::path& classFolder) {
    std::vector<TargetsChange> changes;
    const std::optional<std::string> bytes = readSmallFile(classFolder / kClassChanges, 1 << 20);
    if (!bytes) return changes;
    for (const QByteArray& line : QByteArray::fromStdString(std::string(withoutByteOrderMark(*bytes))).split('\n'))
        if (auto c = changeOfLine(line)) changes.push_back(std::move(*c));
    return changes;
}

bool recordClassChange(const fs::path& classFolder, const TargetsChange& change, QString* why) {
    const classroom::ClassStep step(classFolder);
    if (!step.refusal.isEmpty()) {
        if (why) *why = step.refusal;
        return false;
    }
    std::vector<TargetsChange> changes = classChanges(classFolder);
    changes.push_back(change);
    std::string bytes;
    for (std::size_t i = changes.size() > kPreviousKept ? changes.size() - kPreviousKept : 0; i < changes.size(); ++i) bytes += lineOf(changes[i]) + "\r\n";
    try {
        writeWholeBytes(classFolder / kClassChanges, bytes);
    } catch (const std::exception& e) {
        if (why) *why = tr("Non riesco a scrivere l'elenco delle modifiche della classe (%1).").arg(failureReason(e));
        return false;
    }
    return true;
}

QString listInClass(const fs::path& childFolder, const TargetsChange& change) {
    const std::optional<fs::path> inClass = classOf(childFolder);
    if (!inClass) return {};
    TargetsChange listed = change;
    listed.children = {bytesOf(childFolder.filename())};
    QString why;
    return recordClassChange(*inClass, listed, &why) ? QString() : why;
}

std::optional<fs::path> classOf(const fs::path& childFolder) { return classroom::classOfChild(childFolder); }

QString Undoable::description() const {
    const QString day = change.when.toString(QStringLiteral("dd/MM")), time = change.when.toString(QStringLiteral("HH:mm"));
    const QString who = byCount(qsizetype(names.size()), QT_TR_NOOP("a %1 bambino"), QT_TR_NOOP("a %1 bambini")) + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return change.undo ? tr("l'annullamento fatto il %1 alle %2 %3").arg(day, time, who)
                       : tr("gli obiettivi dati il %1 alle %2 %3").arg(day, time, who);
}

std::optional<Undoable> lastUndoable(const fs::path& folder, bool preferClass) {
    std::optional<fs::path> inClass;
    if (classroom::isClassFolder(folder)) inClass = folder;
    else if (preferClass) inClass = classOf(folder);
    if (inClass) {
        const std::vector<TargetsChange> changes = classChanges(*inClass);
        if (!changes.empty() && !changes.back().children.empty()) {
            Undoable u{changes.back(), inClass, {}, {}};
            for (const std::string& child : u.change.children) {
                u.children.push_back(*inClass / pathOfBytes(child));
                u.names << nameOf(u.children.back());
            }
            return u;
        }
        if (*inClass == folder) return std::nullopt;  // a class whose list is empty
    }
    const std::optional<TargetsChange> own = lastChangeOf(folder);
    if (!own) return std::nullopt;
    return Undoable{*own, std::nullopt, {folder}, {nameOf(folder)}};
}

UndoOutcome undoTargets(const Undoable& what) {
    UndoOutcome out;
    TargetsChange undo = newTargetsChange(true);
    QStringList undone;
    // The undo is a change of the class in its turn: one entry of the class's history.
    std::optional<classroom::HistoryCapture> history;
    if (const std::optional<fs::path> inClass =
            what.classFolder ? what.classFolder : (what.children.empty() ? std::nullopt : classOf(what.children.front()))) {
        history.emplace(*inClass, classroom::ChangeKind::TargetsBack);
        for (const fs::path& child : what.children) history->watchChild(bytesOf(child.filename()));
    }
    for (std::size_t i = 0; i < what.children.size(); ++i) {
        const fs::path& child = what.children[i];
        const QString name = i < std::size_t(what.names.size()) ? what.names[int(i)] : shownPath(child.filename());
        // No change of the child's targets goes on meanwhile (nor another undo).
        const TargetsStep step(child);
        if (!step.refusal.isEmpty()) {
            out.lines << step.refusal;
            continue;
        }
        const std::optional<TargetsChange> last = lastChangeOf(child);
        if (!last || last->id != what.change.id) {
            out.lines << tr("%1: i suoi obiettivi sono cambiati dopo; li ho lasciati come sono.").arg(name);
            continue;
        }
        try {
            const fs::path previous = settingsFolderOf(child) / kPreviousTargets;
            const fs::path kept = previous / pathOfBytes(keptCopies(previous).back());
            restoreFrom(child, kept, undo);
            undo.children.push_back(bytesOf(child.filename()));
            undone << name;
            if (history) history->addChild(name);
        } catch (const std::exception& e) {
            out.lines << tr("%1: non sono riuscito a rimettere gli obiettivi di prima (%2).").arg(name, failureReason(e));
        }
    }
    if (undone.isEmpty()) {
        if (out.lines.isEmpty()) out.lines << tr("Non c'è nessuna modifica degli obiettivi da annullare.");
        return out;
    }
    out.ok = true;
    const std::optional<fs::path> inClass = what.classFolder ? what.classFolder : classOf(what.children.front());
    QString why;
    if (inClass && !recordClassChange(*inClass, undo, &why)) out.lines << why;
    if (history)
        if (const QString unrecorded = history->record(); !unrecorded.isEmpty()) out.lines << unrecorded;
    out.lines.prepend(undone.size() == 1 ? tr("Sono tornati gli obiettivi di prima per %1.").arg(undone.front())
                                         : tr("Sono tornati gli obiettivi di prima per %1 bambini: %2.").arg(undone.size()).arg(undone.join(QStringLiteral(", "))));
    return out;
}

bool undoLastTargets(const fs::path& childFolder, QString* why) {
    const std::optional<Undoable> last = lastUndoable(childFolder, false);
    if (!last) {
        if (why) *why = tr("Non c'è nessuna modifica degli obiettivi da annullare.");
        return false;
    }
    const UndoOutcome out = undoTargets(*last);
    if (!out.ok && why) *why = out.lines.join(QLatin1Char(' '));
    return out.ok;
}

}  // namespace contalino::teacher
