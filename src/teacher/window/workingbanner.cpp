// Lines about children at work, said anew once the children have left.
#include "teacher/window/workingbanner.h"
#include "platform/texts.h"

#include "path/childlock.h"

#include <QRegularExpression>

#include <algorithm>

namespace contalino::teacher {

void WorkingBanner::shown(const QStringList& lines, const std::vector<Child>& candidates) {
    working_.clear();
    lineIndexes_.clear();
    // The lines a new week writes about children at work (the class's and one child's), in the
    // language of now: the names are where the template has %1.
    const QString templates[] = {tr("Stanno lavorando adesso, la loro settimana non è cambiata: %1."),
                                 tr("%1 sta lavorando adesso su un computer: per ora la sua settimana non cambia.")};
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (const QString& t : templates) {
            const QStringList around = t.split(QStringLiteral("%1"));
            if (around.size() != 2) continue;
            const QRegularExpression line(QStringLiteral("^%1(.+)%2$").arg(QRegularExpression::escape(around[0]), QRegularExpression::escape(around[1])));
            const QRegularExpressionMatch m = line.match(lines[i]);
            if (!m.hasMatch()) continue;
            const QStringList names = m.captured(1).split(QStringLiteral(", "));
            for (const Child& c : candidates)
                if (names.contains(c.name) && ChildLock::isHeld(c.folder) && ChildLock::holderOf(c.folder) == ChildLock::Holder::Child) {
                    working_.push_back(c);
                    if (std::find(lineIndexes_.begin(), lineIndexes_.end(), i) == lineIndexes_.end()) lineIndexes_.push_back(i);
                }
        }
}

bool WorkingBanner::update(QStringList& lines) {
    if (working_.empty()) return false;
    for (const Child& c : working_)
        if (ChildLock::isHeld(c.folder)) return false;
    QStringList names;
    for (const Child& c : working_) names << c.name;
    static const char* const one = QT_TR_NOOP("%1 ha smesso di lavorare: la sua settimana non è cambiata; ora la puoi cominciare con «Nuova settimana…».");
    static const char* const many = QT_TR_NOOP("%1 hanno smesso di lavorare: la loro settimana non è cambiata; ora la puoi cominciare con «Nuova settimana…».");
    const QString now = tr(names.size() == 1 ? one : many).arg(names.join(QStringLiteral(", ")));
    // The first line that named them says what is true now; the others that did go.
    std::sort(lineIndexes_.begin(), lineIndexes_.end());
    for (auto it = lineIndexes_.rbegin(); it != lineIndexes_.rend(); ++it)
        if (*it < lines.size()) {
            if (*it == lineIndexes_.front()) lines[*it] = now;
            else lines.removeAt(*it);
        }
    working_.clear();
    lineIndexes_.clear();
    return true;
}

}  // namespace contalino::teacher
