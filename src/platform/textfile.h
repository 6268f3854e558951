// Sequential text files as the student disk keeps them: 8-bit Windows-1252 text, CR LF line
// ends (LF alone is read too), fields that end at a comma or at the end of a line, blanks
// around a field skipped, double quotes around a text that may hold commas, numbers as
// 16-bit signed integers. Every failure is a FileError; callers turn it into their message.
#pragma once

#include "platform/cp1252.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace contalino {

class FileError : public std::runtime_error {
public:
    enum class Kind { CannotOpen, PastEnd, NotANumber, Overflow, BadQuote, TooLong, WriteFailed };
    FileError(Kind k, const std::string& what, int code = 0) : std::runtime_error(what), kind_(k), code_(code) {}
    Kind kind() const { return kind_; }
    // The system's error number (errno) behind it, 0 when there is none.
    int code() const { return code_; }

private:
    Kind kind_;
    int code_;
};

// A UTF-8 byte-order mark, which some editors put at the start of every file they save. Every
// reader skips it and reads the file as it would without it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The bytes without a leading byte-order mark.
std::string_view withoutByteOrderMark(std::string_view bytes);

// Rounds to the nearest integer, halves to even, and checks the 16-bit range.
std::int16_t toInt16(double value);

class TextFileReader {
public:
    // Reads a file; one larger than maxBytes is a TooLong error before a byte is read. Throws
    // CannotOpen for a missing or unreadable file and for anything but an ordinary file.
    explicit TextFileReader(const std::filesystem::path& path, std::uintmax_t maxBytes = UINTMAX_MAX);
    // Reads bytes already in memory (a file read whole once).
    explicit TextFileReader(std::string bytes);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    QString readText();           // one field as text
    std::int16_t readNumber();    // one field as a 16-bit number
    QString readLine();           // the rest of the line, its line end consumed
    void readLineBytes(std::string& line);  // the same, undecoded
    bool atEnd();
    // The file began with a UTF-8 byte-order mark: its text fields and lines are UTF-8, not
    // Windows-1252 (an editor that marks a file writes it so).
    bool isUtf8() const { return utf8_; }

    // Longest field or line accepted; longer ones are a TooLong error, not a memory hog.
    static constexpr std::size_t kMaxField = 64 * 1024;

private:
    int peek() { return pos_ < size_ ? static_cast<unsigned char>(buffer_[pos_]) : (fill() ? peek() : -1); }
    int get() { return pos_ < size_ ? static_cast<unsigned char>(buffer_[pos_++]) : (fill() ? get() : -1); }
    bool fill();
    void skipByteOrderMark();
    QString decode(const std::string& bytes) const;
    void skipBlanks();
    void skipLineEnd();
    std::string readRawField(bool& quoted);
    bool readPlainInteger(std::int16_t& out);

    int fd_ = -1;
    std::uintmax_t left_ = 0;  // bytes of the file still to read
    std::vector<char> buffer_;
    std::size_t pos_ = 0, size_ = 0;
    bool eofSeen_ = false;
    bool utf8_ = false;
};

// The whole of a small ordinary file, read through one descriptor: nothing when it is missing,
// is no ordinary file, cannot be read or holds more than maxBytes. The bytes are as the file
// holds them (a copy keeps them); a reader of the text takes withoutByteOrderMark of them.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

// Appends lines (each followed by CR LF) to a file, creating it when missing, in one write that
// is flushed to the disk; a last line without its line end is ended first. On any failure the file is cut back to its former length and a
// FileError(WriteFailed) is thrown, so no half record stays behind.
void appendLines(const std::filesystem::path& path, const QStringList& lines);

// Replaces a file with the lines (each followed by CR LF), whole or not at all: they go to a
// temporary file in the same folder, which is flushed to the disk and then renamed over the
// file. On any failure the temporary file is removed, the old file stays as it was and a
// FileError(WriteFailed) is thrown. Temporary files an interrupted earlier write of the same file
// left behind are removed after a successful one, once they are kAbandonedAfter old (younger ones
// may be another program's write in progress). Concurrent writers all succeed; the last rename
// wins, whole.
inline constexpr std::chrono::minutes kAbandonedAfter{10};
void writeWholeFile(const std::filesystem::path& path, const QStringList& lines);
// The same for bytes as they are (a file copied back).
void writeWholeBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace contalino
