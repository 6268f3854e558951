#include "platform/cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace contalino {

namespace {
// The code page's 0x80..0x9F, where it differs from Latin-1: for a Qt built without ICU (the
// static one of the Windows programs), whose codecs know no "windows-1252". The five bytes the
// code page leaves undefined stay the C1 controls Latin-1 gives them.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeByTable(const std::string& bytes) {
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        out[qsizetype(i)] = QChar(c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : char16_t(c));
    }
    return out;
}

// The byte of one character, or -1 when the code page has none.
int encodeByTable(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}
}  // namespace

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
    return decodeByTable(bytes);
}

std::string toCp1252(const QString& text) {
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    if (enc.isValid()) {
        const QByteArray b = enc.encode(text);
        return std::string(b.constData(), std::size_t(b.size()));
    }
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const int code = encodeByTable(c.unicode());
        out += code < 0 ? '?' : char(code);
    }
    return out;
}

int cp1252Of(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u;
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    if (!enc.isValid()) return std::max(0, encodeByTable(u));
    const QByteArray b = enc.encode(QString(c));
    if (enc.hasError() || b.size() != 1) return 0;
    const int code = static_cast<unsigned char>(b[0]);
    // The encoder writes '?' for what the code page lacks.
    return code == '?' ? 0 : code;
}

QChar charOfCp1252(int code) {
    code &= 0xFF;
    if (code < 0x80) return QChar(char16_t(code));
    const char byte = char(code);
    const QString s = fromCp1252(std::string(1, byte));
    return s.size() == 1 ? s.at(0) : QChar(char16_t(code));
}

}  // namespace contalino
