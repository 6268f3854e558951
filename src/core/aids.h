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

namespace contalino {

struct Aids {
    bool voice = false;
    enum class Scan { Off, OneSwitch, TwoSwitches } scan = Scan::Off;
    double stepSeconds = 1.5;  // one switch: how long the highlight rests on each control
    enum class Keys { Space, Enter, Any } keys = Keys::Space;  // one switch's; with two, Space moves and Enter chooses
    enum class StepCue { None, Sound, Voice } cue = StepCue::None;

    static constexpr double kFastestStep = 0.5, kSlowestStep = 5.0;
    bool operator==(const Aids&) const = default;
};

// The child's file: "a:\aiuti.txt" on a disk, aiuti.txt in a class child's folder.
inline constexpr const char* kAidsFile = "aiuti.txt";

// The lines of the file ("voce=sì", "scansione=uno", "passo=1,5", "tasti=spazio", "suono-passo=voce")
// and back; unknown lines and values are left at their defaults.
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

// Italian, for the teacher: "voce sì, scansione con un sensore ogni 1,5 s (tasto spazio, voce a ogni passo)".
QString describeAids(const Aids& aids);

}  // namespace contalino
