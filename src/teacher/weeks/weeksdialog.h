// "Settimane": a child's weeks drawn, the whole path or one exercise at a time; or the class's (or
// a group's), every exercise of the plan or one at a time.
#pragma once

#include "teacher/weeks/classweeks.h"
#include "teacher/weeks/weekseries.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QVBoxLayout;

namespace contalino::teacher {

class WeeksDialog : public QDialog {
    Q_OBJECT
public:
    WeeksDialog(const QString& childName, std::vector<WeekPoint> weeks, QWidget* parent = nullptr);
    WeeksDialog(ClassWeeks weeks, QWidget* parent = nullptr);
    QComboBox& shown() const { return *shown_; }
    QWidget* chart() const { return chart_; }

private:
    // What the list offers is the variant: an item's data is what `make` draws (-1: the whole).
    void setUp(const QString& title, const QString& whole, const std::vector<std::pair<QString, int>>& items,
               std::function<QWidget*(std::optional<std::size_t>)> make);
    void draw();
    std::vector<WeekPoint> weeks_;
    ClassWeeks classWeeks_;
    std::function<QWidget*(std::optional<std::size_t>)> make_;
    QComboBox* shown_;
    QVBoxLayout* layout_;
    QWidget* chart_ = nullptr;
};

}  // namespace contalino::teacher
