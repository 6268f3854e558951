// The language a child sees and hears. Italian is the program's own: every text is written in
// Italian in the code, and a translation (translations/contalino_<code>.ts, made at build time
// into program/translations/contalino_<code>.qm) gives the same texts in another language. The
// asset maker voices its texts and numbers under VOCI/<code>/ and spells its number words out with
// ICU (core/spelledout.h), so a translation is all a new language needs.
//
// Which language: the child's (lingua=en in aiuti.txt) while a child works on the path, else the
// PC's (the `lingua` key of the settings' aiuti group), else the desktop's (LC_ALL, LC_MESSAGES,
// LANG, LANGUAGE on Linux; the user's display language on Windows), else Italian.
#pragma once

#include "platform/texts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace contalino {

inline constexpr const char* kProgramLanguage = "it";

// A language code as a teacher types it ("en", "EN", " en "): ISO 639, two or three letters; none
// for anything else (a code names a file of the program folder: it holds letters only).
QString languageCode(const QString& typed);

// The first of the desktop's languages ("en-GB", "it_IT.UTF-8") among `available`; Italian when
// none is.
QString languageFromDesktop(const QStringList& uiLanguages, const QStringList& available);
// The desktop's own list (QLocale::system().uiLanguages()); none for the "C" or "POSIX" locale.
QStringList desktopLanguages();

namespace language {

// The languages the program can be in: Italian and each translation in `programFolder`'s
// translations/ (or beside the teacher's programs).
QStringList available(const QString& programFolder);
// Its name in its own language, for a teacher choosing it ("English", "italiano").
QString ownName(const QString& code);

bool use(const QString& code, const QString& programFolder);

// The PC's language: the settings' (group aiuti, key lingua), else the desktop's, else Italian.
QString ofThisPc(const QString& programFolder);
// Puts the texts into the PC's language (the teacher's programs, and any program's --help), with
// the translations of the program folder `programFolder` (or beside the running program).
inline bool useThisPcs(const QString& programFolder = QCoreApplication::applicationDirPath()) { return use(ofThisPc(programFolder), programFolder); }

// The language the program's texts are in now ("it" before any is chosen).
QString current();
// Puts the program's texts, Qt's own (the message boxes' buttons) and the number formats into
// `code` for every text made from now on; a code without a translation is Italian. Returns
// whether the texts are now in `code`.
bool use(const QString& code, const QString& programFolder);
// The folder under VOCI where the current language's clips are: "" for Italian, "en/" for English.
QString voiceFolder();
// A clip of the current language under the program folder: voiceClip("7.wav") is \VOCI\7.wav
// in Italian, \VOCI\en\7.wav in English.
QString voiceClip(const QString& name);

}  // namespace language

}  // namespace contalino
