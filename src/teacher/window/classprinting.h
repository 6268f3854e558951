// The class report the window makes when the class tab asks: a PDF file the teacher names, or
// the printer she chooses. Both read the class again first, so they show what the folders hold.
#pragma once

#include <QStringList>

class QWidget;

namespace contalino::teacher {

class ClassView;

// Each returns what the teacher should read (nothing when all went well or she cancelled).
QStringList askClassPdf(QWidget* parent, const ClassView& view, bool allExercises);
QStringList askClassPrint(QWidget* parent, const ClassView& view, bool allExercises);
// Every parents' page: one PDF with a page per child, or a file per child in a folder she chooses.
QStringList askParentsPages(QWidget* parent, const ClassView& view);

}  // namespace contalino::teacher
