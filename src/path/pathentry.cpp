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

bool stillHoldsChild(App& app) {
    if (!app.childSession || app.childSession->stillHeld()) return true;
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
