// The teacher's yes/no questions: a box whose default answer leaves the child's work as it is,
// and the words for a clash between two teachers' targets (both values, and when the other's came).
#pragma once

#include "teacher/child/diskreport.h"
#include "teacher/child/targets.h"

#include <QString>

#include <vector>

class QWidget;

namespace contalino::teacher {

// A question whose Yes changes or overwrites a child's work: Enter, Escape and closing the box
// all answer No; only a deliberate Yes consents.
bool askYesNo(QWidget* parent, const QString& title, const QString& question);

// One exercise's targets in words: "10 esatte, senza tempo, soglia 80%", or "fuori dal percorso".
QString targetWords(const Target& t);

// The question asked when someone else changed some of the exercises the teacher is saving:
// for each, her targets and the other's, and when the other's were written.
QString clashQuestion(const QString& where, const DiskReport& read, const std::vector<std::size_t>& clashes, const std::vector<Target>& mine,
                      const Drive& drive);

}  // namespace contalino::teacher
