// The class's history file: records appended whole, read back and replayed; undo and redo check
// every file against what the change left before writing any.
#include "path/classhistory.h"
#include "platform/texts.h"

#include "path/classfolder.h"
#include "platform/drive.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <map>

namespace contalino::classroom {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostHistoryBytes = 64u * 1024 * 1024;
constexpr std::size_t kMostFileBytes = 64 * 1024;
const char* const kNone = "-";

QString encoded(const std::string& bytes) { return QString::fromLatin1(QByteArray::fromStdString(bytes).toBase64()); }
std::string decoded(const QString& text) { return QByteArray::fromBase64(text.toLatin1()).toStdString(); }

// A path inside the class folder, as the history may name one: relative, without "..".
bool insideClass(const std::string& path) {
    const fs::path p = pathOfBytes(path);
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}

std::optional<std::string> bytesNow(const fs::path& classFolder, const std::string& path) {
    std::error_code ec;
    const fs::path file = classFolder / pathOfBytes(path);
    if (!fs::exists(file, ec)) return std::nullopt;
    return readSmallFile(file, kMostFileBytes).value_or(std::string("\x01unreadable"));
}

// Puts every file as `wanted` says, when each is as `expected`; else writes nothing.
HistoryOutcome apply(const fs::path& classFolder, const HistoryEntry& e, bool undo) {
    const ClassStep step(classFolder);
    if (!step.refusal.isEmpty()) return {false, step.refusal};
    for (const FileChange& f : e.files) {
        if (!insideClass(f.path)) return {false, tr("La storia della classe nomina un file fuori dalla classe: non cambio niente.")};
        if (bytesNow(classFolder, f.path) != (undo ? f.after : f.before))
            return {false, (undo ? tr("Non annullo «%1»: %2 è stato cambiato dopo, da un'altra finestra o da un altro programma. Non ho cambiato niente.")
                                 : tr("Non rifaccio «%1»: %2 è stato cambiato dopo, da un'altra finestra o da un altro programma. Non ho cambiato niente."))
                               .arg(e.description(), shownPath(pathOfBytes(f.path)))};
    }
    try {
        for (const FileChange& f : e.files) {
            const std::optional<std::string>& wanted = undo ? f.before : f.after;
            const fs::path file = classFolder / pathOfBytes(f.path);
            if (wanted) writeWholeBytes(file, *wanted);
            else fs::remove(file);
        }
        appendLines(classFolder / kHistoryFile, {QStringLiteral("%1\t%2").arg(undo ? QLatin1Char('U') : QLatin1Char('R')).arg(QString::fromStdString(e.id))});
    } catch (const std::exception& ex) {
        return {false, (undo ? tr("«%1» non si è potuto annullare tutto (%2).") : tr("«%1» non si è potuto rifare tutto (%2).")).arg(e.description(), failureReason(ex))};
    }
    return {true, (undo ? tr("Annullato: %1.") : tr("Rifatto: %1.")).arg(e.description())};
}

}  // namespace

QString HistoryEntry::description() const {
    const QString at = when.toString(QStringLiteral("dd/MM HH:mm"));
    const int n = int(children.size());
    switch (kind) {
    case ChangeKind::Targets: return n == 1 ? tr("Obiettivi di %1, %2").arg(children.value(0), at) : tr("Obiettivi di %1 bambini, %2").arg(n).arg(at);
    case ChangeKind::Name: return tr("Nome di %1, %2").arg(children.value(0), at);
    case ChangeKind::Picture: return tr("Figura di %1, %2").arg(children.value(0), at);
    case ChangeKind::Group: return tr("Gruppo «%1», %2").arg(children.value(0), at);
    }
    return at;
}

std::vector<HistoryEntry> readHistory(const fs::path& classFolder) {
    std::vector<HistoryEntry> entries;
    const std::optional<std::string> bytes = readSmallFile(classFolder / kHistoryFile, kMostHistoryBytes);
    if (!bytes) return entries;
    std::map<std::string, std::size_t> byId;
    for (const QString& raw : QString::fromLatin1(*bytes).split(QLatin1Char('\n'))) {
        const QStringList f = raw.trimmed().split(QLatin1Char('\t'));
        if (f.size() == 2 && (f[0] == QLatin1String("U") || f[0] == QLatin1String("R"))) {
            if (const auto it = byId.find(f[1].toStdString()); it != byId.end()) entries[it->second].undone = f[0] == QLatin1String("U");
            continue;
        }
        if (f.size() != 6 || f[0] != QLatin1String("C")) continue;  // a line cut short or of a later program
        HistoryEntry e;
        e.id = f[1].toStdString();
        e.when = QDateTime::fromString(f[2], Qt::ISODateWithMs);
        const int kind = f[3].toInt();
        if (kind < 0 || kind > int(ChangeKind::Group) || byId.count(e.id)) continue;
        e.kind = ChangeKind(kind);
        e.children = QString::fromUtf8(decoded(f[4])).split(QChar(0x1f), Qt::SkipEmptyParts);
        for (const QString& file : f[5].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = file.split(QLatin1Char(','));
            if (parts.size() != 3) continue;
            FileChange c{decoded(parts[0]), {}, {}};
            if (parts[1] != QLatin1String(kNone)) c.before = decoded(parts[1]);
            if (parts[2] != QLatin1String(kNone)) c.after = decoded(parts[2]);
            e.files.push_back(std::move(c));
        }
        byId[e.id] = entries.size();
        entries.push_back(std::move(e));
    }
    return entries;
}

HistoryCapture::HistoryCapture(fs::path classFolder, ChangeKind kind) : classFolder_(std::move(classFolder)), kind_(kind) {}

void HistoryCapture::watch(const std::string& path) {
    if (!insideClass(path)) return;
    if (std::any_of(files_.begin(), files_.end(), [&](const FileChange& f) { return f.path == path; })) return;
    files_.push_back({path, bytesNow(classFolder_, path), std::nullopt});
}

void HistoryCapture::watchChild(const std::string& childFolder) {
    watch(childFolder + "/Impostazionikvr/alunno.kvr");
    for (int page = 0; page < 5; ++page)
        for (int index = 0; index < 10; ++index) watch(childFolder + "/Impostazionikvr/impostazioni" + std::to_string(page) + std::to_string(index) + ".kvr");
}

QString HistoryCapture::record() {
    std::vector<FileChange> changed;
    for (FileChange& f : files_) {
        f.after = bytesNow(classFolder_, f.path);
        if (f.after != f.before) changed.push_back(f);
    }
    if (changed.empty()) return {};
    QStringList files;
    for (const FileChange& f : changed)
        files << QStringLiteral("%1,%2,%3").arg(encoded(f.path), f.before ? encoded(*f.before) : QLatin1String(kNone), f.after ? encoded(*f.after) : QLatin1String(kNone));
    const QDateTime now = QDateTime::currentDateTime();
    const QString id = now.toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QStringLiteral("-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString line = QStringLiteral("C\t%1\t%2\t%3\t%4\t%5")
                             .arg(id, now.toString(Qt::ISODateWithMs))
                             .arg(int(kind_))
                             .arg(encoded(children_.join(QChar(0x1f)).toStdString()), files.join(QLatin1Char(';')));
    try {
        appendLines(classFolder_ / kHistoryFile, {line});
    } catch (const std::exception& e) {
        return tr("La modifica è fatta, ma la storia della classe non si è potuta scrivere (%1): non si potrà annullare.").arg(failureReason(e));
    }
    return {};
}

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
