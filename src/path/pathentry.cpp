#include "path/pathentry.h"
#include "platform/paths.h"
#include "core/voicetext.h"

#include "core/routines.h"
#include "core/navigator.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"

namespace contalino {

void EntrataPercorso(App& app) {
    if (app.classFolder) {
        app.navigator->show(ScreenId::FormChiSei);
        return;
    }
    app.say(SPOKEN("Inserisci il tuo floppy."), BoxIcon::Information);
    // Any mounted volume will do for telling a wrong disk from no disk at all.
    app.drive.setStudentDiskOnly(false);
    checkDiskAndGreet(app);
}

bool checkDiskAndGreet(App& app) {
    try {
        if (!EsisteFile(app, disk::studentPath())) {
            app.say(SPOKEN("Non è il dischetto esatto!"), BoxIcon::Critical);
            return false;
        }
        const disk::Student student = disk::readStudent(app.drive);
        app.state.studentName = student.name;
        if (student.signature != QLatin1String(disk::kSignature)) {
            app.say(SPOKEN("Non è il dischetto esatto!"), BoxIcon::Critical);
            return false;
        }
    } catch (const std::exception&) {
        app.say(SPOKEN("Non hai inserito il dischetto esatto!"), BoxIcon::Critical);
        return false;
    }
    // The child's own aids, and the name as the teacher recorded it, before the greeting says it.
    bool ownAids = false;
    try {
        ownAids = app.drive.fileExists(QStringLiteral("a:\\") + QLatin1String(kAidsFile));
    } catch (const std::exception&) {
    }
    app.aids = ownAids ? readAids(app.drive) : app.pcAids;
    app.childChosen = true;
    app.applyLanguage();
    app.navigator->aidsChanged();
    if (app.speech && app.drive.fileExists(QStringLiteral("a:\\") + QLatin1String(kNameRecording)))
        app.speech->addName(app.state.studentName, textOf(app.drive.resolve(QStringLiteral("a:\\") + QLatin1String(kNameRecording))));
    app.say(SPOKEN("Ciao %1. Ti mostro l'elenco dei tuoi esercizi.").arg(app.state.studentName));
    app.state.pathMode = true;
    app.drive.setStudentDiskOnly(true);
    app.navigator->show(ScreenId::FormBarre0);
    return true;
}

namespace {
// What the child is told when the folder that holds their work cannot be reached: the class
// folder gone (a stick pulled out, the school's share not answering), or their own folder gone
// from a class that is there.
QString unreachableText(const App& app) {
    const bool classThere = app.classFolder && classroom::isClassFolder(*app.classFolder);
    return classThere ? SPOKEN("%1, non trovo più la tua cartella nella classe: qui non posso salvare il tuo lavoro.").arg(app.state.studentName)
                      : SPOKEN("%1, non riesco più a raggiungere la cartella della classe: forse la chiavetta è stata tolta o la rete non "
                               "funziona. Qui non posso salvare il tuo lavoro.")
                            .arg(app.state.studentName);
}
}  // namespace

bool stillHoldsChild(App& app) {
    if (!app.childSession) return true;
    ChildSession::Hold hold = app.childSession->hold();
    // Nothing is written, and nothing made anew, while the folder cannot be reached: the child may
    // put the stick back (or the network come back) and try again.
    while (hold == ChildSession::Hold::Unreachable) {
        const BoxAnswer again = app.say(unreachableText(app) + QStringLiteral("\r\n\r\n") + SPOKEN("Vuoi riprovare?"), BoxIcon::Exclamation,
                                        BoxButtons::YesNo);
        if (again != BoxAnswer::Yes) {
            childLeaves(app);
            app.state.pathMode = false;
            app.navigator->show(app.classFolder ? ScreenId::FormChiSei : ScreenId::FormMenu);
            return false;
        }
        hold = app.childSession->hold();
    }
    if (hold == ChildSession::Hold::Held) return true;
    childLeaves(app);
    app.state.pathMode = false;
    app.say(SPOKEN("%1, il tuo lavoro è stato aperto su un altro computer: qui non posso più salvarlo.").arg(app.state.studentName) +
                QStringLiteral("\r\n") + SPOKEN("Scegli di nuovo il tuo nome."),
            BoxIcon::Exclamation);
    app.navigator->show(app.classFolder ? ScreenId::FormChiSei : ScreenId::FormMenu);
    return false;
}

void readClassScanning(App& app) {
    if (!app.classFolder || app.classScanRead) return;
    // Set before reading, so a class that fails to read is not tried again by each screen that
    // asks.
    app.classScanRead = true;
    std::vector<Aids> aids;
    try {
        for (const classroom::Child& c : classroom::readClass(*app.classFolder)) aids.push_back(c.aids);
    } catch (const std::exception&) {
        return;  // a class that cannot be read now: "Chi sei?" says why
    }
    app.classScan = classScanRules(aids);
}

}  // namespace contalino
