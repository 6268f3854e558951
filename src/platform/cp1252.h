// Windows-1252, the 8-bit code page of the student disks and of the characters the screens see
// typed: one conversion for the whole program, through Qt's ICU-backed codecs (or, for a Qt
// built without ICU, the code page's own table).
#pragma once

#include <QChar>
#include <QString>

#include <string>

namespace contalino {

QString fromCp1252(const std::string& bytes);
// Characters the code page lacks become '?'.
std::string toCp1252(const QString& text);

// The text in the code page's own letters, for a file older programs read: what the code page
// has stays ("Nicolò"), a letter it lacks becomes its plain Latin form ("Şerban" -> "Serban",
// "Zhāng" -> "Zhang", "Łucja" -> "Lucja", Greek and Cyrillic letters by their usual Latin
// spelling), and what has none (a Chinese character) is left out.
QString cp1252Transliteration(const QString& text);

// One character: its 8-bit code (0 when the code page has none), and back.
int cp1252Of(QChar c);
QChar charOfCp1252(int code);

}  // namespace contalino
