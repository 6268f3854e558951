// Spoken texts: every text a child is meant to read is also spoken, for the children who cannot
// read yet. The texts live once, in the code, marked SPOKEN("..."); at build time the asset maker
// finds every marked text (and the catalogue's captions), voices each fixed piece with Festival
// into VOCI/testi/<key>.wav and lists the texts in VOCI/testi/elenco.lst, so a text and its voice
// never drift apart. At run time a text shown is matched against that list: its fixed pieces,
// the numbers in it (VOCI/numeri) and the child's name (a recording in the child's folder) are
// played one after the other.
#pragma once

#include "core/language.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A text a child reads, voiced at build time (in each language the program is translated into).
// `%1`, `%2`... stand for a name or a number filled in with QString::arg. It is the text in the
// language of now (core/language.h's tr, or the tr of a class with Q_OBJECT).
#define SPOKEN(text) tr(text)
// A counted text: tr()'s plural forms, `%n` standing for the count (each form is voiced). Written
// SPOKEN_N("Devi eseguire %n esercizi.", "", n), as tr's three arguments.
#define SPOKEN_N(...) tr(__VA_ARGS__)
// The same mark for a text kept in a table of plain UTF-8 strings, translated with tr() where it
// is shown.
#define SPOKEN_UTF8(text) text

namespace contalino::voice {

// The text given to the voice for a text shown, in the language of now: access-key marks and a
// catalogue caption's leading key digit left out, quotes and dashes that a voice would read aloud
// left out; in Italian also "pag." read "pagina", "1°" read "primo", digits read as words.
QString forVoice(const QString& shown);

// The clip name of a fixed piece of text: the same for the maker and the player.
QString keyOf(const QString& piece);

// The fixed pieces of a marked text, between its `%N` places (trimmed, only those with letters).
QStringList piecesOf(const QString& marked);

// A Festival script that speaks each text into its WAV file with a voice (the Italian one), at the pace
// the program's sentences use (one run for all: the voice loads once). `preamble` goes after the
// voice is chosen (lexicon entries). Festival reads it as Latin-1.
QByteArray festivalScript(const std::vector<std::pair<QString, QString>>& textAndWav, const QString& preamble = {},
                          const QString& voice = QStringLiteral("voice_lp_diphone"));

// Italian words for 0..999 ("ventitré", "centoquindici"): what VOCI/numeri/N.wav says.
QString numberWords(int n);
inline constexpr int kLargestVoicedNumber = 999;

// What a text comes to when spoken: the clips in order (paths under the VOCI folder, or a name's
// recording as given by nameVoice), and the pieces no clip was found for.
struct Spoken {
    QStringList clips;
    QStringList missing;
};
// `marked`: the texts of elenco.lst; `hasClip(path)` says whether a clip exists; `nameVoice(name)`
// gives a name's recording, if any (a name without one is left unsaid, not missing).
Spoken planSpeech(const QString& text, const QStringList& marked, const std::function<bool(const QString&)>& hasClip,
                  const std::function<std::optional<QString>(const QString&)>& nameVoice);

}  // namespace contalino::voice
