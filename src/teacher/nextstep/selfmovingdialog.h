// The teacher's choice, for one child, of the path that moves on by itself and its weekly limit.
#pragma once

#include "teacher/nextstep/selfmoving.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace contalino::teacher {

class SelfMovingDialog : public QDialog {
    Q_OBJECT
public:
    SelfMovingDialog(const QString& childName, const SelfMoving& now, QWidget* parent = nullptr);
    SelfMoving chosen() const;
    QCheckBox& on() const { return *on_; }
    QSpinBox& newAWeek() const { return *newAWeek_; }

private:
    QCheckBox* on_;
    QSpinBox* newAWeek_;
};

}  // namespace contalino::teacher
