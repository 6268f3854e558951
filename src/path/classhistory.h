// The history of a class: every change a teacher makes (targets, names, pictures, groups) is one
// entry, with each file it changed as it was before and after; an undo puts the files back as
// they were, a redo as the change left them, in order, as many as she likes. The history is a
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

enum class ChangeKind { Targets, Name, Picture, Group };

// A file a change touched, by its path inside the class folder, before and after (none: absent).
struct FileChange {
    std::string path;  // "Giulia/Impostazionikvr/impostazioni00.kvr"
    std::optional<std::string> before, after;
};

struct HistoryEntry {
    std::string id;
    QDateTime when;
    ChangeKind kind = ChangeKind::Targets;
    QStringList children;  // the names of the children it touched (or the group's name)
    std::vector<FileChange> files;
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
    void watch(const std::string& path);
    // The settings files of every exercise, and the student file, of a child's folder.
    void watchChild(const std::string& childFolder);
    void addChild(const QString& name) { children_ << name; }
    // Returns why the history could not be written (Italian), empty when it was, or had nothing.
    QString record();

private:
    std::filesystem::path classFolder_;
    ChangeKind kind_;
    QStringList children_;
    std::vector<FileChange> files_;
};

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
