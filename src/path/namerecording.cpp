#include "path/namerecording.h"

#include "core/aids.h"
#include "core/speech.h"
#include "core/voicetext.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/programrun.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace contalino {

namespace fs = std::filesystem;

int recordNames(const std::vector<std::pair<fs::path, QString>>& children) {
    const QString festival = findProgram(QStringLiteral("festival"));
    QTemporaryDir work;
    if (children.empty() || festival.isEmpty() || !work.isValid()) return 0;
    std::vector<std::pair<QString, QString>> said;
    for (std::size_t i = 0; i < children.size(); ++i) said.emplace_back(children[i].second, work.filePath(QStringLiteral("%1.wav").arg(i)));
    QFile f(work.filePath(QStringLiteral("nomi.scm")));
    if (!f.open(QIODevice::WriteOnly) || f.write(voice::festivalScript(said)) < 0) return 0;
    f.close();
    if (!runToEnd(festival, {QStringLiteral("-b"), f.fileName()}, 120000)) return 0;
    int written = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        QFile wav(work.filePath(QStringLiteral("%1.wav").arg(i)));
        if (wav.size() < 1000 || !wav.open(QIODevice::ReadOnly)) continue;
        try {
            writeWholeBytes(children[i].first / kNameRecording, wav.readAll().toStdString());
            ++written;
        } catch (const std::exception&) {
        }
    }
    return written;
}

int recordClassNames(const fs::path& folder) {
    // A class, or a child of one (its folder names the child's picture), or a disk on its own: the
    // folder around a disk is not taken for a class because other disks lie beside it.
    std::error_code ec;
    const bool classChild = fs::is_regular_file(folder / classroom::kPictureFile, ec);
    // Given a child's folder, the parent is used, so classmates without a recording are covered
    // too.
    const fs::path classFolder = classroom::isClassFolder(folder) ? folder : classChild ? folder.parent_path() : fs::path();
    std::vector<std::pair<fs::path, QString>> missing;
    if (classFolder.empty()) {
        // A child's own disk: the child's name alone.
        if (!holdsStudentFile(folder) || fs::exists(folder / kNameRecording) || !readAids(Drive::at(folder)).voice) return 0;
        return recordNames({{folder, disk::readStudent(Drive::at(folder)).name}});
    }
    bool someoneListens = false;
    for (const classroom::Child& c : classroom::readClass(classFolder)) {
        someoneListens = someoneListens || c.spokenTexts;
        if (c.problem.isEmpty() && c.nameRecording.empty()) missing.emplace_back(c.folder, c.name);
    }
    // One listening child is enough to record everyone missing, so this is decided only after the
    // whole class has been seen.
    return someoneListens ? recordNames(missing) : 0;
}

}  // namespace contalino
