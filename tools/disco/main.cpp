// contalino-disco: the teacher's tool that prepares a child's student disk (any folder or USB
// stick) and reports what the child has done, with the same reading and bar arithmetic as the
// program's progress pages.
#include "core/catalogue.h"
#include "platform/filecalls.h"
#include "platform/paths.h"
#include "core/aids.h"
#include "core/homelanguages.h"
#include "core/language.h"
#include "path/classchanges.h"
#include "path/namerecording.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/textfile.h"
#include "teacher/class/classreport.h"
#include "teacher/child/aidsdialog.h"
#include "teacher/child/diskreport.h"
#include "path/classhistory.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/reports/spreadsheet.h"
#include "teacher/weeks/classweeks.h"
#include "teacher/weeks/weekseries.h"
#include "teacher/child/targets.h"
#include "teacher/child/week.h"
#include "tools/disco/proposals.h"

#include <QDate>
#include <QApplication>
#include <QStringList>

#include <cstring>
#include <string>
#include <vector>
#include <memory>

#include <csignal>
#ifdef _WIN32
#include <windows.h>
#endif
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace contalino::disco {
namespace {

const char* const kHelp = QT_TRANSLATE_NOOP(
    "contalino",
    "Uso: contalino-disco COMANDO CARTELLA [ARGOMENTI...]\n"
    "Prepara e legge il dischetto di un alunno di Contalino (una chiavetta o una cartella) e le\n"
    "classi (una cartella con una cartella per bambino).\n"
    "\n"
    "Comandi:\n"
    "  contalino-disco crea CARTELLA NOME\n"
    "      scrive il file dell'alunno (firma e nome) nella cartella del dischetto\n"
    "  contalino-disco imposta CARTELLA PAGINA INDICE RICHIESTI PERCENTUALE [SECONDI]\n"
    "      imposta un esercizio del percorso: pagina 1..5, indice 0..9 (0..7 a pagina 5),\n"
    "      risposte esatte richieste, percentuale per superarlo, tempo massimo facoltativo\n"
    "  contalino-disco togli CARTELLA PAGINA INDICE\n"
    "      toglie un esercizio dal percorso\n"
    "  contalino-disco togli CARTELLA\n"
    "      toglie dalla classe il bambino di questa cartella: la cartella va, con la data, in\n"
    "      «Bambini tolti» della classe (non si cancella niente) e si può rimettere\n"
    "  contalino-disco rimetti CLASSE [NOME]\n"
    "      rimette nella classe il bambino tolto con questo nome; senza NOME elenca i tolti\n"
    "  contalino-disco rinomina CARTELLA NOME\n"
    "      cambia il nome del bambino (la cartella resta com'è)\n"
    "  contalino-disco sposta CARTELLA CLASSE\n"
    "      sposta il bambino, con tutto il suo lavoro, in un'altra classe\n"
    "  contalino-disco figura CARTELLA [N]\n"
    "      sceglie la figura del bambino (1..100), quella che trova su «Chi sei?»; senza N\n"
    "      mostra la sua e quelle ancora libere nella classe\n"
    "  contalino-disco annulla CARTELLA\n"
    "      rimette gli obiettivi com'erano prima dell'ultima modifica: per una classe l'ultima\n"
    "      modifica fatta (a un bambino o a un gruppo), per un bambino la sua (ogni modifica, anche\n"
    "      dalla finestra dell'insegnante, conserva quelli di prima in Impostazionikvr/precedenti);\n"
    "      anche un annullamento si può annullare\n"
    "  contalino-disco storia CLASSE [annulla|ripeti]\n"
    "      la storia delle modifiche della classe (obiettivi, nomi, figure, gruppi, aiuti e\n"
    "      lingue, nuove settimane, bambini tolti, rimessi o spostati), dall'ultima; con annulla\n"
    "      annulla l'ultima, con ripeti rifà quella annullata, come Ctrl+Z e Ctrl+Y nella\n"
    "      finestra dell'insegnante\n"
    "  contalino-disco resoconto CARTELLA [--pdf FILE] [--ods FILE] [--csv FILE]\n"
    "      mostra per ogni esercizio del percorso obiettivo, ultimo risultato e barra;\n"
    "      con --pdf scrive anche il resoconto da stampare, con --ods il foglio di calcolo\n"
    "      (esercizi e volte, con numeri e date veri), con --csv gli esercizi in CSV\n"
    "  contalino-disco classe CARTELLA [--tutti] [--pdf FILE] [--ods FILE] [--csv FILE]\n"
    "      mostra la tabella della classe: un bambino per riga, un esercizio per colonna\n"
    "      (quelli nel percorso di qualcuno, o tutti e 48 con --tutti) e chi è da aiutare;\n"
    "      con --pdf la scrive in pagine da stampare, con --ods in un foglio di calcolo\n"
    "      (la tabella e gli esercizi di ogni bambino), con --csv gli esercizi in CSV\n"
    "  contalino-disco aggiungi CARTELLA NOME...\n"
    "      aggiunge alla classe un bambino per nome, ognuno con la sua cartella\n"
    "  contalino-disco aiuti CARTELLA [--voce si|no] [--scansione no|uno|due] [--passo SECONDI]\n"
    "                  [--tasti spazio|invio|tutti] [--suono-passo no|suono|voce]\n"
    "                  [--accetta SECONDI] [--ignora SECONDI]\n"
    "                  [--lingua-di-casa CODICE|no] [--lingua-di-casa-quando sempre|errore]\n"
    "                  [--lingua CODICE|no]\n"
    "      gli aiuti del bambino: testi letti ad alta voce, scansione con un sensore (un passo\n"
    "      ogni 0,5..5 secondi, il tasto che fa da sensore) o con due (Spazio va avanti, Invio\n"
    "      sceglie), un suono o la voce a ogni passo, per quanto il sensore va tenuto premuto\n"
    "      perché conti (0..2 s) e per quanto, dopo una pressione, le altre non contano (0..2 s),\n"
    "      i numeri detti anche nella lingua di casa del bambino (ogni volta, o solo dopo una\n"
    "      risposta sbagliata), la lingua in cui il programma parla al bambino (it, en; no: quella\n"
    "      del computer); senza opzioni li mostra. Di solito sono tutti spenti\n"
    "  contalino-disco lingue\n"
    "      elenca le lingue di casa: il codice per --lingua-di-casa e il nome\n"
    "  contalino-disco proposte CARTELLA [--accetta [N...]]\n"
    "      mostra per ogni bambino il passo successivo proposto dai suoi risultati (esercizi da\n"
    "      aggiungere, da togliere perché superati, percentuali), ciascuno con il suo perché;\n"
    "      con --accetta le scrive tutte, o solo quelle con i numeri N, come una modifica\n"
    "      degli obiettivi che «contalino-disco annulla» toglie\n"
    "  contalino-disco passo CARTELLA [--da-solo si|no] [--nuovi N]\n"
    "      il percorso che va avanti da solo (di solito spento): quando il bambino supera un\n"
    "      esercizio, il programma aggiunge il successivo proposto, al massimo N nuovi a\n"
    "      settimana (1..10); senza opzioni lo mostra\n"
    "  contalino-disco nuova-settimana CARTELLA\n"
    "      mette in archivio i risultati (di un dischetto o di tutta una classe) e fa ripartire\n"
    "      le barre da zero; gli obiettivi restano\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra la versione ed esce\n");

// The command line as the system gave it: a folder's name stays these bytes (a name that is not
// UTF-8, from an old PC or a stick, would become another name through a QString).
std::vector<std::string> rawArguments;

// The folder an argument names, as bytes.
fs::path folderArg(const QString& argument) {
#ifndef _WIN32
    // Each raw argument is decoded the way Qt decodes the command line and compared with the text
    // in hand; the match gives back the bytes as typed. A name that is not valid UTF-8 still
    // matches, because both sides went through the same lossy decoding.
    for (const std::string& raw : rawArguments)
        if (QString::fromLocal8Bit(raw) == argument) return raw;
#endif
    // Reached on Windows, and elsewhere for a text that was not an argument of its own.
    return pathOf(argument);
}

void print(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }

// Returns the exit code 1, so a command can end with "return fail(...)". The message goes to
// stderr and leaves stdout to the results.
int fail(const QString& message) {
    std::fprintf(stderr, "contalino-disco: %s\n", message.toUtf8().constData());
    return 1;
}

// Both bounds are included and the whole text has to be a number: "7x" is refused. `out` is
// written even on failure (0 for "7x", 9 for "9" within 1..5), so callers use it only after true.
bool toInt(const QString& s, int lo, int hi, int& out) {
    bool ok = false;
    out = s.toInt(&ok);
    return ok && out >= lo && out <= hi;
}

int create(const QStringList& a) {
    if (a.size() != 2) return fail(tr("crea vuole CARTELLA e NOME"));
    const QString name = a[1].trimmed();
    if (const QString problem = disk::nameProblem(name); !problem.isEmpty()) return fail(problem);
    std::error_code ec;
    sys::makeFolders(folderArg(a[0]), ec);
    disk::writeStudent(Drive::at(folderArg(a[0])), name);
    print(tr("Dischetto di %1 pronto.").arg(name));
    return 0;
}

// The page is checked first and && stops there if it is wrong, so exercisesOnPage is asked only
// about pages 1 to 5. Pages count from 1 and indexes from 0: a page with 8 exercises takes 0..7.
// Reads a[1] and a[2], so the caller checks the number of arguments beforehand.
bool exerciseArgs(const QStringList& a, int& page, int& index) {
    return toInt(a[1], 1, 5, page) && toInt(a[2], 0, catalogue::exercisesOnPage(page) - 1, index);
}

QString childName(const fs::path& folder);

// A change of one child's targets, as an entry of the history of the child's class.
std::optional<classroom::HistoryCapture> targetsEntry(const fs::path& childFolder) {
    std::optional<classroom::HistoryCapture> history = classroom::captureForChild(childFolder, classroom::ChangeKind::Targets, childName(childFolder));
    if (history) history->watchChild(bytesOf(childFolder.filename()));
    return history;
}

int set(const QStringList& a) {
    if (a.size() != 5 && a.size() != 6) return fail(tr("imposta vuole CARTELLA PAGINA INDICE RICHIESTI PERCENTUALE [SECONDI]"));
    int page = 0, index = 0, required = 0, pass = 0, seconds = 0;
    if (!exerciseArgs(a, page, index)) return fail(tr("pagina o indice non validi"));
    using namespace teacher;
    if (!toInt(a[3], kMinRequired, kMaxRequired, required))
        return fail(tr("le risposte richieste vanno da %1 a %2").arg(kMinRequired).arg(kMaxRequired));
    if (!toInt(a[4], kMinPass, kMaxPass, pass)) return fail(tr("la percentuale va da %1 a %2").arg(kMinPass).arg(kMaxPass));
    if (a.size() == 6 && !toInt(a[5], kMinSeconds, kMaxSeconds, seconds))
        return fail(tr("i secondi vanno da %1 a %2").arg(kMinSeconds).arg(kMaxSeconds));
    disk::Settings settings;
    settings.timeLimitActive = a.size() == 6;
    settings.timeLimitSeconds = std::int16_t(seconds);
    settings.requiredCount = std::int16_t(required);
    settings.passPercentage = std::int16_t(pass);
    const teacher::TargetsStep step(folderArg(a[0]));  // one change of the child's targets at a time
    if (!step.refusal.isEmpty()) return fail(step.refusal);
    std::optional<classroom::HistoryCapture> history = targetsEntry(folderArg(a[0]));
    const teacher::TargetsChange change = teacher::newTargetsChange();
    teacher::keepPreviousTargets(folderArg(a[0]), change);
    disk::writeSettings(Drive::at(folderArg(a[0])), disk::fileKey(page - 1, index), settings);
    print(tr("Impostato: %1").arg(teacher::title(catalogue::exercise(page, index))));
    if (const QString why = teacher::listInClass(folderArg(a[0]), change); !why.isEmpty()) return fail(why);
    if (history)
        if (const QString why = history->record(); !why.isEmpty()) return fail(why);
    return 0;
}

// Prints what was done, or fails with why it was not.
int outcome(const QStringList& done, const QString& why) {
    // An empty reason means success. Callers build the lines of `done` before the result is looked
    // at, so on failure they may hold an empty path or a name that was not applied; they are
    // dropped here unprinted.
    if (!why.isEmpty()) return fail(why);
    for (const QString& line : done) std::printf("%s\n", line.toUtf8().constData());
    return 0;
}

// The name for messages. When the student file cannot be read, the folder's own name stands in, so
// a damaged disk can still be named while it is removed or moved.
QString childName(const fs::path& folder) {
    try {
        return disk::readStudent(Drive::at(folder)).name;
    } catch (const std::exception&) {
        return shownPath(folder.filename());
    }
}

int removeChild(const QStringList& a) {
    const fs::path folder = folderArg(a[0]);
    const QString name = childName(folder);
    fs::path to;
    const QString why = classroom::removeChild(folder, QDate::currentDate(), &to);
    return outcome({tr("%1 non è più nella classe: la sua cartella ora è %2 (con «contalino-disco rimetti» torna nella classe).").arg(name, shownPath(to))}, why);
}

int unset(const QStringList& a) {
    if (a.size() == 1) return removeChild(a);
    if (a.size() != 3) return fail(tr("togli vuole CARTELLA PAGINA INDICE (un esercizio) o CARTELLA (un bambino della classe)"));
    int page = 0, index = 0;
    if (!exerciseArgs(a, page, index)) return fail(tr("pagina o indice non validi"));
    const teacher::TargetsStep step(folderArg(a[0]));
    if (!step.refusal.isEmpty()) return fail(step.refusal);
    std::optional<classroom::HistoryCapture> history = targetsEntry(folderArg(a[0]));
    const teacher::TargetsChange change = teacher::newTargetsChange();
    teacher::keepPreviousTargets(folderArg(a[0]), change);
    disk::removeSettings(Drive::at(folderArg(a[0])), disk::fileKey(page - 1, index));
    print(tr("Tolto dal percorso."));
    if (const QString why = teacher::listInClass(folderArg(a[0]), change); !why.isEmpty()) return fail(why);
    if (history)
        if (const QString why = history->record(); !why.isEmpty()) return fail(why);
    return 0;
}

// Takes "--name FILE" out of the arguments; false when the file name is missing.
bool takeOption(QStringList& a, const QString& name, QString& value) {
    const int at = int(a.indexOf(name));
    // An absent option is no error: `value` stays as it was, and callers read an empty one as "not
    // asked for".
    if (at < 0) return true;
    if (at + 1 >= a.size()) return false;
    value = a[at + 1];
    // Option and value both leave the list, so what remains can be counted as plain arguments:
    // "DISCO --pdf r.pdf" becomes "DISCO".
    a.remove(at, 2);
    return true;
}

// A class: its last change of targets (one child or a group); a child or a disk: its own last.
int undo(const QStringList& a) {
    if (a.size() != 1) return fail(tr("annulla vuole CARTELLA"));
    const std::optional<teacher::Undoable> last = teacher::lastUndoable(folderArg(a[0]), false);
    if (!last) return fail(tr("Non c'è nessuna modifica degli obiettivi da annullare."));
    print(tr("Annullo %1.").arg(last->description()));
    const teacher::UndoOutcome out = teacher::undoTargets(*last);
    if (!out.ok) return fail(out.lines.join(QLatin1Char(' ')));
    for (const QString& line : out.lines) std::printf("%s\n", line.toUtf8().constData());
    print(tr("Si può annullare anche questo: «contalino-disco annulla» di nuovo rimette quelli di prima."));
    return 0;
}

int history(const QStringList& a) {
    if (a.isEmpty() || a.size() > 2) return fail(tr("storia vuole CLASSE [annulla|ripeti]"));
    const fs::path folder = folderArg(a[0]);
    // A class whose last child was moved or taken out keeps its history, to take that back.
    std::error_code ec;
    if (!classroom::isClassFolder(folder) && !fs::is_regular_file(folder / classroom::kHistoryFile, ec))
        return fail(tr("%1 non è la cartella di una classe").arg(a[0]));
    if (a.size() == 2) {
        if (a[1] != QLatin1String("annulla") && a[1] != QLatin1String("ripeti")) return fail(tr("storia vuole CLASSE [annulla|ripeti]"));
        const classroom::HistoryOutcome out = a[1] == QLatin1String("annulla") ? classroom::undoLast(folder) : classroom::redoNext(folder);
        return outcome({out.message}, out.ok ? QString() : out.message);
    }
    const std::vector<classroom::HistoryEntry> entries = classroom::readHistory(folder);
    if (entries.empty()) print(tr("Nessuna modifica ancora."));
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        print(it->undone ? tr("%1 (annullata)").arg(it->description()) : it->description());
    return 0;
}

int report(const QStringList& args) {
    QStringList a = args;
    QString pdf, csv, ods;
    if (!takeOption(a, QStringLiteral("--pdf"), pdf) || !takeOption(a, QStringLiteral("--csv"), csv) || !takeOption(a, QStringLiteral("--ods"), ods))
        return fail(tr("--pdf, --ods e --csv vogliono il nome del file"));
    if (a.size() != 1) return fail(tr("resoconto vuole CARTELLA [--pdf FILE] [--ods FILE] [--csv FILE]"));
    const teacher::DiskReport r = teacher::readDisk(Drive::listed(folderArg(a[0])), a[0]);
    if (!r.reachable || !r.studentFile || !r.signatureOk) return fail(r.studentProblems.value(0));
    print(tr("Alunno: %1").arg(r.studentName));
    for (const QString& problem : r.studentProblems) print(problem);
    for (const teacher::ExerciseReport& e : r.exercises) {
        const QString title = teacher::title(*e.exercise);
        if (!e.problems.isEmpty()) {
            print(tr("p.%1 %2  problemi con i file di questo esercizio: %3").arg(e.exercise->page).arg(title, e.problems.join(QStringLiteral("; "))));
            continue;
        }
        if (!e.onPath) continue;
        QString line = tr("p.%1 %2  obiettivo %3").arg(e.exercise->page).arg(title, teacher::targetText(e));
        if (!e.records.empty())
            line += tr("; ultimo: %1 il %2 (%3)").arg(teacher::resultText(e.records.back()), e.records.back().date, teacher::runsText(e.runCount));
        line += tr("; barra %1%, %2").arg(teacher::barPercent(e)).arg(teacher::verdict(e));
        std::printf("%s\n", line.toUtf8().constData());
    }
    if (!pdf.isEmpty()) {
        QString error;
        if (!teacher::writeReportPdf(pdf, r, QDate::currentDate(), &error, teacher::readWeeks(folderArg(a[0])))) return fail(error);
        print(tr("Resoconto scritto in %1").arg(pdf));
    }
    if (!csv.isEmpty()) {
        QString error;
        if (!teacher::writeSpreadsheet(csv, {{r.studentName, &r}}, &error)) return fail(error);
        print(tr("Foglio di calcolo scritto in %1").arg(csv));
    }
    if (!ods.isEmpty()) {
        QString error;
        if (!teacher::writeOds(ods, teacher::childWorkbook(r), &error)) return fail(error);
        print(tr("Foglio di calcolo scritto in %1").arg(ods));
    }
    return 0;
}

int showClass(const QStringList& args) {
    QStringList a = args;
    const bool all = a.removeAll(QStringLiteral("--tutti")) > 0;
    QString pdf, csv, ods;
    if (!takeOption(a, QStringLiteral("--pdf"), pdf) || !takeOption(a, QStringLiteral("--csv"), csv) || !takeOption(a, QStringLiteral("--ods"), ods))
        return fail(tr("--pdf, --ods e --csv vogliono il nome del file"));
    if (a.size() != 1) return fail(tr("classe vuole CARTELLA [--tutti] [--pdf FILE] [--ods FILE] [--csv FILE]"));
    const fs::path folder = folderArg(a[0]);
    if (!classroom::isClassFolder(folder)) {
        const FolderListing l = listFolder(folder);
        if (!l.readable) return fail(tr("la cartella della classe %1 non si raggiunge (%2)").arg(a[0], systemReason(l.error)));
        return fail(tr("%1 non è la cartella di una classe").arg(a[0]));
    }
    const teacher::ClassReport r = teacher::readClassReport(folder);
    for (const QString& line : teacher::classTableLines(r, all)) std::printf("%s\n", line.toUtf8().constData());
    QString error;
    if (!pdf.isEmpty()) {
        const teacher::ClassWeeks weeks = teacher::readClassWeeks(r, {});
        if (!teacher::writeClassPdf(pdf, r, QDate::currentDate(), &error, all, &weeks)) return fail(error);
    }
    if (!csv.isEmpty() && !teacher::writeSpreadsheet(csv, teacher::sheetOf(r), &error)) return fail(error);
    if (!ods.isEmpty() && !teacher::writeOds(ods, teacher::classWorkbook(r, all), &error)) return fail(error);
    // A child whose folder cannot be used is in the table with the reason; the exit code says so.
    int broken = 0;
    for (const teacher::ChildReport& c : r.children) broken += c.child.problem.isEmpty() ? 0 : 1;
    if (broken > 0) return fail(teacher::byCount(broken, QT_TR_NOOP("la cartella di 1 bambino ha un problema (vedi la tabella)"), QT_TR_NOOP("le cartelle di %1 bambini hanno un problema (vedi la tabella)")));
    return 0;
}

int addToClass(const QStringList& a) {
    if (a.size() < 2) return fail(tr("aggiungi vuole CARTELLA e almeno un NOME"));
    const fs::path folder = folderArg(a[0]);
    if (!fs::is_directory(folder)) return fail(tr("la cartella %1 non c'è").arg(a[0]));
    if (holdsStudentFile(folder)) return fail(tr("%1 è il dischetto di un alunno, non una classe").arg(a[0]));
    const classroom::Added added = classroom::addChildren(folder, a.mid(1));
    for (const QString& name : added.added) print(tr("Aggiunto: %1").arg(name));
    for (const QString& why : added.skipped) std::fprintf(stderr, "contalino-disco: %s\n", tr("non aggiunto %1").arg(why).toUtf8().constData());
    if (!added.shared.isEmpty())
        print(tr("Attenzione: le %1 figure sono già tutte di qualcuno: %2. Su «Chi sei?» questi bambini si riconoscono dal nome.")
                  .arg(classroom::kPictureCount)
                  .arg(added.shared.join(QStringLiteral("; "))));
    return added.skipped.isEmpty() ? 0 : 1;
}

int restore(const QStringList& a) {
    if (a.isEmpty()) return fail(tr("rimetti vuole CLASSE [NOME]"));
    const fs::path folder = folderArg(a[0]);
    if (a.size() == 1) {
        const auto removed = classroom::removedChildren(folder);
        if (removed.empty()) print(tr("Nessun bambino tolto da questa classe."));
        for (const classroom::RemovedChild& r : removed)
            print(tr("%1 (tolto il %2)").arg(r.name.isEmpty() ? shownPath(r.folder.filename()) : r.name, r.removedOn.toString(QStringLiteral("dd/MM/yyyy"))));
        return 0;
    }
    const QString name = a.mid(1).join(QLatin1Char(' '));
    fs::path to;
    const QString why = classroom::restoreChild(folder, name, &to);
    return outcome({tr("%1 è di nuovo nella classe (%2).").arg(why.isEmpty() ? childName(to) : name, shownPath(to))}, why);
}

int rename(const QStringList& a) {
    if (a.size() < 2) return fail(tr("rinomina vuole CARTELLA e NOME"));
    const QString name = a.mid(1).join(QLatin1Char(' ')).trimmed();
    return outcome({tr("Ora si chiama %1.").arg(name)}, classroom::renameChild(folderArg(a[0]), name));
}

int move(const QStringList& a) {
    if (a.size() != 2) return fail(tr("sposta vuole CARTELLA e CLASSE"));
    const fs::path folder = folderArg(a[0]);
    const QString name = childName(folder);
    fs::path to;
    const QString why = classroom::moveChild(folder, folderArg(a[1]), &to);
    return outcome({tr("%1 ora è nella classe %2 (%3).").arg(name, shownPath(to.parent_path().filename()), shownPath(to))}, why);
}

int picture(const QStringList& a) {
    if (a.size() != 1 && a.size() != 2) return fail(tr("figura vuole CARTELLA [N]"));
    const fs::path folder = folderArg(a[0]);
    if (a.size() == 2) {
        int n = 0;
        if (!toInt(a[1], 1, classroom::kPictureCount, n)) return fail(tr("le figure vanno da 1 a %1").arg(classroom::kPictureCount));
        return outcome({tr("La figura di %1 ora è %2 (%3).").arg(childName(folder)).arg(n).arg(classroom::pictureName(n))},
                      classroom::choosePicture(folder, n));
    }
    if (!holdsStudentFile(folder)) return fail(tr("%1 non è la cartella di un bambino").arg(a[0]));
    const int now = classroom::readPicture(folder);
    print(now > 0 ? tr("La figura di %1 è %2 (%3).").arg(childName(folder)).arg(now).arg(classroom::pictureName(now))
                  : tr("%1 non ha ancora una figura.").arg(childName(folder)));
    const std::vector<QString> owners = classroom::pictureOwners(folder.parent_path());
    QStringList free;
    for (int p = 1; p <= classroom::kPictureCount; ++p)
        if (owners[std::size_t(p)].isEmpty()) free << QStringLiteral("%1 %2").arg(p).arg(classroom::pictureName(p));
    print(tr("Libere nella classe: %1")
              .arg(free.isEmpty() ? tr("nessuna (le %1 figure sono già tutte di qualcuno)").arg(classroom::kPictureCount) : free.join(QStringLiteral(", "))));
    return 0;
}

int listHomeLanguages(const QStringList& args) {
    if (!args.isEmpty()) return fail(tr("lingue non vuole altro"));
    for (const HomeLanguage& l : kHomeLanguages) std::printf("%s\t%s\n", l.code, tr(l.name).toUtf8().constData());
    return 0;
}

int aids(const QStringList& args) {
    QStringList a = args;
    if (a.isEmpty()) return fail(tr("aiuti vuole CARTELLA"));
    const fs::path folder = folderArg(a.takeFirst());
    if (!holdsStudentFile(folder)) return fail(tr("%1 non è la cartella di un bambino").arg(shownPath(folder)));
    Aids aids = readAids(Drive::at(folder));
    const Aids before = aids;
    auto value = [&](const QString& option, const QStringList& allowed, QString& out) -> bool {
        const int at = int(a.indexOf(option));
        if (at < 0) return true;
        if (at + 1 >= a.size() || !allowed.contains(a[at + 1].toLower())) return false;
        out = a[at + 1].toLower();
        a.remove(at, 2);
        return true;
    };
    QString voice, scan, step, keys, cue, home, homeWhen, language;
    QStringList programLanguages{QStringLiteral("no")};
    programLanguages << language::available(QCoreApplication::applicationDirPath());
    if (!value(QStringLiteral("--lingua"), programLanguages, language))
        return fail(tr("--lingua vuole no o la lingua del programma per il bambino: %1").arg(programLanguages.mid(1).join(QStringLiteral(", "))));
    QStringList languages{QStringLiteral("no")};
    for (const HomeLanguage& l : kHomeLanguages) languages << QLatin1String(l.code);
    if (!value(QStringLiteral("--lingua-di-casa"), languages, home))
        return fail(tr("--lingua-di-casa vuole no o il codice di una lingua (contalino-disco lingue le elenca)"));
    if (!value(QStringLiteral("--lingua-di-casa-quando"), {QStringLiteral("sempre"), QStringLiteral("errore")}, homeWhen))
        return fail(tr("--lingua-di-casa-quando vuole sempre o errore"));
    if (!value(QStringLiteral("--voce"), {QStringLiteral("si"), QStringLiteral("sì"), QStringLiteral("no")}, voice))
        return fail(tr("--voce vuole si o no"));
    if (!value(QStringLiteral("--scansione"), {QStringLiteral("no"), QStringLiteral("uno"), QStringLiteral("due")}, scan))
        return fail(tr("--scansione vuole no, uno o due"));
    if (!value(QStringLiteral("--tasti"), {QStringLiteral("spazio"), QStringLiteral("invio"), QStringLiteral("tutti")}, keys))
        return fail(tr("--tasti vuole spazio, invio o tutti"));
    if (!value(QStringLiteral("--suono-passo"), {QStringLiteral("no"), QStringLiteral("suono"), QStringLiteral("voce")}, cue))
        return fail(tr("--suono-passo vuole no, suono o voce"));
    // Seconds within a range ("1,5" or "1.5"); anything else (nan, inf, out of range) is refused.
    auto seconds = [&](const QString& option, double low, double high, double& out) -> bool {
        const int at = int(a.indexOf(option));
        if (at < 0) return true;
        const std::optional<double> s = at + 1 < a.size() ? secondsIn(a[at + 1], low, high) : std::nullopt;
        if (!s) return false;
        out = *s;
        a.remove(at, 2);
        return true;
    };
    if (!seconds(QStringLiteral("--passo"), Aids::kFastestStep, Aids::kSlowestStep, aids.stepSeconds))
        return fail(tr("--passo vuole i secondi di un passo, da 0,5 a 5"));
    if (!seconds(QStringLiteral("--accetta"), 0, Aids::kLongestAccept, aids.acceptSeconds))
        return fail(tr("--accetta vuole i secondi per cui il sensore va tenuto premuto, da 0 a 2"));
    if (!seconds(QStringLiteral("--ignora"), 0, Aids::kLongestIgnore, aids.ignoreSeconds))
        return fail(tr("--ignora vuole i secondi in cui, dopo una pressione, le altre non contano, da 0 a 2"));
    if (!a.isEmpty()) return fail(tr("opzione sconosciuta: %1").arg(a.first()));
    if (!voice.isEmpty()) aids.voice = voice != QLatin1String("no");
    if (!scan.isEmpty()) aids = parseAids(aidsText(aids) + QStringLiteral("scansione=") + scan);
    if (!keys.isEmpty()) aids = parseAids(aidsText(aids) + QStringLiteral("tasti=") + keys);
    if (!cue.isEmpty()) aids = parseAids(aidsText(aids) + QStringLiteral("suono-passo=") + cue);
    if (!home.isEmpty()) aids.homeLanguage = home == QLatin1String("no") ? QString() : home;
    if (!language.isEmpty()) aids.language = language == QLatin1String("no") ? QString() : language;
    if (!homeWhen.isEmpty()) aids.homeWhen = homeWhen == QLatin1String("errore") ? Aids::HomeWhen::AfterWrong : Aids::HomeWhen::Always;
    if (aids != before)
        // A child who listens finds the names of the class said on "Chi sei?"; in a class, the
        // change is one entry of its history.
        if (const QString why = teacher::saveAids(folder, aids, teacher::oneLine(childName(folder), disk::kMaxNameLength)); !why.isEmpty()) return fail(why);
    print(tr("Aiuti di %1: %2.").arg(childName(folder), describeAids(aids)));
    return 0;
}

int newWeek(const QStringList& a) {
    if (a.size() != 1) return fail(tr("nuova-settimana vuole CARTELLA"));
    const fs::path folder = folderArg(a[0]);
    std::vector<std::pair<fs::path, QString>> children;
    if (classroom::isClassFolder(folder)) {
        for (const classroom::Child& c : classroom::readClass(folder)) children.emplace_back(c.folder, c.name);
    } else if (holdsStudentFile(folder)) {
        children.emplace_back(folder, disk::readStudent(Drive::at(folder)).name);
    } else {
        return fail(tr("%1 non è né un dischetto né una classe").arg(a[0]));
    }
    bool allWell = true;
    // A class's new week is one entry of its history, every child's results moved.
    std::optional<classroom::HistoryCapture> history;
    if (classroom::isClassFolder(folder)) history.emplace(folder, classroom::ChangeKind::Week);
    for (const auto& [child, name] : children) {
        const teacher::NewWeek w = teacher::startNewWeek(child, QDate::currentDate(), teacher::oneLine(name, disk::kMaxNameLength), history ? &*history : nullptr);
        const bool ok = w.outcome == teacher::WeekOutcome::Started || w.outcome == teacher::WeekOutcome::NothingToArchive;
        allWell = allWell && ok;
        std::fprintf(ok ? stdout : stderr, "%s\n", w.message.toUtf8().constData());
    }
    if (history)
        if (const QString why = history->record(); !why.isEmpty()) return fail(why);
    return allWell ? 0 : 1;
}

int unknownCommand(const QString& command) { return fail(tr("comando sconosciuto: %1 (prova --help)").arg(command)); }

// A write that failed: the disk or folder named, the reason in words, and for a right refused
// what the school's technician should change.
int failedWrite(const std::exception& e, const QStringList& args) {
    int code = 0;
    if (const auto* f = dynamic_cast<const FileError*>(&e)) code = f->code();
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) code = f->code().value();
    const QString advice = args.isEmpty() ? QString() : rightsAdvice(code, folderArg(args[0]));
    if (!advice.isEmpty()) return fail(tr("non riesco a scrivere nella cartella %1 (%2). %3").arg(args[0], failureReason(e), advice));
    if (args.isEmpty()) return fail(tr("non riesco a scrivere sul dischetto (%1)").arg(failureReason(e)));
    return fail(tr("non riesco a scrivere sul dischetto %1 (%2)").arg(shownPath(folderArg(args[0])), failureReason(e)));
}

}  // namespace
}  // namespace contalino::disco

