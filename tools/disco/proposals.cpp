// contalino-disco proposte CARTELLA [--accetta [N...]]: each child's proposals, numbered, with
// their reasons; with --accetta all of them (or the numbered ones) are written as one change of
// targets, which "contalino-disco annulla" takes back.
#include "tools/disco/proposals.h"

#include "path/classfolder.h"
#include "platform/drive.h"
#include "platform/texts.h"
#include "teacher/nextstep/proposals.h"
#include "teacher/nextstep/selfmoving.h"

#include <QDate>

#include <cstdio>
#include <set>

namespace contalino::disco {

namespace {

void say(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }

int refuse(const QString& message) {
    std::fprintf(stderr, "contalino-disco: %s\n", message.toUtf8().constData());
    return 1;
}

}  // namespace

int proposals(const std::filesystem::path& folder, const QStringList& args) {
    QStringList a = args;
    const bool accept = a.removeAll(QStringLiteral("--accetta")) > 0;
    std::set<int> chosen;
    for (const QString& n : a) {
        bool ok = false;
        const int number = n.toInt(&ok);
        if (!ok || number < 1) return refuse(tr("proposte vuole CARTELLA [--accetta [N...]], N il numero di una proposta"));
        if (!accept) return refuse(tr("i numeri delle proposte vanno dopo --accetta"));
        chosen.insert(number);
    }
    if (!classroom::isClassFolder(folder) && !holdsStudentFile(folder))
        return refuse(tr("%1 non è né un dischetto né una classe").arg(shownPath(folder)));

    const teacher::NextSteps steps = teacher::readNextSteps(folder, QDate::currentDate());
    std::vector<teacher::Accepted> accepted;
    int number = 0;
    std::set<int> seen;
    for (std::size_t i = 0; i < steps.children.size(); ++i) {
        const teacher::ChildNextStep& c = steps.children[i];
        const QString name = teacher::oneLine(c.name.isEmpty() ? shownPath(c.folder.filename()) : c.name, 40);
        if (!c.problem.isEmpty()) {
            say(tr("%1: nessuna proposta (%2).").arg(name, c.problem));
            continue;
        }
        if (c.proposals.empty()) {
            say(tr("%1: nessuna proposta.").arg(name));
            continue;
        }
        say(name);
        teacher::Accepted mine{i, {}};
        for (const nextstep::Proposal& p : c.proposals) {
            ++number;
            say(QStringLiteral("  %1. %2").arg(number).arg(teacher::what(p)));
            say(QStringLiteral("     %1").arg(teacher::reason(c.name, p)));
            if (accept && (chosen.empty() || chosen.count(number))) {
                mine.proposals.push_back(p);
                seen.insert(number);
            }
        }
        if (!mine.proposals.empty()) accepted.push_back(std::move(mine));
    }
    for (int n : chosen)
        if (!seen.count(n)) return refuse(tr("non c'è la proposta %1 (sono %2)").arg(n).arg(number));
    if (!accept) {
        if (number > 0) say(tr("Per accettarle: contalino-disco proposte CARTELLA --accetta (tutte) o --accetta N... (solo quelle)."));
        return 0;
    }
    int changed = 0, taken = int(seen.size());
    const QStringList failures = teacher::acceptNextSteps(steps, accepted, &changed);
    for (const QString& f : failures) std::fprintf(stderr, "contalino-disco: %s\n", f.toUtf8().constData());
    say(tr("%1 per %2: «contalino-disco annulla» le toglie tutte.")
            .arg(teacher::byCount(taken, QT_TR_NOOP("Accettata %1 proposta"), QT_TR_NOOP("Accettate %1 proposte")),
                 teacher::byCount(changed, QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini"))));
    return failures.isEmpty() ? 0 : 1;
}

int selfMoving(const std::filesystem::path& folder, const QStringList& args) {
    if (!holdsStudentFile(folder)) return refuse(tr("%1 non è la cartella di un bambino").arg(shownPath(folder)));
    teacher::SelfMoving s = teacher::readSelfMoving(folder);
    for (int i = 0; i < args.size(); i += 2) {
        const QString option = args[i], value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = false;
        const int n = value.toInt(&ok);
        if (option == QLatin1String("--da-solo") && (value == QLatin1String("si") || value == QStringLiteral("sì") || value == QLatin1String("no")))
            s.on = value != QLatin1String("no");
        else if (option == QLatin1String("--nuovi") && ok && n >= 1 && n <= teacher::kMaxNewAWeek)
            s.newAWeek = n;
        else
            return refuse(tr("passo vuole CARTELLA [--da-solo si|no] [--nuovi N], N da 1 a %1").arg(teacher::kMaxNewAWeek));
    }
    if (!args.isEmpty())
        if (const QString why = teacher::saveSelfMoving(folder, s, teacher::readDisk(Drive::at(folder), shownPath(folder)).studentName);
            !why.isEmpty())
            return refuse(why);
    say(tr("Il percorso: %1.").arg(teacher::describeSelfMoving(s)));
    return 0;
}

}  // namespace contalino::disco
