// The history of a class: every change a teacher makes in it (targets, plans and accepted
// proposals, names, pictures, groups, aids and languages, new weeks, children taken out, put
// back or moved to another class) is one entry, with each file it changed as it was before and
// after and each file or folder it moved from where to where; an undo puts the files back as
// they were and the folders where they were, a redo as the change left them, in order, as many as
// she likes. The history is a
// file of the class folder, appended to and never rewritten, so that it survives the window and
// is shared by every teacher's window and contalino-disco on the class. An undo or a redo never
// overwrites what someone changed afterwards: it writes nothing, and says which file and whose.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contalino::classroom {

// ".contalino-storia" in the class folder: one line a record (a change, an undo, a redo).
inline constexpr const char* kHistoryFile = ".contalino-storia";

// Kept by number in the history file: new kinds go at the end.
enum class ChangeKind {
    Targets,
    Name,
    Picture,
    Group,
    Aids,
    Language,  // aiuti.txt; a change of the program's language alone is a Language
    Week,      // the results moved into the archive
    Removal,      // a child's folder into "Bambini tolti"
    Restore,      // and back
    Move,         // a child's folder into another class (an entry of both classes)
    SelfMoving,   // passo.txt: whether the path moves on by itself
    Proposals,    // the next step's proposals accepted
    MovedOn,      // an exercise the self-moving path added after a passed run
    TargetsBack,  // the targets' own undo from their kept copies
};
inline constexpr int kLastChangeKind = int(ChangeKind::TargetsBack);

// A file a change touched, by its path inside the class folder, before and after (none: absent).
// `there`: inside the entry's other class instead (a move between classes).
struct FileChange {
    std::string path;  // "Giulia/Impostazionikvr/impostazioni00.kvr"
    std::optional<std::string> before, after;
    bool there = false;
};

// A file or folder a change moved whole, from one path to another; a folder is a child's and
// moves under the child's lock. Paths as in FileChange, each in this class or the other one.
struct Rename {
    std::string from, to;
    bool fromThere = false, toThere = false;
};

struct HistoryEntry {
    std::string id;
    QDateTime when;
    ChangeKind kind = ChangeKind::Targets;
    QStringList children;  // the names of the children it touched (or the group's name)
    std::vector<FileChange> files;  // named where they are once the renames are done
    std::vector<Rename> renames;    // in the order they were made
    // A move between two classes: the other class, whose history holds this entry too (the same
    // id), so that either class undoes it and both show it undone.
    std::filesystem::path otherClass;
    bool undone = false;   // its last undo has not been redone
    // "Obiettivi di 4 bambini, 03/01 23:04", in the language of now.
    QString description() const;
};

// Every entry of the class's history, oldest first, with the undos and redos applied.
std::vector<HistoryEntry> readHistory(const std::filesystem::path& classFolder);

// A change being made: the files it may touch are read before it; `record` reads them again and
// keeps in the history the ones that changed (nothing when none did). A file is named by its
// path inside the class folder.
class HistoryCapture {
public:
    HistoryCapture(std::filesystem::path classFolder, ChangeKind kind);
    void watch(const std::string& path, bool there = false);
    // The settings files of every exercise, and the student file, of a child's folder.
    void watchChild(const std::string& childFolder);
    void addChild(const QString& name) { children_ << name; }
    // A file or folder moved (already done), by its paths inside the class (or the other class).
    void renamed(const std::string& from, const std::string& to, bool fromThere = false, bool toThere = false);
    // The change moves a child to or from this other class: the entry goes in its history too.
    void setOtherClass(const std::filesystem::path& otherClass) { other_ = otherClass; }
    const std::filesystem::path& classFolder() const { return classFolder_; }
    ChangeKind kind() const { return kind_; }
    void setKind(ChangeKind kind) { kind_ = kind; }
    // Returns why the history could not be written (Italian), empty when it was, or had nothing.
    QString record();

private:
    std::filesystem::path classFolder_, other_;
    ChangeKind kind_;
    QStringList children_;
    std::vector<FileChange> files_;
    std::vector<Rename> renames_;
};

// The class a child's folder belongs to, when it is in one: the child has the class's picture and
// the folder above is a class. A disk beside other disks is no class.
std::optional<std::filesystem::path> classOfChild(const std::filesystem::path& childFolder);
// A change of one child's folder, for the history of the child's class (none when the child is in
// no class), the child named; it watches nothing yet.
std::optional<HistoryCapture> captureForChild(const std::filesystem::path& childFolder, ChangeKind kind, const QString& name);
// The path the history names a file of a child's folder by: "Giulia/aiuti.txt".
std::string childPath(const std::filesystem::path& childFolder, const std::string& file);

// The history file's lines, read and written (classhistory.cpp); `mirrored` is the same entry as
// the other class of a move keeps it.
QString historyLine(const HistoryEntry& e);
HistoryEntry mirrored(const HistoryEntry& e, const std::filesystem::path& thisClass);
// A path inside a class folder, as the history may name one: relative, without "." or "..".
bool insideClass(const std::string& path);
// A file's bytes under `root` as the history keeps them; none when it is absent.
std::optional<std::string> historyBytesNow(const std::filesystem::path& root, const std::string& path);

// What an undo or a redo did: `ok` false when nothing was written, with why.
struct HistoryOutcome {
    bool ok = false;
    QString message;
};
// The newest change not undone, undone; the oldest undone one since then, done again.
std::optional<HistoryEntry> nextUndo(const std::filesystem::path& classFolder);
std::optional<HistoryEntry> nextRedo(const std::filesystem::path& classFolder);
HistoryOutcome undoLast(const std::filesystem::path& classFolder);
HistoryOutcome redoNext(const std::filesystem::path& classFolder);

}  // namespace contalino::classroom
