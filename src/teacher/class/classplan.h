// A class plan set once: the 48 exercises by page (on the path, right answers, pass mark, time)
// given to the whole class, the selected children or the group in view, and kept as a named plan
// ("Gennaio, numeri fino a 5") to give again to another class or next year. The plans are kept in
// the teacher's settings on this PC.
#pragma once

#include "teacher/child/targets.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QRadioButton;

namespace contalino::teacher {

class TargetsModel;

struct NamedPlan {
    QString name;
    std::vector<Target> targets;  // all 48, in catalogue order
};
std::vector<NamedPlan> savedPlans();
void savePlan(const NamedPlan& plan);
// A plan's text in the settings and back; none when it is not 48 targets within their ranges.
QString planText(const std::vector<Target>& targets);
std::optional<std::vector<Target>> planOfText(const QString& text);
// What giving a plan does, in a few lines: the exercises on the path with their targets, and
// the children (the first few named, then how many more).
QString planSummary(const std::vector<Target>& targets, const QStringList& children);

class ClassPlanDialog : public QDialog {
    Q_OBJECT
public:
    enum class Scope { Class, Selected, Group };
    // `selected`: how many children are selected; `group`: the group in view (empty: none).
    ClassPlanDialog(int selected, const QString& group, QWidget* parent = nullptr);
    TargetsModel& model() const { return *model_; }
    QComboBox& plans() const { return *plans_; }
    Scope scope() const;
    void setScope(Scope scope);
    // Loads a saved plan by its name into the table.
    bool load(const QString& name);
    // Saves the table as a plan of this name.
    void saveAs(const QString& name);

private:
    TargetsModel* model_;
    QComboBox* plans_;
    QRadioButton *whole_, *selected_, *group_;
};

}  // namespace contalino::teacher
