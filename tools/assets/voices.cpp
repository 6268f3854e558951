// The voices: the number words of the voice exercises (one word each, slowed for a child of
// five) and every text a child reads, voiced piece by piece (the fixed parts of each marked text,
// and the numbers 0..100 and the hundreds said within them).
#include "assets.h"

#include "core/catalogue.h"
#include "core/homelanguages.h"
#include "core/language.h"
#include "core/spelledout.h"
#include "core/voicetext.h"
#include "exercises/ordinals/ordinalwords.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace assets {

namespace {

// Where speech is in a recording: from the first to the last 5 ms window within 35 dB of the
// loudest one (in samples). Relative to the word's own loudness, so levelling does not move it.
struct Speech {
    std::size_t begin = 0, end = 0;
};
Speech speechIn(const std::vector<double>& samples, int rate) {
    const std::size_t window = std::size_t(rate / 200);
    std::vector<double> rms;
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window) {
        double energy = 0;
        for (std::size_t i = at; i < at + window; ++i) energy += samples[i] * samples[i];
        rms.push_back(std::sqrt(energy / double(window)));
    }
    const double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    Speech s{samples.size(), 0};
    for (std::size_t w = 0; w < rms.size(); ++w)
        if (loudest > 0 && rms[w] >= loudest * std::pow(10.0, -35.0 / 20)) {
            s.begin = std::min(s.begin, w * window);
            s.end = (w + 1) * window;
        }
    if (s.end == 0) s.begin = 0;
    return s;
}

// A recording as the program plays it: the speech with `leadMs` of silence before it and `tailMs`
// after, levelled.
std::vector<double> trimmedSpeech(const std::vector<double>& samples, int rate, int leadMs, int tailMs) {
    const Speech s = speechIn(samples, rate);
    const std::size_t lead = std::size_t(rate * leadMs / 1000), tail = std::size_t(rate * tailMs / 1000);
    const std::size_t from = s.begin > lead ? s.begin - lead : 0, to = std::min(samples.size(), s.end + tail);
    return levelled(std::vector<double>(samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(to)));
}

// The stressed Italian number words as a child should hear them: Festival's lexicon says "tre"
// with an open /E/; standard Italian has a closed /e/ (tré).
const char* const kLexicon = "(lex.add.entry '(\"tre\" nil (((t r e1) 1))))";

// A number word spoken by Festival's Italian voice (festvox-italp16k), espeak-ng where Festival is
// missing. For a child of five every word lasts 0.5 s of speech or more: the voice's own duration
// control lengthens the vowels (the consonants keep their pace, so the word does not sound slowed),
// a little more each time until the word is long enough. The silence before the word is cut to
// 10 ms, so that "Riascolta" answers at once; a short tail stays. The phones used go to the report.
// A language's voices: Festival's where Debian has one (the asset maker looks no further), espeak-ng's
// by its code elsewhere.
struct Voices {
    QString festival, espeak, lexicon;
};
Voices voicesOf(const QString& code) {
    if (code == QLatin1String("it")) return {QStringLiteral("voice_lp_diphone"), QStringLiteral("it"), QLatin1String(kLexicon)};
    if (code == QLatin1String("en")) return {QStringLiteral("voice_cmu_us_slt_arctic_hts"), QStringLiteral("en"), QString()};
    return {QString(), code, QString()};
}

