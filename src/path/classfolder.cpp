#include "path/classfolder.h"
#include "platform/texts.h"
#include "platform/filecalls.h"
#include "platform/paths.h"
#include "platform/collation.h"
#include "platform/settings.h"

#include "core/aids.h"
#include "core/speech.h"
#include "path/childlock.h"
#include "path/namerecording.h"
#include "path/classchanges.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/textfile.h"

#include <QLocale>

#include <algorithm>
#include <set>


namespace contalino::classroom {

namespace fs = std::filesystem;

// One direct subfolder with a student file is enough. A child's own folder is refused first, and
// an empty folder is not a class either, which is why moveChild tests for emptiness separately.
bool isClassFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || holdsStudentFile(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code e2;
        if (entry.is_directory(e2) && holdsStudentFile(entry.path())) return true;
    }
    return false;
}

std::optional<fs::path> makeClass(const fs::path& school, const QString& name, QString* why) {
    auto refuse = [&](const QString& text) -> std::optional<fs::path> {
        if (why) *why = text;
        return std::nullopt;
    };
    const QString shown = name.simplified();
    if (shown.isEmpty()) return refuse(tr("Scrivi il nome della classe (per esempio 1A)."));
    std::error_code ec;
    if (!fs::is_directory(school, ec)) return refuse(tr("La cartella %1 non c'è.").arg(shownPath(school)));
    if (holdsStudentFile(school)) return refuse(tr("%1 è la cartella di un bambino, non quella delle classi della scuola.").arg(shownPath(school)));
    if (isClassFolder(school)) return refuse(tr("%1 è già una classe: scegli la cartella che contiene le classi.").arg(shownPath(school)));
    const fs::path folder = school / pathOf(folderNameFor(shown));
    if (fs::exists(fs::symlink_status(folder, ec))) return refuse(tr("In %1 c'è già «%2».").arg(shownPath(school), shownPath(folder.filename())));
    if (!sys::makeFolder(folder, ec))
        return refuse(tr("Non riesco a creare la classe in %1 (%2).").arg(shownPath(school), systemReason(ec.value())));
    return folder;
}

// Sorted by path, not by the Italian order childOrder gives to children.
std::vector<fs::path> classesIn(const fs::path& folder) {
    std::vector<fs::path> classes;
    for (const FolderEntry& e : listFolder(folder).entries)
        if (e.kind == FolderEntry::Kind::Folder && !e.name.starts_with('.') && isClassFolder(folder / pathOfBytes(e.name))) classes.push_back(folder / pathOfBytes(e.name));
    std::sort(classes.begin(), classes.end());
    return classes;
}

std::optional<fs::path> configuredClass() {
    if (const fs::path disk = pathFromEnvironment("CONTALINO_DISK"); !disk.empty() && isClassFolder(disk)) return disk;
    // The user's settings, then the system's (/etc/xdg/Contalino/Contalino.conf or
    // /etc/xdg/Contalino.conf), as QSettings falls back.
    const QString configured = openSettings(QStringLiteral("Contalino"))->value(QStringLiteral("classe/cartella")).toString();
    if (configured.isEmpty()) return std::nullopt;
    const fs::path folder = pathOf(configured);
    if (isClassFolder(folder)) return folder;
    return std::nullopt;
}

int readPicture(const fs::path& childFolder) {
    const std::optional<std::string> bytes = readSmallFile(childFolder / kPictureFile, 64);
    if (!bytes) return 0;
    bool ok = false;
    const std::string_view text = withoutByteOrderMark(*bytes);
    const int n = QByteArray(text.data(), qsizetype(text.size())).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kPictureCount ? n : 0;
}

void writePicture(const fs::path& childFolder, int picture) {
    writeWholeFile(childFolder / kPictureFile, {QString::number(std::clamp(picture, 1, kPictureCount))});
}

QString pictureAsset(int picture) { return QStringLiteral("\\gif\\contrassegni\\%1.gif").arg(picture); }

QString pictureName(int picture) {
    return picture >= 1 && picture <= kPictureCount ? tr(kChildPictures[std::size_t(picture - 1)].name) : QString();
}

// The result is always within 1..kPictureCount: `wanted` if free, else the lowest free one. With 1
// and 2 taken and 2 wanted it gives 3. When every picture is taken the result is itself a taken
// one, which addChildren detects by looking it up in `taken` again.
int freePicture(const std::set<int>& taken, int wanted) {
    if (wanted >= 1 && wanted <= kPictureCount && !taken.count(wanted)) return wanted;
    for (int p = 1; p <= kPictureCount; ++p)
        if (!taken.count(p)) return p;
    return wanted >= 1 && wanted <= kPictureCount ? wanted : 1;
}

