// The "Risultati" tab: the open child's runs, page by page, with the bar the child sees, this
// week's or an archived week's; earlier runs of a long history are opened on demand.
#pragma once

#include "teacher/child/diskreport.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace contalino::teacher {

class ResultsTab : public QWidget {
    Q_OBJECT
public:
    explicit ResultsTab(QWidget* parent = nullptr);

    // Lists this week and the archived weeks of a child's folder (none: nothing open).
    void setWeeks(const QString& folder, bool open);
    // The archived week chosen (its folder), empty for this week.
    QString chosenWeek() const;
    // Shows results read from `resultsFolder` (this week's folder or an archived one).
    void showResults(const DiskReport& shown, const QString& resultsFolder);
    // The row of an exercise (catalogue index) made current.
    void showResultsOf(std::size_t exercise);

    QTreeWidget& tree() const { return *results_; }
    QComboBox& weeks() const { return *weeks_; }

signals:
    void weekChosen();
    void newWeekRequested();
    void pdfRequested();
    void printRequested();
    void messages(const QStringList& lines);

private:
    void fill();
    void addRuns(QTreeWidgetItem* item, const std::vector<disk::Result>& runs, std::size_t before, std::size_t exercise);
    void showEarlierRuns(QTreeWidgetItem* earlier);

    DiskReport shown_;
    QString resultsFolder_;
    QTreeWidget* results_;
    QComboBox* weeks_;
    QPushButton* newWeek_;
    QPushButton* pdf_;
    QPushButton* print_;
};

}  // namespace contalino::teacher
