// The teacher's yes/no questions and the words of a clash between two teachers' targets.
#include "teacher/window/questions.h"
#include "platform/texts.h"

#include "path/studentdisk.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace contalino::teacher {

bool askYesNo(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString targetWords(const Target& t) {
    if (!t.onPath) return tr("fuori dal percorso");
    QString words = byCount(t.required, QT_TR_NOOP("%1 esatta"), QT_TR_NOOP("%1 esatte"));
    words += t.timed ? tr(" in %1 s").arg(t.seconds) : tr(", senza tempo");
    return words + tr(", soglia %1%").arg(t.pass);
}

QString clashQuestion(const QString& where, const DiskReport& read, const std::vector<std::size_t>& clashes, const std::vector<Target>& mine,
                      const Drive& drive) {
    // What the other program left, read now: the exercise's file as it is, and its time.
    const DiskReport now = readDisk(drive, read.folder);
    const std::vector<Target> theirs = targetsOf(now);
    QStringList lines;
    for (std::size_t i : clashes) {
        QString when;
        try {
            const QFileInfo file(textOf(drive.resolve(disk::settingsPath(read.exercises[i].key))));
            if (file.exists())
                when = tr(" (scritti il %1 alle %2)").arg(file.lastModified().toString(QStringLiteral("dd/MM/yyyy")),
                                                         file.lastModified().toString(QStringLiteral("HH:mm")));
        } catch (const std::exception&) {
        }
        lines << tr("«%1»: i tuoi: %2; quelli dell'altro programma%3: %4.")
                     .arg(title(*read.exercises[i].exercise), targetWords(mine[i]), when,
                          i < theirs.size() && now.reachable ? targetWords(theirs[i]) : tr("non si leggono"));
    }
    return tr("Dopo che hai aperto %1, un altro programma ha cambiato gli obiettivi di questi esercizi:\n\n%2\n\n"
              "Vuoi sostituirli con i tuoi? Se rispondi No, restano quelli dell'altro programma.")
        .arg(where, lines.join(QLatin1Char('\n')));
}

}  // namespace contalino::teacher