void speak(const QString& word, const QString& path, const Voices& voices = voicesOf(QStringLiteral("it"))) {
    const QString raw = path + QStringLiteral(".raw.wav"), converted = path + QStringLiteral(".22k.wav"), script = path + QStringLiteral(".scm");
    QString how = QStringLiteral("espeak");
    QString phones;
    std::vector<double> samples;
    int rate = 22050;
    auto load = [&](const QString& file) {
        // One format for every voice: 22 050 Hz, mono, 16 bits (sox), else as it came.
        const bool sox = !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty() &&
                         QProcess::execute(QStringLiteral("sox"), {file, QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"), QStringLiteral("1"),
                                                                   QStringLiteral("-b"), QStringLiteral("16"), converted}) == 0;
        samples = loadWav(sox ? converted : file, rate);
    };
    if (!voices.festival.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("festival")).isEmpty()) {
        for (double vowels = 1.4; vowels <= 5.01; vowels += 0.3) {
            QFile f(script);
            if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + script);
            f.write(QStringLiteral("(%5)\n%1\n(Parameter.set 'Duration_Stretch 1.25)\n"
                                   "(set! utt (eval (list 'Utterance 'Text \"%2\")))\n"
                                   "(Initialize utt) (Text utt) (Token_POS utt) (Token utt) (POS utt) (Phrasify utt) (Word utt)\n"
                                   "(Pauses utt) (Intonation utt) (PostLex utt)\n"
                                   "(mapcar (lambda (s) (if (string-equal (item.feat s \"ph_vc\") \"+\") (item.set_feat s \"dur_stretch\" %3)))\n"
                                   "        (utt.relation.items utt 'Segment))\n"
                                   "(Duration utt) (Int_Targets utt) (Wave_Synth utt)\n"
                                   "(print (mapcar (lambda (s) (item.name s)) (utt.relation.items utt 'Segment)))\n"
                                   "(utt.save.wave utt \"%4\" 'riff)\n")
                        .arg(voices.lexicon, word)
                        .arg(vowels, 0, 'f', 2)
                        .arg(raw, voices.festival)
                        .toLatin1());
            f.close();
            QProcess festival;
            QFile::remove(raw);
            festival.start(QStringLiteral("festival"), {QStringLiteral("-b"), script});
            // Festival fails on some lengths of some words: the next length is tried.
            if (!festival.waitForFinished(60000) || festival.exitStatus() != QProcess::NormalExit || festival.exitCode() != 0 ||
                QFileInfo(raw).size() < 1000)
                continue;
            phones = QString::fromLatin1(festival.readAllStandardOutput()).simplified().remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('"'));
            phones.remove(QRegularExpression(QStringLiteral("(^# | #$)")));
            load(raw);
            how = QStringLiteral("festival, vowels x%1").arg(vowels, 0, 'f', 1);
            const Speech s = speechIn(samples, rate);
            if (double(s.end - s.begin) / rate >= 0.5) break;
        }
        QFile::remove(script);
    }
    if (samples.empty()) {
        const int rc = QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voices.espeak, QStringLiteral("-s"), QStringLiteral("110"),
                                                                       QStringLiteral("-p"), QStringLiteral("60"), QStringLiteral("-w"), raw, word});
        if (rc != 0 || !QFile::exists(raw)) fail(QStringLiteral("neither Festival nor espeak-ng could speak ") + word);
        load(raw);
    }
    const std::vector<double> before = samples;
    const std::vector<double> out = trimmedSpeech(samples, rate, 10, 60);
    const Speech kept = speechIn(out, rate);
    report(QFileInfo(path).fileName() + QLatin1Char(' ') + how, levelsOf(before, rate), levelsOf(out, rate));
    reportLines() << QStringLiteral("%1 \"%2\"\tspeech from %3 ms for %4 s\tphones %5")
                    .arg(QFileInfo(path).fileName(), word)
                    .arg(qRound(1000.0 * double(kept.begin) / rate))
                    .arg(double(kept.end - kept.begin) / rate, 0, 'f', 2)
                    .arg(phones.isEmpty() ? QStringLiteral("(espeak-ng)") : phones);
    saveWav(path, out, rate);
    QFile::remove(raw);
    QFile::remove(converted);
}

}  // namespace

