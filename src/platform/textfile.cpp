#include "platform/textfile.h"

#include "platform/filecalls.h"
#include "platform/numberscan.h"
#include "platform/paths.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>

namespace contalino {

std::int16_t toInt16(double value) {
    if (!std::isfinite(value)) throw FileError(FileError::Kind::Overflow, "not a finite number");
    const double r = std::nearbyint(value);  // the default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0) throw FileError(FileError::Kind::Overflow, "16-bit overflow");
    return std::int16_t(r);
}

namespace {
// Opens nothing but a regular file: a named pipe or a device on a disk would make open() or
// read() wait for ever. O_NONBLOCK keeps open() from waiting; the mode is checked on what was
// opened, not on the name.
int openRegular(const std::filesystem::path& path, int flags, sys::Stat* stOut = nullptr) {
    const int fd = sys::open(path, flags | sys::kNonBlocking);
    if (fd < 0) return -1;
    sys::Stat st {};
    if (sys::fstat(fd, &st) != 0 || !sys::isRegular(st)) {
        sys::close(fd);
        errno = EINVAL;
        return -1;
    }
    if (stOut) *stOut = st;
#ifndef _WIN32
    // Ordinary files ignore O_NONBLOCK for reading; a writer clears it all the same.
    if ((flags & O_ACCMODE) != O_RDONLY) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#endif
    return fd;
}

// A new file beside `path` named ".name.XXXXXX", created exclusively; its descriptor, or -1.
int createBeside(const std::filesystem::path& path, std::filesystem::path& temp) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'X');
        for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
        temp = path.parent_path() / pathOfBytes("." + bytesOf(path.filename()) + "." + suffix);
        const int fd = sys::open(temp, O_RDWR | O_CREAT | O_EXCL);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}
}  // namespace

std::string_view withoutByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

TextFileReader::TextFileReader(std::string bytes) : buffer_(bytes.begin(), bytes.end()), size_(bytes.size()), eofSeen_(true) {
    skipByteOrderMark();
}

void TextFileReader::skipByteOrderMark() {
    // The first buffer-full holds the mark whole when the file has one (a file shorter than
    // the mark has none).
    if (!fill()) return;
    if (size_ - pos_ >= kByteOrderMark.size() && std::string_view(buffer_.data() + pos_, kByteOrderMark.size()) == kByteOrderMark) {
        pos_ += kByteOrderMark.size();
        utf8_ = true;
    }
}

