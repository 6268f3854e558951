// The program's context: the shared state, the platform services and the navigator.
#pragma once

#include "core/aids.h"
#include "core/appstate.h"
#include "core/homelanguages.h"
#include "core/language.h"
#include "core/speech.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drive.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace contalino {

class Navigator;

// A child's hold on their folder while they work on the path (a class's lock on the folder).
class ChildSession {
public:
    virtual ~ChildSession() = default;
    // Whether this PC still holds the child: asked right before a record is written and before an
    // exercise is entered. TakenOver once another PC has taken the child over; Unreachable while
    // the child's folder cannot be reached at all (a stick pulled out, a share gone), when nothing
    // can be written for the child whoever holds them.
    enum class Hold { Held, TakenOver, Unreachable };
    virtual Hold hold() = 0;
    bool stillHeld() { return hold() == Hold::Held; }
};

struct App {
    AppState state;
    Dialogs& dialogs;
    Sound& sound;
    Clock& clock;
    Random& random;
    Drive& drive;
    ProgramFolder folder;
    Navigator* navigator = nullptr;
    // The class this PC works with, when the children's work lives in a class folder; none when
    // each child brings a disk.
    std::optional<std::filesystem::path> classFolder;
    // Held while a child of the class works on the path (the lock on the child's folder);
    // released by reset.
    std::shared_ptr<ChildSession> childSession;

    // The program's voice, and the aids on now: the PC's, and a child's own while the child
    // works on the path.
    Speech* speech = nullptr;
    bool pcSpokenTexts = false;
    Aids pcAids;  // the PC's scanning, for every screen no child's aids cover
    Aids aids;
    // From the moment a child is chosen until the child leaves the path, `aids` are that child's
    // and they alone apply (a child with no aids of their own has the PC's).
    bool childChosen = false;
    // The chosen child's own picture (as "Chi sei?" read it from the class), shown on the
    // progress pages; 0 for none (a child's own disk): the creature.
    int childPicture = 0;
    // The scanning of the class's screens before a child is known ("Chi sei?", and the menu that
    // leads to it when a child has gone): every child of the class who uses switches can work them.
    ScanRules classScan;
    bool classScanRead = false;  // the class read for it once, before "Chi sei?" reads it again
    // The scanning that applies: the chosen child's; before that, the class's, or the PC's.
    ScanRules scanRules() const {
        if (childChosen || aids.scan != Aids::Scan::Off) return contalino::scanRules(aids);
        if (classScan.on) return classScan;
        return contalino::scanRules(pcAids);
    }
    bool spokenTexts() const { return speech && (pcSpokenTexts || aids.voice); }
    // The home language the numbers said now are said again in: the chosen child's (the PC's
    // before a child is chosen); empty for none. `afterWrong`: for a number said again after a
    // wrong answer, which the teacher may keep the home language for.
    const Aids& homeAids() const { return childChosen ? aids : pcAids; }
    QString homeLanguageNow(bool afterWrong = false) const {
        return homeAids().homeWhen == Aids::HomeWhen::Always || afterWrong ? homeAids().homeLanguage : QString();
    }
    // Says a text a child reads, when spoken texts are on.
    void speak(const QString& text) {
        if (spokenTexts()) speech->say(text, homeLanguageNow());
    }
    // Plays the Italian clip of the number n (a voice exercise's "sette"), then, with a home
    // language, the same number in it after a pause; `before` plays first (the wrong answer's sound).
    void sayNumber(const QString& italianClip, int n, bool afterWrong = false, const QString& before = {}) {
        const QString home = homeLanguageNow(afterWrong);
        if (home.isEmpty() || n < 0 || n > kLargestHomeNumber || !speech) {
            if (before.isEmpty()) sound.play(italianClip);
            else if (speech) speech->playJoined({before, italianClip});
            return;
        }
        QStringList clips{italianClip, asset(homeNumberAsset(home, n))};
        std::vector<int> pauses{-1, kHomePauseMs};
        if (!before.isEmpty()) {
            clips.prepend(before);
            pauses.insert(pauses.begin(), -1);
        }
        speech->playJoined(clips, pauses);
    }

    // The language of the PC (its aids' or its desktop's), and the one the texts are in now: the
    // chosen child's own, else the PC's. Screens made after applyLanguage show it.
    QString pcLanguage = QLatin1String(kProgramLanguage);
    QString languageNow() const { return childChosen && !aids.language.isEmpty() ? aids.language : pcLanguage; }
    void applyLanguage() { language::use(languageNow(), folder.folder()); }

    QString asset(const QString& suffix) const { return folder.path(suffix); }
    // A message box; it speaks as it opens when spoken texts are on.
    BoxAnswer say(const QString& text, BoxIcon icon = BoxIcon::None, BoxButtons buttons = BoxButtons::Ok) {
        speak(text);
        return dialogs.message(text, icon, buttons);
    }
};

}  // namespace contalino
