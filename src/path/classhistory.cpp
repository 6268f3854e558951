// The class's history file: entries written as one line each and read back with the undos and
// redos applied; what a change touched is read before and after it.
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

QString encodedOrNone(const std::optional<std::string>& bytes) { return bytes ? encoded(*bytes) : QLatin1String(kNone); }
std::optional<std::string> decodedOrNone(const QString& text) {
    if (text == QLatin1String(kNone)) return std::nullopt;
    return decoded(text);
}

QChar side(bool there) { return there ? QLatin1Char('t') : QLatin1Char('h'); }

}  // namespace

bool insideClass(const std::string& path) {
    const fs::path p = pathOfBytes(path);
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}

std::optional<std::string> historyBytesNow(const fs::path& root, const std::string& path) {
    std::error_code ec;
    const fs::path file = root / pathOfBytes(path);
    if (!fs::exists(file, ec)) return std::nullopt;
    return readSmallFile(file, kMostFileBytes).value_or(std::string("\x01unreadable"));
}

QString HistoryEntry::description() const {
    const QString at = when.toString(QStringLiteral("dd/MM HH:mm"));
    const int n = int(children.size());
    const QString one = children.value(0), other = shownPath(otherClass.filename());
    switch (kind) {
    case ChangeKind::Targets: return n == 1 ? tr("Obiettivi di %1, %2").arg(one, at) : tr("Obiettivi di %1 bambini, %2").arg(n).arg(at);
    case ChangeKind::Name: return tr("Nome di %1, %2").arg(one, at);
    case ChangeKind::Picture: return tr("Figura di %1, %2").arg(one, at);
    case ChangeKind::Group: return tr("Gruppo «%1», %2").arg(one, at);
    case ChangeKind::Aids: return tr("Aiuti di %1, %2").arg(one, at);
    case ChangeKind::Language: return tr("Lingua di %1, %2").arg(one, at);
    case ChangeKind::Week:
        return n == 1 ? tr("Nuova settimana di %1, %2").arg(one, at) : tr("Nuova settimana di %n bambini, %1", "", n).arg(at);
    case ChangeKind::Removal: return tr("Tolto dalla classe: %1, %2").arg(one, at);
    case ChangeKind::Restore: return tr("Rimesso nella classe: %1, %2").arg(one, at);
    case ChangeKind::Move:
        // Seen from the class the child left, or from the one the child joined.
        return !renames.empty() && renames.front().toThere ? tr("Spostato nella classe %1: %2, %3").arg(other, one, at)
                                                           : tr("Arrivato dalla classe %1: %2, %3").arg(other, one, at);
    case ChangeKind::SelfMoving: return tr("Percorso da solo di %1, %2").arg(one, at);
    case ChangeKind::Proposals:
        return n == 1 ? tr("Proposte accettate per %1, %2").arg(one, at) : tr("Proposte accettate per %n bambini, %1", "", n).arg(at);
    case ChangeKind::MovedOn: return tr("Esercizio nuovo da solo per %1, %2").arg(one, at);
    case ChangeKind::TargetsBack:
        return n == 1 ? tr("Obiettivi di prima per %1, %2").arg(one, at) : tr("Obiettivi di prima per %n bambini, %1", "", n).arg(at);
    }
    return at;
}

// "C id when kind children files": a change of files alone, as every program since the history
// began reads it; a change that moves files or folders adds "renames otherClass" (a line that
// older programs pass over).
QString historyLine(const HistoryEntry& e) {
    QStringList files, renames;
    for (const FileChange& f : e.files)
        files << QStringLiteral("%1,%2,%3").arg(encoded(f.path), encodedOrNone(f.before), encodedOrNone(f.after)) +
                     (f.there ? QStringLiteral(",t") : QString());
    for (const Rename& r : e.renames)
        renames << QStringLiteral("%1%2,%3,%4").arg(side(r.fromThere), side(r.toThere), encoded(r.from), encoded(r.to));
    QString line = QStringLiteral("C\t%1\t%2\t%3\t%4\t%5")
                       .arg(QString::fromStdString(e.id), e.when.toString(Qt::ISODateWithMs))
                       .arg(int(e.kind))
                       .arg(encoded(e.children.join(QChar(0x1f)).toStdString()), files.join(QLatin1Char(';')));
    if (!e.renames.empty() || !e.otherClass.empty())
        line += QStringLiteral("\t%1\t%2")
                    .arg(renames.join(QLatin1Char(';')), e.otherClass.empty() ? QLatin1String(kNone) : encoded(bytesOf(e.otherClass)));
    return line;
}