ClassListing listClass(const fs::path& classFolder) {
    ClassListing out;
    const FolderListing listing = listFolder(classFolder);
    if (!listing.readable) {
        out.problem = tr("La cartella della classe %1 non si raggiunge (%2).").arg(shownPath(classFolder), systemReason(listing.error));
        return out;
    }
    out.reachable = true;
    out.onFat = onFatFileSystem(classFolder);
    // Each child once: a link to a folder listed already (or linked already) is the same child.
    std::set<unsigned long long> plain, linked;
    for (const FolderEntry& e : listing.entries)
        if (e.kind == FolderEntry::Kind::Folder && !e.viaLink) plain.insert(e.inode);
    for (const FolderEntry& e : listing.entries) {
        if (e.kind != FolderEntry::Kind::Folder || e.name.starts_with('.') || e.name == kRemovedFolder) continue;
        if (e.viaLink && (plain.count(e.inode) || !linked.insert(e.inode).second)) continue;
        out.folders.push_back(classFolder / pathOfBytes(e.name));
    }
    return out;
}

Child readChild(const fs::path& folder, const Drive& listed) {
    Child c;
    c.folder = folder;
    try {
        bool there = false;
        listed.kindOf(disk::studentPath(), there);
        if (!listed.fileExists(disk::studentPath())) {
            // A settings folder that is there but cannot be listed: a right refused, most likely.
            bool settingsThere = false;
            const bool settingsFolder = !there && listed.kindOf(QStringLiteral("Impostazionikvr"), settingsThere) == FolderEntry::Kind::Folder &&
                                        settingsThere && !listed.listingOf(QStringLiteral("a:\\Impostazionikvr"));
            if (QString refused = settingsFolder ? readingRefused(folder) : QString(); !refused.isEmpty()) {
                c.problem = std::move(refused);  // the settings folder cannot be read
                c.refused = true;
                c.name = shownPath(folder.filename());
                return c;
            }
            const FolderListing* settings = listed.listingOf(QStringLiteral("a:\\Impostazionikvr"));
            const FolderEntry* file = settings ? settings->find("alunno.kvr") : nullptr;
            c.problem = file && file->linkError ? tr("il file dell'alunno è un collegamento che non porta a niente")
                        : there                 ? tr("il file dell'alunno non si può leggere")
                                                : tr("manca il file dell'alunno");
        } else {
            const disk::Student s = disk::readStudent(listed);
            c.name = s.name;
            c.nameUnreadable = s.nameUnreadable;
            if (s.signature != QLatin1String(disk::kSignature)) c.problem = tr("il file dell'alunno non porta la firma di Contalino");
            else if (s.name.trimmed().isEmpty()) c.problem = tr("il file dell'alunno non ha un nome");
        }
        bool pictureThere = false;
        if (listed.kindOf(QString::fromLatin1(kPictureFile), pictureThere) == FolderEntry::Kind::File && pictureThere)
            c.picture = readPicture(folder);
        if (!there && !pictureThere) {
            // Neither the student file nor the picture: a child's folder whose student file is
            // lost still holds its settings folder; one that holds none of these is no child's.
            bool settingsThere = false;
            listed.kindOf(QStringLiteral("Impostazionikvr"), settingsThere);
            if (!settingsThere) {
                c.childsFolder = false;
                c.problem = tr("non è la cartella di un bambino");
                return c;
            }
        }
        // The aids and the recorded name, read only when the listing shows them (most have none).
        bool aidsThere = false, nameThere = false;
        if (listed.kindOf(QString::fromLatin1(kAidsFile), aidsThere) == FolderEntry::Kind::File && aidsThere) {
            c.aids = readAids(listed);
            c.spokenTexts = c.aids.voice;
        }
        if (listed.kindOf(QString::fromLatin1(kNameRecording), nameThere) == FolderEntry::Kind::File && nameThere)
            c.nameRecording = listed.resolve(QStringLiteral("a:\\") + QLatin1String(kNameRecording));
        // Where the lock goes, something no PC can take: the child could never start.
        bool lockThere = false;
        if (c.problem.isEmpty() && listed.kindOf(QString::fromLatin1(ChildLock::kFileName), lockThere) != FolderEntry::Kind::File && lockThere)
            c.problem = tr("al posto del file %1 c'è una cartella o un file speciale: cancellalo perché il bambino possa lavorare")
                            .arg(QString::fromLatin1(ChildLock::kFileName));
    } catch (const DriveNotReady&) {
        c.problem = readingRefused(folder);
        c.refused = !c.problem.isEmpty();
        if (!c.refused) c.problem = tr("la cartella %1 non si può leggere (%2)").arg(shownPath(folder), systemReason(listFolder(folder).error));
    } catch (const std::exception&) {
        c.problem = tr("il file dell'alunno non si può leggere");
    }
    if (c.name.trimmed().isEmpty()) c.name = shownPath(folder.filename());
    return c;
}

std::function<bool(const Child&, const Child&)> childOrder() {
    // As a teacher's register orders them: letters in Italian order, "Bimbo2" before "Bimbo10";
    // folders that cannot be used after the others.
    return [compare = registerOrder()](const Child& a, const Child& b) {
        if (a.problem.isEmpty() != b.problem.isEmpty()) return a.problem.isEmpty();
        const int order = compare(a.name, b.name);
        return order != 0 ? order < 0 : a.folder < b.folder;
    };
}

