#include "platform/textfile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace contalino {

QString fromCp1252(const std::string& bytes) {
    bool ascii = true;
    for (unsigned char c : bytes)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder dec("windows-1252");
    if (dec.isValid()) return dec.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

std::string toCp1252(const QString& text) {
    QStringEncoder enc("windows-1252");
    QByteArray b = enc.isValid() ? QByteArray(enc.encode(text)) : text.toLatin1();
    return std::string(b.constData(), std::size_t(b.size()));
}

std::int16_t toInt16(double value) {
    if (!std::isfinite(value)) throw FileError(FileError::Kind::Overflow, "not a finite number");
    const double r = std::nearbyint(value);  // the default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0) throw FileError(FileError::Kind::Overflow, "16-bit overflow");
    return std::int16_t(r);
}

TextFileReader::TextFileReader(const std::filesystem::path& path) : buffer_(64 * 1024) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw FileError(FileError::Kind::CannotOpen, "not a readable file: " + path.string());
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw FileError(FileError::Kind::CannotOpen, "cannot open " + path.string() + ": " + std::strerror(errno));
}

TextFileReader::~TextFileReader() {
    if (file_) std::fclose(file_);
}

bool TextFileReader::fill() {
    if (pos_ < size_) return true;
    if (eofSeen_) return false;
    size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    pos_ = 0;
    if (size_ == 0) {
        if (std::ferror(file_)) throw FileError(FileError::Kind::CannotOpen, "read error");
        eofSeen_ = true;
        return false;
    }
    return true;
}

bool TextFileReader::atEnd() { return peek() < 0; }

void TextFileReader::skipBlanks() {
    for (int c = peek(); c == ' ' || c == '\t'; c = peek()) get();
}

void TextFileReader::skipLineEnd() {
    int c = peek();
    if (c == '\r') {
        get();
        if (peek() == '\n') get();
    } else if (c == '\n') {
        get();
    }
}

std::string TextFileReader::readRawField(bool& quoted) {
    skipBlanks();
    if (peek() < 0) throw FileError(FileError::Kind::PastEnd, "input past end of file");
    std::string field;
    quoted = false;
    if (peek() == '"') {
        quoted = true;
        get();
        for (;;) {
            const int c = get();
            if (c < 0 || c == '\r' || c == '\n') throw FileError(FileError::Kind::BadQuote, "unbalanced quote");
            if (c == '"') break;
            if (field.size() >= kMaxField) throw FileError(FileError::Kind::TooLong, "field too long");
            field.push_back(char(c));
        }
        // Whatever stands between the closing quote and the delimiter is passed over.
        for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek()) get();
    } else {
        for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek()) {
            if (field.size() >= kMaxField) throw FileError(FileError::Kind::TooLong, "field too long");
            field.push_back(char(get()));
        }
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    }
    // The delimiter, and the blanks before a line end, belong to this field.
    skipBlanks();
    if (peek() == ',')
        get();
    else
        skipLineEnd();
    return field;
}

QString TextFileReader::readText() {
    bool quoted = false;
    return fromCp1252(readRawField(quoted));
}

namespace {
// A whole field that is a decimal number: sign, digits, optional fraction and exponent.
bool parseNumber(const std::string& s, double& out) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    std::string clean;
    if (i < n && (s[i] == '+' || s[i] == '-')) clean.push_back(s[i++]);
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) clean.push_back(s[i++]), ++digits;
    if (i < n && s[i] == '.') {
        clean.push_back(s[i++]);
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) clean.push_back(s[i++]), ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exp = "e";
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) exp.push_back(s[i++]);
        std::size_t ed = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i])) && ed < 6) exp.push_back(s[i++]), ++ed;
        if (ed == 0) return false;
        clean += exp;
    }
    if (i != n) return false;
    out = std::strtod(clean.c_str(), nullptr);
    return true;
}
}  // namespace

std::int16_t TextFileReader::readNumber() {
    // A number field skips the line ends before it as well as the blanks.
    for (int c = peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = peek()) get();
    bool quoted = false;
    const std::string raw = readRawField(quoted);
    // The common case, a plain whole number, without the general parser.
    if (!raw.empty() && raw.size() <= 6) {
        std::size_t i = raw[0] == '-' ? 1 : 0;
        if (i < raw.size()) {
            int v = 0;
            bool digits = true;
            for (std::size_t j = i; j < raw.size(); ++j) {
                if (raw[j] < '0' || raw[j] > '9') {
                    digits = false;
                    break;
                }
                v = v * 10 + (raw[j] - '0');
            }
            if (digits) return toInt16(i ? -v : v);
        }
    }
    std::string s = raw;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
    if (s.empty()) return 0;
    double v = 0;
    if (!parseNumber(s, v)) throw FileError(FileError::Kind::NotANumber, "not a number: " + raw.substr(0, 40));
    return toInt16(v);
}

QString TextFileReader::readLine() {
    std::string line;
    readLineBytes(line);
    return fromCp1252(line);
}

void TextFileReader::readLineBytes(std::string& line) {
    if (peek() < 0) throw FileError(FileError::Kind::PastEnd, "input past end of file");
    line.clear();
    for (int c = peek(); c >= 0 && c != '\r' && c != '\n'; c = peek()) {
        if (line.size() >= kMaxField) throw FileError(FileError::Kind::TooLong, "line too long");
        line.push_back(char(get()));
    }
    skipLineEnd();
}

void appendLines(const std::filesystem::path& path, const QStringList& lines) {
    std::string bytes;
    for (const QString& l : lines) {
        bytes += toCp1252(l);
        bytes += "\r\n";
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(FileError::Kind::WriteFailed, "cannot open " + path.string() + ": " + std::strerror(errno));
    struct stat st {};
    const off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    bool ok = written == ssize_t(bytes.size());
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    if (!ok) {
        const int err = errno;
        if (before >= 0 && ::ftruncate(fd, before) == 0) ::fsync(fd);
        ::close(fd);
        throw FileError(FileError::Kind::WriteFailed, "cannot write " + path.string() + ": " + std::strerror(err));
    }
    if (::close(fd) != 0) throw FileError(FileError::Kind::WriteFailed, "cannot close " + path.string());
}

}  // namespace contalino