// The texts a child reads, as the code marks them: SPOKEN("...") and SPOKEN_N("...", "", n) in the
// sources (one string literal each), and the catalogue's and progress pages' captions.
QStringList markedTexts(const QString& sources) {
    QStringList texts;
    static const QRegularExpression mark(QStringLiteral("SPOKEN(?:_UTF8|_N)?\\(\"((?:[^\"\\\\]|\\\\.)*)\"[,)]"));
    QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + f.fileName());
        const QString code = QString::fromUtf8(f.readAll());
        for (auto m = mark.globalMatch(code); m.hasNext();) {
            QString text = m.next().captured(1);
            text.replace(QStringLiteral("\\r"), QStringLiteral("\r")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            if (text.contains(QLatin1String("(text)"))) continue;  // the mark's own definition
            texts << text;
        }
    }
    for (const contalino::Exercise& e : contalino::catalogue::all())
        texts << QString::fromUtf8(e.caption) << QString::fromUtf8(e.progressCaption);
    texts << tableTexts();
    texts.removeDuplicates();
    texts.sort();
    return texts;
}

QStringList tableTexts() {
    // The ordinal words and the sentences of the ordinal pictures, made from tables.
    QStringList texts;
    const contalino::SentenceTable sentences = contalino::LeggiFrasi();
    for (int n = 1; n <= 9; ++n) {
        texts << contalino::ordinalWord(n);
        for (int k = 1; k <= 9; ++k) texts << sentences[std::size_t(k)][std::size_t(n)].trimmed();
    }
    return texts;
}

// One text a line, its line breaks written \n.
QByteArray textList(const QStringList& texts) {
    QByteArray out;
    for (QString text : texts) out += text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8() + "\n";
    return out;
}

QStringList readTextList(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + file);
    QStringList texts;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) texts << QString::fromUtf8(line).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return texts;
}

namespace {

// A spoken piece as the program plays it: 22 050 Hz mono, the silence around it cut to a short
// lead and tail, levelled; its report line says what the voice was given.
void finish(const QString& raw, const QString& path, const QString& shown, const QString& said) {
    const QString converted = path + QStringLiteral(".22k.wav");
    const bool sox = QProcess::execute(QStringLiteral("sox"), {raw, QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"), QStringLiteral("1"),
                                                              QStringLiteral("-b"), QStringLiteral("16"), converted}) == 0;
    int rate = 22050;
    const std::vector<double> samples = loadWav(sox ? converted : raw, rate);
    const std::vector<double> out = trimmedSpeech(samples, rate, 20, 100);
    saveWav(path, out, rate);
    reportLines() << QStringLiteral("%1\t%2 s\t\"%3\"%4")
                         .arg(QFileInfo(path).dir().dirName() + QLatin1Char('/') + QFileInfo(path).fileName())
                         .arg(double(out.size()) / rate, 0, 'f', 2)
                         .arg(shown, said == shown ? QString() : QStringLiteral(" said \"%1\"").arg(said));
    QFile::remove(raw);
    QFile::remove(converted);
}

// Speaks many pieces with one Festival (the voice loaded once), each into its file; espeak-ng
// speaks those Festival cannot.
void speakAll(const std::vector<std::pair<QString, QString>>& pieces /* shown, file */, const Voices& voices) {
    const bool festival = !voices.festival.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("festival")).isEmpty();
    if (festival && !pieces.empty()) {
        const QString script = pieces.front().second + QStringLiteral(".scm");
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + script);
        std::vector<std::pair<QString, QString>> said;
        for (const auto& [shown, file] : pieces) said.emplace_back(contalino::voice::forVoice(shown), file + QStringLiteral(".raw.wav"));
        f.write(contalino::voice::festivalScript(said, voices.lexicon, voices.festival));
        f.close();
        QProcess p;
        p.start(QStringLiteral("festival"), {QStringLiteral("-b"), script});
        p.waitForFinished(600000);
        QFile::remove(script);
    }
    for (const auto& [shown, file] : pieces) {
        const QString raw = file + QStringLiteral(".raw.wav");
        const QString said = contalino::voice::forVoice(shown);
        if (QFileInfo(raw).size() < 1000) {
            QFile::remove(raw);
            const int rc = QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voices.espeak, QStringLiteral("-s"), QStringLiteral("130"),
                                                                           QStringLiteral("-w"), raw, said});
            if (rc != 0 || !QFile::exists(raw)) fail(QStringLiteral("neither Festival nor espeak-ng could speak ") + said);
        }
        finish(raw, file, shown, said);
    }
}

