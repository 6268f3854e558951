#include "platform/cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    QByteArray b = enc.isValid() ? QByteArray(enc.encode(text)) : text.toLatin1();
    return std::string(b.constData(), std::size_t(b.size()));
}

int cp1252Of(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u;
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    if (!enc.isValid()) return u <= 0xFF ? u : 0;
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
