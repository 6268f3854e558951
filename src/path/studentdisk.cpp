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

namespace {
// The records as the program writes them (" 10 ", " 2 ", " 95 ", date, CR LF or LF ends), read
// straight from memory. Anything else makes it give up, and the general reader takes over, so
// both agree on every file this one accepts.
bool scanPlainRecords(const std::string& bytes, std::optional<Result>& last) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    auto lineEnd = [&]() -> bool {
        if (p < end && *p == '\r') ++p;
        if (p < end && *p == '\n') {
            ++p;
            return true;
        }
        return false;
    };
    auto number = [&](std::int16_t& out) -> bool {
        while (p < end && *p == ' ') ++p;
        bool negative = false;
        if (p < end && *p == '-') negative = true, ++p;
        int v = 0, digits = 0;
        while (p < end && *p >= '0' && *p <= '9' && digits < 6) v = v * 10 + (*p++ - '0'), ++digits;
        if (digits == 0 || digits > 5) return false;
        v = negative ? -v : v;
        if (v < -32768 || v > 32767) return false;
        while (p < end && *p == ' ') ++p;
        out = std::int16_t(v);
        return lineEnd();
    };
    const char* dateStart = nullptr;
    const char* dateEnd = nullptr;
    last.reset();
    while (p < end) {
        Result r;
        if (!number(r.correct) || !number(r.errors) || !number(r.seconds)) return false;
        if (p == end) return false;  // the date line is missing
        dateStart = p;
        while (p < end && *p != '\r' && *p != '\n') ++p;
        dateEnd = p;
        if (dateEnd - dateStart > 64) return false;
        if (p < end && !lineEnd()) return false;
        last = r;
    }
    if (last) last->date = fromCp1252(std::string(dateStart, dateEnd));
    return true;
}
}  // namespace

std::optional<Result> readLastResult(const Drive& drive, const QString& key) {
    const std::filesystem::path path = drive.resolve(resultPath(key));
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        // Over two million records is no child's result file: a disk problem, not a long wait.
        if (!ec && size > kMaxResultFileBytes) throw FileError(FileError::Kind::TooLong, "result file too large");
        if (!ec && std::filesystem::is_regular_file(path, ec)) {
            std::string bytes(size, '\0');
            std::FILE* f = std::fopen(path.c_str(), "rb");
            if (f) {
                const std::size_t got = std::fread(bytes.data(), 1, size, f);
                std::fclose(f);
                std::optional<Result> last;
                if (got == size && scanPlainRecords(bytes, last)) return last;
            }
        }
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