// The numbers 0..kLargestHomeNumber of every home language, each into VOCI/casa/<code>/N.wav:
// espeak-ng (which says each language's numbers by its own rules) at a child's pace, at 11 kHz
// (all a formant voice's sound; the program joins clips of any rate), trimmed and levelled as the
// Italian ones. Many at once: 1,414 short runs of espeak-ng and sox.
void makeHomeNumbers(const QString& voci) {
    const QString casa = mkdir(voci, QStringLiteral("casa"));
    struct Job {
        QString voice, said, raw, file;
    };
    std::vector<Job> jobs;
    for (const contalino::HomeLanguage& l : contalino::kHomeLanguages) {
        const QString folder = mkdir(casa, QLatin1String(l.code));
        for (int n = 0; n <= contalino::kLargestHomeNumber; ++n) {
            const QString file = folder + QStringLiteral("/%1.wav").arg(n);
            jobs.push_back({QLatin1String(l.voice), QString::number(n), file + QStringLiteral(".raw.wav"), file});
        }
    }
    // The values go to the shell as arguments, never into the command's text.
    const QString pipeline = QStringLiteral("espeak-ng -v \"$1\" -s 120 --stdout \"$2\" | sox -t wav - -r 11025 -c 1 -b 16 \"$3\"");
    const int parallel = std::max(2, QThread::idealThreadCount());
    std::vector<std::unique_ptr<QProcess>> running;
    // However long a loaded machine takes: a run is never cut off (its clip would be lost).
    auto waitOne = [&] {
        running.front()->waitForFinished(-1);
        running.erase(running.begin());
    };
    for (const Job& j : jobs) {
        if (int(running.size()) >= parallel) waitOne();
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("sh"), {QStringLiteral("-c"), pipeline, QStringLiteral("sh"), j.voice, j.said, j.raw});
        running.push_back(std::move(p));
    }
    while (!running.empty()) waitOne();
    std::map<QString, std::pair<double, double>> seconds;  // per language: all, longest
    for (const Job& j : jobs) {
        int rate = 11025;
        // A run that failed (a process the machine could not start) is tried once more, alone.
        if (!QFileInfo(j.raw).isFile() || QFileInfo(j.raw).size() < 100)
            QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), pipeline, QStringLiteral("sh"), j.voice, j.said, j.raw});
        const std::vector<double> samples = loadWav(j.raw, rate);
        if (samples.empty()) fail(QStringLiteral("espeak-ng could not say %1 in %2").arg(j.said, j.voice));
        const std::vector<double> out = trimmedSpeech(samples, rate, 20, 100);
        saveWav(j.file, out, rate);
        QFile::remove(j.raw);
        auto& [all, longest] = seconds[j.voice];
        all += double(out.size()) / rate;
        longest = std::max(longest, double(out.size()) / rate);
    }
    for (const contalino::HomeLanguage& l : contalino::kHomeLanguages) {
        const auto& [all, longest] = seconds[QLatin1String(l.voice)];
        reportLines() << QStringLiteral("casa/%1\t%2 numbers (espeak-ng %3), %4 s in all, the longest %5 s")
                             .arg(QLatin1String(l.code))
                             .arg(contalino::kLargestHomeNumber + 1)
                             .arg(QLatin1String(l.voice))
                             .arg(all, 0, 'f', 1)
                             .arg(longest, 0, 'f', 2);
    }
}


