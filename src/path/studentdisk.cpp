#include "path/studentdisk.h"

#include "core/numbertext.h"
#include "platform/textfile.h"

#include <cstdio>

namespace contalino::disk {

QString studentPath() { return QStringLiteral("a:\\Impostazionikvr\\alunno.kvr"); }
QString fileKey(int pageDigit, int index) { return QStringLiteral("%1%2.kvr").arg(pageDigit).arg(index); }
QString settingsPath(const QString& key) { return QStringLiteral("a:\\Impostazionikvr\\impostazioni") + key; }
QString resultPath(const QString& key) { return QStringLiteral("a:\\eseguito") + key; }

Student readStudent(const Drive& drive) {
    TextFileReader in(drive.resolve(studentPath()));
    Student s;
    s.signature = in.readText();
    s.name = in.readText();
    return s;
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
    TextFileReader in(drive.resolve(settingsPath(key)));
    Settings s;
    parseTimeLimit(in.readText(), s);
    s.requiredCount = in.readNumber();
    if (withPassPercentage) s.passPercentage = in.readNumber();
    return s;
}

std::optional<Result> readLastResult(const Drive& drive, const QString& key) {
    const std::filesystem::path path = drive.resolve(resultPath(key));
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        // Over two million records is no child's result file: a disk problem, not a long wait.
        if (!ec && size > kMaxResultFileBytes) throw FileError(FileError::Kind::TooLong, "result file too large");
    }
    TextFileReader in(path);
    std::optional<Result> last;
    std::string date;  // decoded once, for the last record only
    while (!in.atEnd()) {
        Result r;
        r.correct = in.readNumber();
        r.errors = in.readNumber();
        r.seconds = in.readNumber();
        in.readLineBytes(date);
        last = r;
    }
    if (last) last->date = fromCp1252(date);
    return last;
}

QString numberForm(std::int16_t n) { return signText(n) + QLatin1Char(' '); }

void appendResult(const Drive& drive, const QString& key, const Result& r) {
    appendLines(drive.resolve(resultPath(key)), {numberForm(r.correct), numberForm(r.errors), numberForm(r.seconds), r.date});
}

}  // namespace contalino::disk
