// "Settimane": a child's weeks drawn, the whole path or one exercise at a time.
#pragma once

#include "teacher/weeks/weekseries.h"

#include <QDialog>

class QComboBox;
class QVBoxLayout;

namespace contalino::teacher {

class WeeksDialog : public QDialog {
    Q_OBJECT
public:
    WeeksDialog(const QString& childName, std::vector<WeekPoint> weeks, QWidget* parent = nullptr);
    QComboBox& shown() const { return *shown_; }
    QWidget* chart() const { return chart_; }

private:
    void draw();
    std::vector<WeekPoint> weeks_;
    QComboBox* shown_;
    QVBoxLayout* layout_;
    QWidget* chart_ = nullptr;
};

}  // namespace contalino::teacher
