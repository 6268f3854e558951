// One child, one PC: while a child works on the path, the child's folder holds a lock file
// (".contalino-lock", which no reader of the disk looks at) that says which PC holds it. Another
// PC finds it there and leaves the child alone. The holder rewrites it every minute; a lock
// older than three minutes by the file server's own clock (a PC switched off or crashed) is
// taken over. Only what SMB and NFS mounts do reliably is used: creating a file exclusively,
// reading it, renaming a file over it; no flock or fcntl locks.
#pragma once

#include "core/app.h"

#include <QString>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>

namespace contalino {

class ChildLock : public ChildSession {
public:
    static constexpr const char* kFileName = ".contalino-lock";
    static constexpr std::chrono::seconds kStaleAfter{180};
    static constexpr std::chrono::seconds kRefreshEvery{60};
    // How long a take-over waits before it looks whether its rename stood: longer than a file
    // server's client keeps a file's attributes and contents (SMB: 1 s by default), so that
    // another PC's rename in the same moment is seen.
    static constexpr std::chrono::milliseconds kTakeOverWait{1500};

    enum class Outcome { Taken, HeldElsewhere, Failed };
    // Who holds a lock: a child working, or a teacher's tool in the middle of a change (a move,
    // new targets), which the lock's fourth line says so that others can tell the two apart.
    enum class Holder { Child, Teacher };
    // Takes the lock of a child's folder for this program, or says why not.
    static std::unique_ptr<ChildLock> take(const std::filesystem::path& childFolder, Outcome& outcome,
                                           std::chrono::seconds staleAfter = kStaleAfter,
                                           std::chrono::milliseconds takeOverWait = kTakeOverWait,
                                           Holder holder = Holder::Child);
    // Who holds the lock a folder has now (a lock that cannot be read is a child's).
    static Holder holderOf(const std::filesystem::path& folder);
    // Why the lock could not be taken when the outcome is Failed (Italian, for a teacher).
    static QString lastProblem();
    // Whether some program holds a child's folder now: a lock kept alive within its time.
    static bool isHeld(const std::filesystem::path& childFolder, std::chrono::seconds staleAfter = kStaleAfter);
    // Gives the lock back (the file goes when it is still this program's).
    ~ChildLock();
    ChildLock(const ChildLock&) = delete;
    ChildLock& operator=(const ChildLock&) = delete;

    // Shows the lock is alive: its bytes are written again in place, so that its time moves while
    // its folder does not (a watcher of the folder sees nothing). False when another PC took it over.
    bool refresh();
    bool isOurs() const;
    // Held while the lock file is there with this program's content; TakenOver when another
    // content is there, or none while the child's folder is (a lock removed); Unreachable when
    // the lock cannot be read because the folder is gone or the share does not answer.
    Hold hold() override;
    // Gives back every lock this process holds, as when it ends normally: for an exit that skips
    // the destructors (the display connection lost).
    static void releaseAll();

private:
    ChildLock(std::filesystem::path lockFile, QString content);
    std::filesystem::path file_;
    QString content_;  // host, process and a random token: whose lock it is
    QTimer timer_;
};

// A short step that one PC or tool at a time may take on a folder (a change of the class's
// pictures, of a child's targets): the folder's lock, held while the step lives. A lock older than
// half a minute is a program that stopped halfway. Waits up to `wait` for another step to end.
class ExclusiveStep {
public:
    enum class State { Held, Busy, Unlockable };
    explicit ExclusiveStep(const std::filesystem::path& folder, std::chrono::milliseconds wait = std::chrono::seconds(10));
    ~ExclusiveStep();
    ExclusiveStep(const ExclusiveStep&) = delete;
    ExclusiveStep& operator=(const ExclusiveStep&) = delete;
    // Held; Busy when another step went on past the wait; Unlockable when no lock can be made
    // there (a read-only folder, where no change can be made either).
    State state() const { return state_; }

    static constexpr std::chrono::seconds kStaleAfter{30};

private:
    std::unique_ptr<ChildLock> lock_;
    State state_ = State::Unlockable;
};

}  // namespace contalino