QString TextFileReader::decode(const std::string& bytes) const {
    return utf8_ ? QString::fromUtf8(bytes.data(), qsizetype(bytes.size())) : fromCp1252(bytes);
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    sys::Stat st {};
    const int fd = openRegular(path, O_RDONLY, &st);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    bool ok = std::uintmax_t(st.st_size) <= maxBytes;
    if (ok) {
        // One read more than the size, to see the end (a file may have grown since).
        bytes.resize(std::size_t(st.st_size) + 1);
        std::size_t done = 0;
        for (;;) {
            const long long n = sys::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            done += std::size_t(n);
            if (done > maxBytes) {
                ok = false;
                break;
            }
            // What the file held when it was opened is all there is to read; a file written
            // whole is renamed over, never grown, so a shorter read than asked is its end.
            if (done == std::size_t(st.st_size)) break;
            if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        }
        bytes.resize(done);
    }
    sys::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

TextFileReader::TextFileReader(const std::filesystem::path& path, std::uintmax_t maxBytes) : buffer_(64 * 1024) {
    sys::Stat st {};
    const int fd = openRegular(path, O_RDONLY, &st);
    if (fd < 0) throw FileError(FileError::Kind::CannotOpen, "not a readable file: " + bytesOf(path));
    if (std::uintmax_t(st.st_size) > maxBytes) {
        sys::close(fd);
        throw FileError(FileError::Kind::TooLong, "file too large: " + bytesOf(path));
    }
    // The records there when the file was opened are what is read: one appended meanwhile waits
    // for the next reading, and the last read needs no second look for the end.
    left_ = std::uintmax_t(st.st_size);
    fd_ = fd;
    try {
        skipByteOrderMark();
    } catch (...) {
        sys::close(fd_);
        throw;
    }
}

TextFileReader::~TextFileReader() {
    if (fd_ >= 0) sys::close(fd_);
}

bool TextFileReader::fill() {
    if (pos_ < size_) return true;
    if (eofSeen_ || fd_ < 0 || left_ == 0) {
        eofSeen_ = true;
        return false;
    }
    long long n;
    do n = sys::read(fd_, buffer_.data(), std::size_t(std::min<std::uintmax_t>(buffer_.size(), left_)));
    while (n < 0 && errno == EINTR);
    if (n < 0) throw FileError(FileError::Kind::CannotOpen, "read error");
    size_ = std::size_t(n);
    left_ -= std::min<std::uintmax_t>(left_, size_);
    pos_ = 0;
    if (left_ == 0) eofSeen_ = true;
    if (size_ == 0) {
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
    return decode(readRawField(quoted));
}

bool TextFileReader::readPlainInteger(std::int16_t& out) {
    // In the buffer, a field such as " 10 " or "-3" ending at a comma, a line end or the end of
    // the file: the shape every record the program writes has.
    const std::size_t avail = size_ - pos_;
    if (avail < 16 && !eofSeen_) return false;  // too close to the buffer's end: the general path
    const char* p = buffer_.data() + pos_;
    const char* const end = buffer_.data() + size_;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    int v = 0, digits = 0;
    while (p < end && *p >= '0' && *p <= '9' && digits < 6) v = v * 10 + (*p++ - '0'), ++digits;
    if (digits == 0 || digits > 5) return false;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end && !eofSeen_) return false;  // the field may go on in the next buffer-full
    if (p < end && *p != ',' && *p != '\r' && *p != '\n') return false;
    v = negative ? -v : v;
    if (v < -32768 || v > 32767) return false;
    // The delimiter: a comma, or a line end (CR LF, CR or LF) when it lies in the buffer.
    if (p < end && *p == ',') {
        ++p;
    } else if (p < end && *p == '\r' && p + 1 < end) {
        p += p[1] == '\n' ? 2 : 1;
    } else if (p < end && *p == '\n') {
        ++p;
    } else {
        pos_ = std::size_t(p - buffer_.data());
        skipLineEnd();
        out = std::int16_t(v);
        return true;
    }
    pos_ = std::size_t(p - buffer_.data());
    out = std::int16_t(v);
    return true;
}

std::int16_t TextFileReader::readNumber() {
    // A number field skips the line ends before it as well as the blanks.
    for (int c = peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = peek()) get();
    if (std::int16_t v; peek() >= 0 && readPlainInteger(v)) return v;
    bool quoted = false;
    const std::string raw = readRawField(quoted);
    if (raw.empty()) return 0;
    const ScannedNumber number = scanNumber(raw);
    if (!number.found || number.length != raw.size())
        throw FileError(FileError::Kind::NotANumber, "not a number: " + raw.substr(0, 40));
    return toInt16(number.value);
}

QString TextFileReader::readLine() {
    std::string line;
    readLineBytes(line);
    return decode(line);
}

void TextFileReader::readLineBytes(std::string& line) {
    if (peek() < 0) throw FileError(FileError::Kind::PastEnd, "input past end of file");
    line.clear();
    // A buffer-full at a time up to the line end.
    while (peek() >= 0) {
        const char* start = buffer_.data() + pos_;
        const char* const end = buffer_.data() + size_;
        const char* stop = start;
        while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
        if (line.size() + std::size_t(stop - start) > kMaxField) throw FileError(FileError::Kind::TooLong, "line too long");
        line.append(start, stop);
        pos_ += std::size_t(stop - start);
        if (stop < end) break;
    }
    skipLineEnd();
}

void appendLines(const std::filesystem::path& path, const QStringList& lines) {
    std::string bytes;
    for (const QString& l : lines) {
        bytes += toCp1252(l);
        bytes += "\r\n";
    }
    const int fd = openRegular(path, O_RDWR | O_CREAT | O_APPEND);
    if (fd < 0) throw FileError(FileError::Kind::WriteFailed, "cannot open " + bytesOf(path) + ": " + std::strerror(errno), errno);
    sys::Stat st {};
    const long long before = sys::fstat(fd, &st) == 0 ? (long long)st.st_size : -1;
    // A last line left without its end (as a text editor may save it) is ended first, so the new
    // lines start on a line of their own.
    char last = '\n';
    if (before > 0 && sys::pread(fd, &last, 1, before - 1) != 1) last = '\n';
    if (last == '\r')
        bytes.insert(0, "\n");
    else if (last != '\n')
        bytes.insert(0, "\r\n");
    const long long written = sys::write(fd, bytes.data(), bytes.size());
    bool ok = written == (long long)bytes.size();
    if (ok && sys::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    if (!ok) {
        const int err = errno;
        if (before >= 0 && sys::ftruncate(fd, before) == 0) sys::fsync(fd);
        sys::close(fd);
        throw FileError(FileError::Kind::WriteFailed, "cannot write " + bytesOf(path) + ": " + std::strerror(err), err);
    }
    if (sys::close(fd) != 0) throw FileError(FileError::Kind::WriteFailed, "cannot close " + bytesOf(path));
}

void writeWholeFile(const std::filesystem::path& path, const QStringList& lines) {
    std::string bytes;
    for (const QString& l : lines) {
        bytes += toCp1252(l);
        bytes += "\r\n";
    }
    writeWholeBytes(path, bytes);
}

void writeWholeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path temp;
    const int fd = createBeside(path, temp);
    if (fd < 0) throw FileError(FileError::Kind::WriteFailed, "cannot create a file beside " + bytesOf(path) + ": " + std::strerror(errno), errno);
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const long long n = sys::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += std::size_t(n);
    }
    int err = errno;
    if (ok && sys::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false, err = errno;
    if (sys::close(fd) != 0 && ok) ok = false, err = errno;
    if (ok && sys::renameOver(temp, path) != 0) ok = false, err = errno;
    if (!ok) {
        sys::unlinkPatiently(temp);
        throw FileError(FileError::Kind::WriteFailed, "cannot write " + bytesOf(path) + ": " + std::strerror(err), err);
    }
    // A temporary file of an earlier write of this file that a pulled disk left behind goes now
    // that the disk is back (only names of the form this function makes: ".name.XXXXXX"), once it
    // is old enough to be certainly abandoned: another program may be writing the same file at
    // this moment (two teachers' windows, a window and contalino-disco) through a temporary file
    // of its own.
    {
        const std::string prefix = "." + bytesOf(path.filename()) + ".";
        const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        const auto abandonedBefore = std::filesystem::file_time_type::clock::now() - kAbandonedAfter;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = bytesOf(entry.path().filename());
            if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
            std::error_code e2;
            if (entry.is_regular_file(e2) && std::filesystem::last_write_time(entry.path(), e2) < abandonedBefore && !e2)
                std::filesystem::remove(entry.path(), e2);
        }
    }
    sys::syncFolder(path.parent_path());
}

}  // namespace contalino
