#include "path/studentdisk.h"
#include "platform/texts.h"
#include "platform/filecalls.h"

#include "core/numbertext.h"
#include "platform/textfile.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdio>

namespace contalino::disk {

QString studentPath() { return QStringLiteral("a:\\Impostazionikvr\\alunno.kvr"); }
QString fileKey(int pageDigit, int index) { return QStringLiteral("%1%2.kvr").arg(pageDigit).arg(index); }
QString settingsPath(const QString& key) { return QStringLiteral("a:\\Impostazionikvr\\impostazioni") + key; }
QString resultPath(const QString& key) { return QStringLiteral("a:\\eseguito") + key; }

// A student or settings file holds a few short fields (kMaxSmallFileBytes): a larger one is no
// file of ours, and reading it whole (a gigabyte of blanks) would only keep the child waiting.

namespace {
QString nameFilePath() { return QStringLiteral("a:\\") + QLatin1String(kNameFile); }

// The name as written that a disk keeps, when it is whole UTF-8 text of one good name.
std::optional<QString> writtenName(const Drive& drive) {
    if (!drive.fileExists(nameFilePath())) return std::nullopt;
    const std::optional<std::string> bytes = readSmallFile(drive.resolve(nameFilePath()), 4096);
    if (!bytes) return std::nullopt;
    const std::string_view text = withoutByteOrderMark(*bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString name = utf8.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (utf8.hasError()) return std::nullopt;
    while (name.endsWith(QLatin1Char('\n')) || name.endsWith(QLatin1Char('\r'))) name.chop(1);
    name = name.trimmed();
    if (!nameProblem(name).isEmpty()) return std::nullopt;
    return name;
}
}  // namespace

Student readStudent(const Drive& drive) {
    TextFileReader in(drive.resolve(studentPath()), kMaxSmallFileBytes);
    Student s;
    s.signature = in.readText();
    s.name = s.fileName = in.readText();
    // The name as written belongs to this student file only while the file still holds what it
    // made of it: an older tool that renamed the child wrote the student file alone.
    if (const std::optional<QString> written = writtenName(drive); written && fileNameFor(*written) == s.fileName.trimmed())
        s.name = *written;
    else if (!isReadableName(s.fileName)) {
        s.nameUnreadable = true;
        std::filesystem::path folder = drive.resolve(QStringLiteral("a:\\"));
        if (!folder.has_filename()) folder = folder.parent_path();
        s.name = shownPath(folder.filename());
    }
    return s;
}

bool isReadableName(const QString& name) {
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint() && c != QChar::ReplacementCharacter; });
}

QString nameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return tr("il nome non può essere vuoto");
    if (name.size() > kMaxNameLength) return tr("il nome può avere al massimo %1 caratteri").arg(kMaxNameLength);
    if (name.contains(QLatin1Char('"')) || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return tr("il nome non può contenere virgolette né andare a capo");
    if (!isReadableName(name)) return tr("il nome contiene caratteri che non sono lettere");
    return {};
}

QString quotedName(const QString& name) {
    QString line = name.left(kMaxNameLength + 1);
    for (QChar& c : line)
        if (!c.isPrint()) c = QLatin1Char(' ');
    line = line.simplified();
    if (line.size() > kMaxNameLength || name.size() > kMaxNameLength + 1) line = line.left(kMaxNameLength).trimmed() + QChar(0x2026);
    return line;
}

QString fileNameFor(const QString& name) {
    QString file = cp1252Transliteration(name).simplified();
    // A name of letters no Latin spelling knows (Chinese characters): a word older programs
    // can say rather than nothing.
    if (file.isEmpty()) file = QStringLiteral("Alunno");
    return file.left(kMaxFileNameLength).trimmed();
}

namespace {
void makeParentFolders(const std::filesystem::path& file) {
    std::error_code ec;
    sys::makeFolders(file.parent_path(), ec);
    if (ec) throw std::filesystem::filesystem_error("cannot make the folder", file.parent_path(), ec);
}
}  // namespace

void writeStudent(const Drive& drive, const QString& name) {
    if (const QString problem = nameProblem(name); !problem.isEmpty())
        throw FileError(FileError::Kind::WriteFailed, problem.toStdString());
    const std::filesystem::path path = drive.resolve(studentPath());
    makeParentFolders(path);
    // The name as written first: should the student file then fail, the two no longer belong
    // together and the student file's name (the old one) is what is read. A name the student
    // file holds whole needs no file beside it (a disk of plain names stays as older tools made
    // it), and one kept from before goes, so that it never stands for the new name.
    const QString written = name.trimmed(), inFile = fileNameFor(written);
    const std::filesystem::path nameFile = drive.resolve(nameFilePath());
    if (inFile != written) {
        writeWholeBytes(nameFile, written.toUtf8().toStdString() + "\r\n");
    } else {
        std::error_code ec;
        std::filesystem::remove(nameFile, ec);
        if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot remove " + ec.message(), ec.value());
    }
    writeWholeFile(path, {QStringLiteral("\"%1\",\"%2\"").arg(QLatin1String(kSignature), inFile)});
}

QStringList settingsLines(const Settings& s) {
    const QString time = s.timeLimitActive ? QString::number(s.timeLimitSeconds) : QStringLiteral("\"%1\"").arg(QLatin1String(kNoTimeLimit));
    return {time, QString::number(s.requiredCount), QString::number(s.passPercentage)};
}