HistoryEntry mirrored(const HistoryEntry& e, const fs::path& thisClass) {
    HistoryEntry m = e;
    for (FileChange& f : m.files) f.there = !f.there;
    for (Rename& r : m.renames) r.fromThere = !r.fromThere, r.toThere = !r.toThere;
    m.otherClass = thisClass;
    return m;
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
        if ((f.size() != 6 && f.size() != 8) || f[0] != QLatin1String("C")) continue;  // a line cut short or of a later program
        HistoryEntry e;
        e.id = f[1].toStdString();
        e.when = QDateTime::fromString(f[2], Qt::ISODateWithMs);
        const int kind = f[3].toInt();
        if (kind < 0 || kind > kLastChangeKind || byId.count(e.id)) continue;
        e.kind = ChangeKind(kind);
        e.children = QString::fromUtf8(decoded(f[4])).split(QChar(0x1f), Qt::SkipEmptyParts);
        for (const QString& file : f[5].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = file.split(QLatin1Char(','));
            if (parts.size() != 3 && !(parts.size() == 4 && parts[3] == QLatin1String("t"))) continue;
            e.files.push_back({decoded(parts[0]), decodedOrNone(parts[1]), decodedOrNone(parts[2]), parts.size() == 4});
        }
        if (f.size() == 8) {
            for (const QString& rename : f[6].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QStringList parts = rename.split(QLatin1Char(','));
                if (parts.size() != 3 || parts[0].size() != 2) continue;
                e.renames.push_back(
                    {decoded(parts[1]), decoded(parts[2]), parts[0][0] == QLatin1Char('t'), parts[0][1] == QLatin1Char('t')});
            }
            if (f[7] != QLatin1String(kNone)) e.otherClass = pathOfBytes(decoded(f[7]));
        }
        byId[e.id] = entries.size();
        entries.push_back(std::move(e));
    }
    return entries;
}

HistoryCapture::HistoryCapture(fs::path classFolder, ChangeKind kind) : classFolder_(std::move(classFolder)), kind_(kind) {}

void HistoryCapture::watch(const std::string& path, bool there) {
    if (!insideClass(path) || (there && other_.empty())) return;
    if (std::any_of(files_.begin(), files_.end(), [&](const FileChange& f) { return f.path == path && f.there == there; })) return;
    files_.push_back({path, historyBytesNow(there ? other_ : classFolder_, path), std::nullopt, there});
}

void HistoryCapture::watchChild(const std::string& childFolder) {
    watch(childFolder + "/Impostazionikvr/alunno.kvr");
    for (int page = 0; page < 5; ++page)
        for (int index = 0; index < 10; ++index) watch(childFolder + "/Impostazionikvr/impostazioni" + std::to_string(page) + std::to_string(index) + ".kvr");
}

void HistoryCapture::renamed(const std::string& from, const std::string& to, bool fromThere, bool toThere) {
    if (insideClass(from) && insideClass(to)) renames_.push_back({from, to, fromThere, toThere});
}

QString HistoryCapture::record() {
    HistoryEntry e;
    for (FileChange& f : files_) {
        f.after = historyBytesNow(f.there ? other_ : classFolder_, f.path);
        if (f.after != f.before) e.files.push_back(f);
    }
    if (e.files.empty() && renames_.empty()) return {};
    e.when = QDateTime::currentDateTime();
    e.id = (e.when.toString(QStringLiteral("yyyyMMddHHmmsszzz")) +
            QStringLiteral("-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
               .toStdString();
    e.kind = kind_;
    e.children = children_;
    e.renames = renames_;
    e.otherClass = other_;
    try {
        appendLines(classFolder_ / kHistoryFile, {historyLine(e)});
    } catch (const std::exception& ex) {
        return tr("La modifica è fatta, ma la storia della classe non si è potuta scrivere (%1): non si potrà annullare.")
            .arg(failureReason(ex));
    }
    if (!other_.empty()) try {
            appendLines(other_ / kHistoryFile, {historyLine(mirrored(e, classFolder_))});
        } catch (const std::exception& ex) {
            return tr("La modifica è fatta, ma la storia della classe %1 non si è potuta scrivere (%2).")
                .arg(shownPath(other_.filename()), failureReason(ex));
        }
    return {};
}

std::optional<fs::path> classOfChild(const fs::path& childFolder) {
    std::error_code ec;
    if (!fs::is_regular_file(childFolder / kPictureFile, ec)) return std::nullopt;
    const fs::path parent = childFolder.parent_path();
    if (parent.empty() || parent == childFolder || !isClassFolder(parent)) return std::nullopt;
    return parent;
}

std::optional<HistoryCapture> captureForChild(const fs::path& childFolder, ChangeKind kind, const QString& name) {
    const std::optional<fs::path> inClass = classOfChild(childFolder);
    if (!inClass) return std::nullopt;
    std::optional<HistoryCapture> capture(std::in_place, *inClass, kind);
    capture->addChild(name.isEmpty() ? shownPath(childFolder.filename()) : name);
    return capture;
}

std::string childPath(const fs::path& childFolder, const std::string& file) { return bytesOf(childFolder.filename()) + "/" + file; }

}  // namespace contalino::classroom