using namespace contalino;
using namespace contalino::disco;

int main(int argc, char** argv) {
    // A file-size limit or a full disk ends a write with an error the teacher is told about,
    // not with the tool killed half-way.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef _WIN32
    // What the tool prints is UTF-8 (as on Linux): the console is told so, and "Niccolò" shows.
    SetConsoleOutputCP(CP_UTF8);
#endif
    // The PDF report is drawn with the fonts of a GUI application, on no screen (on Windows its
    // own platform draws with the system's fonts and shows no window); a widgets application, as
    // the weeks' charts on the pages are drawn with Qt Charts' graphics items.
    bool pdf = false;
    for (int i = 1; i < argc; ++i) pdf = pdf || std::strcmp(argv[i], "--pdf") == 0;
#ifndef _WIN32
    if (pdf) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const std::unique_ptr<QCoreApplication> app = pdf ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    language::useThisPcs();
    QStringList args = QCoreApplication::arguments().mid(1);
    rawArguments.assign(argv + 1, argv + argc);
    if (!args.isEmpty() && args[0] == QLatin1String("--version")) {
        std::puts("contalino-disco " CONTALINO_VERSION);
        return 0;
    }
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") || args[0] == QLatin1String("aiuto")) {
        std::fputs(tr(kHelp).toUtf8().constData(), args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("crea")) return create(args);
        if (command == QLatin1String("imposta")) return set(args);
        if (command == QLatin1String("togli")) return unset(args);
        if (command == QLatin1String("annulla")) return undo(args);
        if (command == QLatin1String("storia")) return history(args);
        if (command == QLatin1String("resoconto")) return report(args);
        if (command == QLatin1String("classe")) return showClass(args);
        if (command == QLatin1String("aggiungi")) return addToClass(args);
        if (command == QLatin1String("nuova-settimana")) return newWeek(args);
        if (command == QLatin1String("rimetti")) return restore(args);
        if (command == QLatin1String("rinomina")) return rename(args);
        if (command == QLatin1String("sposta")) return move(args);
        if (command == QLatin1String("figura")) return picture(args);
        if (command == QLatin1String("aiuti")) return aids(args);
        if (command == QLatin1String("lingue")) return listHomeLanguages(args);
        if (command == QLatin1String("passo")) return args.isEmpty() ? fail(tr("passo vuole CARTELLA")) : selfMoving(folderArg(args[0]), args.mid(1));
        if (command == QLatin1String("proposte")) return args.isEmpty() ? fail(tr("proposte vuole CARTELLA")) : proposals(folderArg(args[0]), args.mid(1));
    } catch (const std::exception& e) {
        return failedWrite(e, args);
    }
    return unknownCommand(command);
}