// The voice of one language under `root` (VOCI, or VOCI/<code> for a translation's): its nine
// number words for the voice exercises, every text a child reads piece by piece, the numbers said
// within them, and the list the program matches what it shows against.
void makeLanguageVoices(const QString& root, const QStringList& marked, const QStringList& words, const Voices& voices) {
    for (int n = 1; n <= 9; ++n) speak(words[n - 1], root + QStringLiteral("/%1.wav").arg(n), voices);
    const QString testi = mkdir(root, QStringLiteral("testi"));
    const QString numeri = mkdir(root, QStringLiteral("numeri"));
    std::vector<std::pair<QString, QString>> pieces;
    QStringList made;
    for (const QString& text : marked)
        for (const QString& piece : contalino::voice::piecesOf(text)) {
            const QString file = testi + QLatin1Char('/') + contalino::voice::keyOf(piece) + QStringLiteral(".wav");
            if (made.contains(file)) continue;
            made << file;
            pieces.emplace_back(piece, file);
        }
    for (int n = 0; n <= 100; ++n) pieces.emplace_back(QString::number(n), numeri + QStringLiteral("/%1.wav").arg(n));
    for (int n = 200; n <= 900; n += 100) pieces.emplace_back(QString::number(n), numeri + QStringLiteral("/%1.wav").arg(n));
    reportLines() << QStringLiteral("Spoken texts in %1: %2 marked in the code, %3 pieces voiced, %4 numbers (%5)")
                         .arg(contalino::language::current())
                         .arg(marked.size())
                         .arg(made.size())
                         .arg(110)
                         .arg(voices.festival.isEmpty() ? QStringLiteral("espeak-ng ") + voices.espeak : QStringLiteral("festival ") + voices.festival);
    speakAll(pieces, voices);
    QFile list(testi + QStringLiteral("/elenco.lst"));
    if (!list.open(QIODevice::WriteOnly) || list.write(assets::textList(marked)) < 0) fail(QStringLiteral("cannot write ") + list.fileName());
}


// A text as the language of now shows it; a counted one (`%n`) as each of its forms there, `%n`
// in the count's place: "Devi eseguire %n esercizio." and "Devi eseguire %n esercizi.".
QStringList formsOf(const QString& text) {
    const QByteArray source = text.toUtf8();
    if (!text.contains(QLatin1String("%n"))) return {contalino::tr(source.constData())};
    QStringList forms;
    // Counts enough to meet every form of the languages Qt knows (one, two, few, many, other).
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 25, 100, 101, 102, 105, 111, 112}) {
        QString form = contalino::tr(source.constData(), "", n);
        form.replace(QRegularExpression(QStringLiteral("(?<![%\\d])%1(?!\\d)").arg(n)), QStringLiteral("%n"));
        if (!forms.contains(form)) forms << form;
    }
    return forms;
}

}  // namespace

void makeVoices(const QString& program, const QString& textList) {
    const QString voci = mkdir(program, QStringLiteral("VOCI"));
    contalino::language::use(QLatin1String(contalino::kProgramLanguage), program);
    const QStringList sources = readTextList(textList);
    QStringList marked;
    for (const QString& text : sources) marked << formsOf(text);
    // The number words of the voice exercises: one word each, long enough for a child of five.
    const QStringList italianWords{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre"), QStringLiteral("quattro"), QStringLiteral("cinque"),
                                   QStringLiteral("sei"), QStringLiteral("sette"), QStringLiteral("otto"), QStringLiteral("nove")};
    makeLanguageVoices(voci, marked, italianWords, voicesOf(QStringLiteral("it")));
    makeHomeNumbers(voci);

    // Each translation (program/translations, made before the assets): the same texts as it gives
    // them, its ordinal sentences, and its words for 1..9 from ICU.
    const QStringList italianTables = tableTexts();
    for (const QString& code : contalino::language::available(program)) {
        if (code == QLatin1String(contalino::kProgramLanguage)) continue;
        if (!contalino::language::use(code, program)) fail(QStringLiteral("cannot load the translation ") + code);
        const auto spelled = contalino::spelledOut(code);
        if (!spelled) {
            reportLines() << QStringLiteral("Spoken texts in %1: not voiced (ICU has no number words for it)").arg(code);
            continue;
        }
        QStringList translated;
        for (const QString& text : sources)
            if (!italianTables.contains(text)) translated << formsOf(text);
        translated << tableTexts();
        translated.removeDuplicates();
        translated.sort();
        QStringList words;
        for (int n = 1; n <= 9; ++n) words << spelled->cardinals[n].toLower();
        makeLanguageVoices(mkdir(voci, code), translated, words, voicesOf(code));
    }
    contalino::language::use(QLatin1String(contalino::kProgramLanguage), program);
}

}  // namespace assets
