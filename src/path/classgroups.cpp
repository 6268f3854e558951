// The class's groups file read and written whole, one change at a time.
#include "path/classgroups.h"
#include "platform/texts.h"

#include "path/classfolder.h"
#include "path/classhistory.h"
#include "platform/drive.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QStringList>

#include <algorithm>

namespace contalino::classroom {

namespace {

constexpr std::size_t kMostGroupsBytes = 1024 * 1024;

// A name on one line of the file: no tabs or line ends, blanks made one.
QString plainName(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (!c.isPrint()) c = QLatin1Char(' ');
    return out.simplified();
}

}  // namespace

std::vector<Group> readGroups(const std::filesystem::path& classFolder) {
    std::vector<Group> groups;
    const std::optional<std::string> bytes = readSmallFile(classFolder / kGroupsFile, kMostGroupsBytes);
    if (!bytes) return groups;
    for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString& f : fields) f = f.trimmed();
        if (fields.isEmpty() || fields.front().isEmpty()) continue;
        Group g{plainName(fields.takeFirst()), {}};
        for (const QString& f : fields)
            if (!f.isEmpty() && !f.contains(QLatin1Char('/')) && !f.contains(QLatin1Char('\\')) && f != QLatin1String("..")) g.folders.push_back(f.toStdString());
        if (std::none_of(groups.begin(), groups.end(), [&](const Group& o) { return o.name == g.name; })) groups.push_back(std::move(g));
    }
    return groups;
}

QString setGroup(const std::filesystem::path& classFolder, const QString& name, const std::vector<std::string>& folders) {
    const QString plain = plainName(name);
    if (plain.isEmpty()) return tr("Scrivi il nome del gruppo.");
    const ClassStep step(classFolder);
    if (!step.refusal.isEmpty()) return step.refusal;
    // Only names the file can hold as they are: a folder copied in with a tab or bytes that are
    // not UTF-8 in its name stays out.
    std::vector<std::string> kept;
    for (const std::string& f : folders)
        if (!f.empty() && f.find_first_of("\t\r\n") == std::string::npos && QString::fromUtf8(f).toStdString() == f) kept.push_back(f);
    if (!folders.empty() && kept.empty()) return tr("Le cartelle di questi bambini hanno nomi che il file dei gruppi non può tenere.");
    std::vector<Group> groups = readGroups(classFolder);
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.name == plain; });
    if (kept.empty()) {
        if (it != groups.end()) groups.erase(it);
    } else if (it != groups.end()) {
        it->folders = kept;
    } else {
        groups.push_back({plain, kept});
    }
    std::string bytes;
    for (const Group& g : groups) {
        bytes += g.name.toStdString();
        for (const std::string& f : g.folders) bytes += '\t' + f;
        bytes += "\r\n";
    }
    HistoryCapture history(classFolder, ChangeKind::Group);
    history.watch(kGroupsFile);
    history.addChild(plain);
    try {
        writeWholeBytes(classFolder / kGroupsFile, bytes);
    } catch (const std::exception& e) {
        return tr("I gruppi della classe non si sono potuti scrivere (%1).").arg(failureReason(e));
    }
    return history.record();
}

}  // namespace contalino::classroom