void writeSettings(const Drive& drive, const QString& key, const Settings& s) {
    const std::filesystem::path path = drive.resolve(settingsPath(key));
    makeParentFolders(path);
    writeWholeFile(path, settingsLines(s));
}

void removeSettings(const Drive& drive, const QString& key) {
    const std::filesystem::path path = drive.resolve(settingsPath(key));
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) throw FileError(FileError::Kind::WriteFailed, ec.message(), ec.value());
}

void parseTimeLimit(const QString& field, Settings& s) {
    if (field == QLatin1String(kNoTimeLimit)) {
        s.timeLimitActive = false;
    } else {
        s.timeLimitActive = true;
        s.timeLimitSeconds = toInt16(leadingNumber(field));
        // No number, or none above zero, is no time limit a child could keep.
        if (s.timeLimitSeconds < 1) throw FileError(FileError::Kind::NotANumber, "the time limit is not a positive number of seconds");
    }
}

Settings readSettings(const Drive& drive, const QString& key, bool withPassPercentage) {
    TextFileReader in(drive.resolve(settingsPath(key)), kMaxSmallFileBytes);
    return readSettings(in, withPassPercentage);
}

Settings parseSettings(std::string bytes, bool withPassPercentage) {
    TextFileReader in(std::move(bytes));
    return readSettings(in, withPassPercentage);
}

Settings readSettings(TextFileReader& in, bool withPassPercentage) {
    Settings s;
    parseTimeLimit(in.readText(), s);
    s.requiredCount = in.readNumber();
    if (withPassPercentage) s.passPercentage = in.readNumber();
    return s;
}

namespace {
// Reads a result file record by record; `record(r, dateBytes)` gets each one in turn.
template <typename OnRecord>
void readRecords(const Drive& drive, const QString& key, OnRecord record) {
    // Over two million records is no child's result file: a disk problem, not a long wait.
    TextFileReader in(drive.resolve(resultPath(key)), kMaxResultFileBytes);
    std::string date;
    while (!in.atEnd()) {
        Result r;
        r.correct = in.readNumber();
        r.errors = in.readNumber();
        r.seconds = in.readNumber();
        in.readLineBytes(date);
        record(r, date);
    }
}
}  // namespace

std::optional<Result> readLastResult(const Drive& drive, const QString& key) {
    std::optional<Result> last;
    std::string lastDate;  // decoded once, for the last record only
    readRecords(drive, key, [&](const Result& r, std::string& date) {
        last = r;
        lastDate.swap(date);
    });
    if (last) last->date = fromCp1252(lastDate);
    return last;
}

RecentResults readRecentResults(const Drive& drive, const QString& key, std::size_t keep) {
    RecentResults out;
    if (keep == 0) {
        readRecords(drive, key, [&](const Result&, std::string&) { ++out.count; });
        return out;
    }
    // A ring of the last `keep` records; dates stay bytes until the end.
    std::vector<std::pair<Result, std::string>> ring(keep);
    readRecords(drive, key, [&](const Result& r, std::string& date) {
        auto& slot = ring[out.count % keep];
        slot.first = r;
        slot.second.swap(date);
        ++out.count;
    });
    const std::size_t n = std::min(out.count, keep);
    out.last.reserve(n);
    for (std::size_t i = out.count - n; i < out.count; ++i) {
        auto& [r, date] = ring[i % keep];
        r.date = fromCp1252(date).trimmed();
        out.last.push_back(std::move(r));
    }
    return out;
}

QString numberForm(std::int16_t n) { return signText(n) + QLatin1Char(' '); }

std::vector<Change> parseChanges(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    std::vector<Change> changes;
    for (const QString& line : QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).split(QLatin1Char('\n'))) {
        const QStringList parts = line.trimmed().split(QLatin1Char(' '));
        if (line.trimmed().isEmpty()) continue;
        bool ok = false;
        const unsigned long long number = parts.value(0).toULongLong(&ok);
        // Numbered upwards, one key each: anything else is not a marker of this kind.
        if (!ok || parts.size() != 2 || parts[1].isEmpty() || (!changes.empty() && number <= changes.back().number)) return {};
        changes.push_back({number, parts[1]});
    }
    return changes;
}

void appendResult(const Drive& drive, const QString& key, const Result& r) {
    // A record glued to a damaged file would make the whole file unreadable from then on.
    if (drive.fileExists(resultPath(key))) readLastResult(drive, key);
    const std::filesystem::path file = drive.resolve(resultPath(key));
    appendLines(file, {numberForm(r.correct), numberForm(r.errors), numberForm(r.seconds), r.date});
    try {
        const std::filesystem::path marker = file.parent_path() / kChangeMarker;
        std::vector<Change> changes = parseChanges(readSmallFile(marker, 64 * 1024).value_or(std::string()));
        changes.push_back({changes.empty() ? 1 : changes.back().number + 1, key});
        QStringList lines;
        for (std::size_t i = changes.size() > kChangesKept ? changes.size() - kChangesKept : 0; i < changes.size(); ++i)
            lines << QStringLiteral("%1 %2").arg(changes[i].number).arg(changes[i].key);
        writeWholeFile(marker, lines);
    } catch (const std::exception&) {
        // The record is on the disk; a watcher that misses it sees it at its next full reading.
    }
}

}  // namespace contalino::disk
