// One child, one PC: while a child works on the path, the child's folder holds a lock file
// (".contalino-lock", which no reader of the disk looks at) that says which PC holds it. Another
// PC finds it there and leaves the child alone. The holder rewrites it every minute; a lock
// older than three minutes by the file server's own clock (a PC switched off or crashed) is
// taken over. Only what SMB and NFS mounts do reliably is used: creating a file exclusively,
// reading it, renaming a file over it; no flock or fcntl locks.
#pragma once

#include <QString>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>

namespace contalino {

class ChildLock {
public:
    static constexpr const char* kFileName = ".contalino-lock";
    static constexpr std::chrono::seconds kStaleAfter{180};
    static constexpr std::chrono::seconds kRefreshEvery{60};

    enum class Outcome { Taken, HeldElsewhere, Failed };
    // Takes the lock of a child's folder for this program, or says why not.
    static std::unique_ptr<ChildLock> take(const std::filesystem::path& childFolder, Outcome& outcome,
                                           std::chrono::seconds staleAfter = kStaleAfter);
    // Whether some program holds a child's folder now: a lock kept alive within its time.
    static bool isHeld(const std::filesystem::path& childFolder, std::chrono::seconds staleAfter = kStaleAfter);
    // Gives the lock back (the file goes when it is still this program's).
    ~ChildLock();
    ChildLock(const ChildLock&) = delete;
    ChildLock& operator=(const ChildLock&) = delete;

    // Shows the lock is alive: its file is written anew. False when another PC took it over.
    bool refresh();
    bool isOurs() const;

private:
    ChildLock(std::filesystem::path lockFile, QString content);
    std::filesystem::path file_;
    QString content_;  // host, process and a random token: whose lock it is
    QTimer timer_;
};

}  // namespace contalino