std::vector<Child> readClass(const fs::path& classFolder, QString* problem) {
    const ClassListing listing = listClass(classFolder);
    if (problem) *problem = listing.problem;
    std::vector<Child> children;
    for (const fs::path& folder : listing.folders)
        if (Child c = readChild(folder, Drive::listed(folder, listing.onFat)); c.childsFolder) children.push_back(std::move(c));
    std::stable_sort(children.begin(), children.end(), childOrder());
    return children;
}

QString folderNameFor(const QString& childName) {
    QString out;
    // Letters beyond the code page by their Latin spelling first ("Łucja" -> "Lucja").
    for (const QChar c : cp1252Transliteration(childName).normalized(QString::NormalizationForm_D)) {
        if (c.isMark()) continue;  // "Nicolò" -> "Nicolo": every file server takes it
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_'))
            out += c;
        else if (c.isSpace() || c == QLatin1Char('\''))
            out += QLatin1Char(' ');
    }
    out = out.simplified().left(40).trimmed();
    // Names a Windows file server keeps for devices.
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
    const QString upper = out.toUpper();
    if (reserved.contains(upper) || ((upper.startsWith(QStringLiteral("COM")) || upper.startsWith(QStringLiteral("LPT"))) && upper.size() == 4 && upper[3].isDigit()))
        out = QStringLiteral("alunno ") + out;
    if (out.isEmpty()) out = QStringLiteral("alunno");
    return out;
}

ClassStep::ClassStep(const fs::path& classFolder) : step_(std::make_unique<ExclusiveStep>(classFolder)) {
    if (step_->state() == ExclusiveStep::State::Busy)
        refusal = tr("Un'altra modifica della classe %1 è in corso: riprova tra poco.").arg(shownPath(classFolder));
}

ClassStep::~ClassStep() = default;

Added addChildren(const fs::path& classFolder, const QStringList& names) {
    Added result;
    const ClassStep step(classFolder);  // the pictures checked and given as one step
    if (!step.refusal.isEmpty()) {
        for (const QString& raw : names)
            if (!raw.trimmed().isEmpty()) result.skipped << QStringLiteral("%1: %2").arg(disk::quotedName(raw.trimmed()), step.refusal);
        return result;
    }
    // A class folder that cannot be reached (a share unmounted) is never made anew: the children
    // would go to wherever the name leads now, a local disk perhaps.
    QString problem;
    std::vector<Child> children = readClass(classFolder, &problem);
    if (!problem.isEmpty()) {
        for (const QString& raw : names)
            if (!raw.trimmed().isEmpty()) result.skipped << QStringLiteral("%1: %2").arg(disk::quotedName(raw.trimmed()), problem);
        return result;
    }
    std::set<int> taken;
    for (const Child& c : children) taken.insert(c.picture);
    auto known = [&](const QString& name) {
        return std::any_of(children.begin(), children.end(), [&](const Child& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        if (name.isEmpty()) continue;
        if (const QString problem = disk::nameProblem(name); !problem.isEmpty()) {
            result.skipped << QStringLiteral("%1: %2").arg(disk::quotedName(name), problem);
            continue;
        }
        if (known(name)) {
            result.skipped << tr("%1: è già nella classe").arg(name);
            continue;
        }
        // A free folder: "Anna Rossi", "Anna Rossi 2", ...
        const QString base = folderNameFor(name);
        fs::path folder = classFolder / pathOf(base);
        std::error_code ec;
        for (int n = 2; fs::exists(folder, ec); ++n) folder = classFolder / pathOf(QStringLiteral("%1 %2").arg(base).arg(n));
        bool made = false;
        try {
            if (!sys::makeFolder(folder, ec)) throw fs::filesystem_error("make folder", folder, ec ? ec : std::make_error_code(std::errc::file_exists));
            made = true;
            disk::writeStudent(Drive::at(folder), name);
            // Every picture taken: they go round again, so neighbours still differ.
            int picture = freePicture(taken);
            if (taken.count(picture)) {
                picture = int(children.size() % kPictureCount) + 1;
                const auto other = std::find_if(children.begin(), children.end(), [&](const Child& c) { return c.picture == picture; });
                result.shared << tr("%1 ha la stessa figura di %2 (%3)")
                                     .arg(name, other != children.end() ? other->name : tr("un altro bambino"), pictureName(picture));
            }
            writePicture(folder, picture);
            taken.insert(picture);
            children.push_back({folder, name, picture, {}});
            result.added << name;
        } catch (const std::exception& e) {
            // Nothing half-made stays behind (a folder with no student file would be nobody's,
            // yet hold the name): the folder made just now is taken away whole.
            std::error_code gone;
            if (made) fs::remove_all(folder, gone);
            result.skipped << tr("%1: non sono riuscito a creare la sua cartella %2 (%3)").arg(name, shownPath(folder), failureReason(e));
        }
    }
    // In a class where some child listens to the spoken texts, the new names are recorded too.
    if (!result.added.isEmpty()) recordClassNames(classFolder);
    return result;
}

}  // namespace contalino::classroom
