#include "path/classfolder.h"

#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/textfile.h"

#include <QCollator>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <fstream>
#include <set>

namespace contalino::classroom {

namespace fs = std::filesystem;

bool isClassFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || holdsStudentFile(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code e2;
        if (entry.is_directory(e2) && holdsStudentFile(entry.path())) return true;
    }
    return false;
}

std::optional<fs::path> configuredClass() {
    const QByteArray disk = qgetenv("CONTALINO_DISK");
    if (!disk.isEmpty() && isClassFolder(disk.toStdString())) return fs::path(disk.toStdString());
    // The user's settings, then the system's (/etc/xdg/Contalino/Contalino.conf or
    // /etc/xdg/Contalino.conf), as QSettings falls back.
    const QString configured = QSettings(QStringLiteral("Contalino"), QStringLiteral("Contalino")).value(QStringLiteral("classe/cartella")).toString();
    if (configured.isEmpty()) return std::nullopt;
    const fs::path folder = configured.toStdString();
    if (isClassFolder(folder)) return folder;
    return std::nullopt;
}

int readPicture(const fs::path& childFolder) {
    std::ifstream in(childFolder / kPictureFile);
    int n = 0;
    if (!(in >> n) || n < 1 || n > kPictureCount) return 0;
    return n;
}

void writePicture(const fs::path& childFolder, int picture) {
    writeWholeFile(childFolder / kPictureFile, {QString::number(std::clamp(picture, 1, kPictureCount))});
}

std::vector<Child> readClass(const fs::path& classFolder) {
    std::vector<Child> good, broken;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(classFolder, ec)) {
        std::error_code e2;
        if (!entry.is_directory(e2) || !holdsStudentFile(entry.path())) continue;
        Child c;
        c.folder = entry.path();
        try {
            const disk::Student s = disk::readStudent(Drive::at(c.folder));
            c.name = s.name;
            if (s.signature != QLatin1String(disk::kSignature)) c.problem = QStringLiteral("il file dell'alunno non porta la firma di Contalino");
            else if (s.name.trimmed().isEmpty()) c.problem = QStringLiteral("il file dell'alunno non ha un nome");
        } catch (const std::exception&) {
            c.problem = QStringLiteral("il file dell'alunno non si può leggere");
        }
        if (c.name.trimmed().isEmpty()) c.name = QString::fromStdString(c.folder.filename().string());
        c.picture = readPicture(c.folder);
        (c.problem.isEmpty() ? good : broken).push_back(std::move(c));
    }
    // As a teacher's register orders them: letters in Italian order, "Bimbo2" before "Bimbo10".
    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto byName = [&collator](const Child& a, const Child& b) {
        const int order = collator.compare(a.name, b.name);
        return order != 0 ? order < 0 : a.folder < b.folder;
    };
    std::sort(good.begin(), good.end(), byName);
    std::sort(broken.begin(), broken.end(), byName);
    good.insert(good.end(), std::make_move_iterator(broken.begin()), std::make_move_iterator(broken.end()));
    return good;
}

QString folderNameFor(const QString& childName) {
    QString out;
    for (const QChar c : childName.normalized(QString::NormalizationForm_D)) {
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

Added addChildren(const fs::path& classFolder, const QStringList& names) {
    Added result;
    std::vector<Child> children = readClass(classFolder);
    std::set<int> taken;
    for (const Child& c : children) taken.insert(c.picture);
    auto known = [&](const QString& name) {
        return std::any_of(children.begin(), children.end(), [&](const Child& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        if (name.isEmpty()) continue;
        if (const QString problem = disk::nameProblem(name); !problem.isEmpty()) {
            result.skipped << QStringLiteral("%1: %2").arg(name, problem);
            continue;
        }
        if (known(name)) {
            result.skipped << QStringLiteral("%1: è già nella classe").arg(name);
            continue;
        }
        // A free folder: "Anna Rossi", "Anna Rossi 2", ...
        const QString base = folderNameFor(name);
        fs::path folder = classFolder / base.toStdString();
        std::error_code ec;
        for (int n = 2; fs::exists(folder, ec); ++n) folder = classFolder / QStringLiteral("%1 %2").arg(base).arg(n).toStdString();
        try {
            fs::create_directories(folder);
            disk::writeStudent(Drive::at(folder), name);
            int picture = 1;
            while (taken.count(picture) && picture < kPictureCount) ++picture;
            if (taken.size() >= std::size_t(kPictureCount)) picture = int(children.size() % kPictureCount) + 1;
            writePicture(folder, picture);
            taken.insert(picture);
            children.push_back({folder, name, picture, {}});
            result.added << name;
        } catch (const std::exception&) {
            result.skipped << QStringLiteral("%1: non sono riuscito a creare la sua cartella").arg(name);
        }
    }
    return result;
}

}  // namespace contalino::classroom
