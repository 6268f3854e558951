// The aids a teacher turns on for the children who need them: spoken texts (for a child who
// cannot read yet) and switch scanning (for a child who uses one or two switches). Off unless a
// teacher turns them on: for a PC in the system settings (spoken texts, for free practice and
// every child there), for a child in a small file of the child's folder that the program's other
// readers ignore.
#pragma once

#include "platform/drive.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace contalino {

struct Aids {
    bool voice = false;
    enum class Scan { Off, OneSwitch, TwoSwitches } scan = Scan::Off;
    double stepSeconds = 1.5;  // one switch: how long the highlight rests on each control
    enum class Keys { Space, Enter, Any } keys = Keys::Space;  // one switch's; with two, Space moves and Enter chooses
    enum class StepCue { None, Sound, Voice } cue = StepCue::None;
    // A switch press counts once the switch has been down this long (0: at once), and a press
    // that begins sooner than ignoreSeconds after the last one counted is ignored (a bounce, a
    // tremor). A held switch is one press either way.
    double acceptSeconds = 0;
    double ignoreSeconds = 0;
    // The child's home language (a code of kHomeLanguages; empty for none): a number the program
    // says in Italian is said again in it, every time or only after a wrong answer.
    QString homeLanguage;
    enum class HomeWhen { Always, AfterWrong } homeWhen = HomeWhen::Always;
    // The language the program shows and says its texts in for this child (a code of kLanguages;
    // empty: the PC's, or the desktop's).
    QString language;

    static constexpr double kFastestStep = 0.5, kSlowestStep = 5.0;
    static constexpr double kLongestAccept = 2.0, kLongestIgnore = 2.0;
    bool operator==(const Aids&) const = default;
};

// The child's file: "a:\aiuti.txt" on a disk, aiuti.txt in a class child's folder.
inline constexpr const char* kAidsFile = "aiuti.txt";

// The lines of the file ("voce=sì", "scansione=uno", "passo=1,5", "tasti=spazio", "suono-passo=voce",
// "accetta=0,3", "ignora=0,5", "lingua-di-casa=ro", "lingua-di-casa-quando=sempre|errore", "lingua=en") and back; unknown lines and values, and numbers out of range (or not
// numbers at all), are left at their defaults.
QString aidsText(const Aids& aids);
Aids parseAids(const QString& text);
// A child's aids from the child's disk or folder; the defaults when there is no file.
Aids readAids(const Drive& drive);
// Writes the file whole (the folder must be there).
void writeAids(const std::filesystem::path& childFolder, const Aids& aids);
// The PC's own, for everyone on it, from the start screen on (organisation "Contalino", group
// "aiuti", the keys and values of the child's file: voce=true, scansione=uno, passo=2 ...).
Aids pcAids();
bool pcSpokenTexts();

// A number of seconds as a teacher types it ("1,5" or "1.5") within [low, high]; none otherwise
// (not a number, not finite, out of range).
std::optional<double> secondsIn(const QString& text, double low, double high);

// How the frame is worked on a screen: one child's aids, or on "Chi sei?" the class's (every child
// of the class who uses switches must be able to choose a name there).
struct ScanRules {
    bool on = false;
    bool automatic = false;  // the frame moves by itself every stepSeconds
    double stepSeconds = 1.5;
    bool spaceMoves = false;
    bool spaceChooses = false, enterChooses = false, anyKeyChooses = false;
    Aids::StepCue cue = Aids::StepCue::None;
    double acceptSeconds = 0, ignoreSeconds = 0;
};
ScanRules scanRules(const Aids& aids);
// The class's: the frame moves by itself at the slowest pace of its one-switch children (when it
// has any); Space moves it too, unless a one-switch child chooses with Space or any key; Enter
// and every one-switch child's key choose. A press counts at the shortest acceptance and
// ignoring times of the class, so that no child's press is lost.
ScanRules classScanRules(const std::vector<Aids>& children);

// Italian, for the teacher: "voce sì, scansione con un sensore ogni 1,5 s (tasto spazio, voce a ogni passo)".
QString describeAids(const Aids& aids);

}  // namespace contalino
