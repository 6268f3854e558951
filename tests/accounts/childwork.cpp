// contalino-lavoro-alunno: what the children's program does to a child's folder while the child
// works, for the tests that run it as the children's account beside the teacher's:
//
//   lavora CARTELLA [N]   takes the child's lock, writes N records of the first exercise (one by
//                         default) as a finished run does, gives the lock back
//   tieni CARTELLA SECONDI takes the lock and keeps it alive for that long
//
// Exits 0 when done, 1 with the program's own reason for the teacher when it could not.
#include "path/childlock.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace contalino;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2 || (args[0] != QLatin1String("lavora") && args[0] != QLatin1String("tieni"))) {
        std::fprintf(stderr, "uso: contalino-lavoro-alunno lavora CARTELLA [N] | tieni CARTELLA SECONDI\n");
        return 2;
    }
    const std::filesystem::path folder = pathOf(args[1]);
    ChildLock::Outcome outcome;
    std::unique_ptr<ChildLock> lock = ChildLock::take(folder, outcome);
    if (!lock) {
        std::fprintf(stderr, "%s\n",
                     (outcome == ChildLock::Outcome::HeldElsewhere ? QStringLiteral("occupato da un altro computer") : ChildLock::lastProblem())
                         .toUtf8()
                         .constData());
        return 1;
    }
    try {
        if (args[0] == QLatin1String("tieni")) {
            QThread::sleep(args.value(2).toULong());
            if (lock->stillHeld()) return 0;
            std::fprintf(stderr, "il blocco non è più suo: %s\n",
                         readSmallFile(folder / ChildLock::kFileName, 4096).value_or("(illeggibile: " + std::string(std::strerror(errno)) + ")").c_str());
            return 1;
        }
        const int runs = args.size() > 2 ? args[2].toInt() : 1;
        for (int i = 0; i < runs; ++i)
            disk::appendResult(Drive::at(folder), disk::fileKey(0, 0), {std::int16_t(5 + i % 5), 1, 20, QStringLiteral("18/12/2026")});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", failureReason(e).toUtf8().constData());
        return 1;
    }
    // The child's name given back, as the program does when the child leaves.
    lock.reset();
    std::error_code ec;
    if (std::filesystem::exists(folder / ChildLock::kFileName, ec)) {
        std::fprintf(stderr, "il blocco è rimasto nella cartella dopo il lavoro\n");
        return 1;
    }
    return 0;
}
