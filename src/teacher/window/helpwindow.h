// The teacher's guide (F1): how to prepare disks and a class, what "Chi sei?" and the lock do,
// what the class table's colours and "Da aiutare" say, the week and its archive, the reports and
// spreadsheets. It opens at the part about the tab on show.
#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace contalino::teacher {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the guide at one of its parts ("classe", "obiettivi", "risultati", ...).
    void showPart(const QString& part);
    QTextBrowser& text() const { return *text_; }
    // The guide's index, above the text and always in view, whichever part is on show.
    QLabel& index() const { return *index_; }

private:
    QLabel* index_;
    QTextBrowser* text_;
};

// The guide's text (our own, in Italian), one anchor per part, and its index of links to them.
QString teacherGuideHtml();
QString teacherGuideIndexHtml();

}  // namespace contalino::teacher
