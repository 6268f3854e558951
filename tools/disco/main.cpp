// contalino-disco: the teacher's tool that prepares a child's student disk (any folder or USB
// stick) and reports what the child has done, with the same reading and bar arithmetic as the
// program's progress pages.
#include "core/catalogue.h"
#include "path/bars.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace contalino;
namespace fs = std::filesystem;

namespace {

const char* const kHelp =
    "contalino-disco: prepara e legge il dischetto di un alunno di Contalino.\n"
    "\n"
    "Uso:\n"
    "  contalino-disco crea CARTELLA NOME\n"
    "      scrive il file dell'alunno (firma e nome) nella cartella del dischetto\n"
    "  contalino-disco imposta CARTELLA PAGINA INDICE RICHIESTI PERCENTUALE [SECONDI]\n"
    "      imposta un esercizio del percorso: pagina 1..5, indice 0..9 (0..7 a pagina 5),\n"
    "      risposte esatte richieste, percentuale per superarlo, tempo massimo facoltativo\n"
    "  contalino-disco togli CARTELLA PAGINA INDICE\n"
    "      toglie un esercizio dal percorso\n"
    "  contalino-disco resoconto CARTELLA\n"
    "      mostra per ogni esercizio del percorso obiettivo, ultimo risultato e barra\n";

int fail(const QString& message) {
    std::fprintf(stderr, "contalino-disco: %s\n", message.toLocal8Bit().constData());
    return 1;
}

bool toInt(const QString& s, int lo, int hi, int& out) {
    bool ok = false;
    out = s.toInt(&ok);
    return ok && out >= lo && out <= hi;
}

int create(const QStringList& a) {
    if (a.size() != 2) return fail(QStringLiteral("crea vuole CARTELLA e NOME"));
    const QString name = a[1].trimmed();
    if (const QString problem = disk::nameProblem(name); !problem.isEmpty()) return fail(problem);
    fs::create_directories(a[0].toStdString());
    disk::writeStudent(Drive::at(a[0].toStdString()), name);
    std::printf("Dischetto di %s pronto.\n", name.toLocal8Bit().constData());
    return 0;
}

bool exerciseArgs(const QStringList& a, int& page, int& index) {
    return toInt(a[1], 1, 5, page) && toInt(a[2], 0, catalogue::exercisesOnPage(page) - 1, index);
}

int set(const QStringList& a) {
    if (a.size() != 5 && a.size() != 6) return fail(QStringLiteral("imposta vuole CARTELLA PAGINA INDICE RICHIESTI PERCENTUALE [SECONDI]"));
    int page = 0, index = 0, required = 0, pass = 0, seconds = 0;
    if (!exerciseArgs(a, page, index)) return fail(QStringLiteral("pagina o indice non validi"));
    if (!toInt(a[3], 1, 327, required)) return fail(QStringLiteral("le risposte richieste vanno da 1 a 327"));
    if (!toInt(a[4], 0, 100, pass)) return fail(QStringLiteral("la percentuale va da 0 a 100"));
    if (a.size() == 6 && !toInt(a[5], 1, 32767, seconds)) return fail(QStringLiteral("i secondi vanno da 1 a 32767"));
    disk::Settings settings;
    settings.timeLimitActive = a.size() == 6;
    settings.timeLimitSeconds = std::int16_t(seconds);
    settings.requiredCount = std::int16_t(required);
    settings.passPercentage = std::int16_t(pass);
    disk::writeSettings(Drive::at(a[0].toStdString()), disk::fileKey(page - 1, index), settings);
    std::printf("Impostato: %s\n", QString::fromUtf8(catalogue::exercise(page, index).caption).remove(QLatin1Char('&')).simplified().toLocal8Bit().constData());
    return 0;
}

int unset(const QStringList& a) {
    if (a.size() != 3) return fail(QStringLiteral("togli vuole CARTELLA PAGINA INDICE"));
    int page = 0, index = 0;
    if (!exerciseArgs(a, page, index)) return fail(QStringLiteral("pagina o indice non validi"));
    const Drive d = Drive::at(a[0].toStdString());
    std::error_code ec;
    fs::remove(d.resolve(disk::settingsPath(disk::fileKey(page - 1, index))), ec);
    std::printf("Tolto dal percorso.\n");
    return 0;
}

int report(const QStringList& a) {
    if (a.size() != 1) return fail(QStringLiteral("resoconto vuole CARTELLA"));
    const Drive d = Drive::at(a[0].toStdString());
    try {
        const disk::Student s = disk::readStudent(d);
        if (s.signature != QLatin1String(disk::kSignature)) return fail(QStringLiteral("non è un dischetto di Contalino"));
        std::printf("Alunno: %s\n", s.name.toLocal8Bit().constData());
    } catch (const std::exception&) {
        return fail(QStringLiteral("manca il file dell'alunno"));
    }
    for (const Exercise& e : catalogue::all()) {
        const QString key = disk::fileKey(e.page - 1, e.index);
        const QString title = QString::fromUtf8(e.caption).remove(QLatin1Char('&')).simplified();
        try {
            if (!d.fileExists(disk::settingsPath(key))) continue;
            const disk::Settings set = disk::readSettings(d, key, true);
            QString line = QStringLiteral("p.%1 %2  obiettivo %3 esatte").arg(e.page).arg(title).arg(set.requiredCount);
            if (set.timeLimitActive) line += QStringLiteral(" in %1 s").arg(set.timeLimitSeconds);
            line += QStringLiteral(", superato al %1%").arg(set.passPercentage);
            const float full = float(barSize(e.page, e.index).width);
            float green = 0;
            if (d.fileExists(disk::resultPath(key)))
                if (const auto r = disk::readLastResult(d, key)) {
                    line += QStringLiteral("; ultimo: %1 esatte, %2 errori, %3 s il %4").arg(r->correct).arg(r->errors).arg(r->seconds).arg(r->date);
                    green = barWidth({r->correct, r->errors, r->seconds, set.timeLimitActive, set.timeLimitSeconds, set.requiredCount}, full).green;
                }
            const QString verdict = barFull(full, green)               ? QStringLiteral("fatto")
                                    : !belowPass(full, set.passPercentage, green) ? QStringLiteral("superato")
                                                                                : QStringLiteral("da superare");
            line += QStringLiteral("; barra %1%, %2").arg(int(green * 100 / full)).arg(verdict);
            std::printf("%s\n", line.toLocal8Bit().constData());
        } catch (const std::exception&) {
            std::printf("p.%d %s  problemi con i file di questo esercizio\n", e.page, title.toLocal8Bit().constData());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit or a full disk ends a write with an error the teacher is told about,
    // not with the tool killed half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") || args[0] == QLatin1String("aiuto")) {
        std::fputs(kHelp, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("crea")) return create(args);
        if (command == QLatin1String("imposta")) return set(args);
        if (command == QLatin1String("togli")) return unset(args);
        if (command == QLatin1String("resoconto")) return report(args);
    } catch (const std::exception& e) {
        return fail(QStringLiteral("non riesco a scrivere sul dischetto (%1)").arg(QString::fromLocal8Bit(e.what())));
    }
    return fail(QStringLiteral("comando sconosciuto: %1 (prova --help)").arg(command));
}
