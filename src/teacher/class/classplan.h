// A class plan set once: the 48 exercises by page (on the path, right answers, pass mark, time)
// given to the whole class, the selected children or the group in view, and kept as a named plan
// ("Gennaio, numeri fino a 5") to give again to another class or next year. A plan is saved in
// the school's folder (the class folder's parent, "piani-contalino"), where every class on the
// share finds it; the plans kept before in this PC's settings are still offered.
#pragma once

#include "teacher/child/targets.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;

namespace contalino::teacher {

class TargetsModel;

struct NamedPlan {
    QString name;
    std::vector<Target> targets;  // all 48, in catalogue order
    bool inSchool = false;        // kept in the school's folder, not in this PC's settings
};
// The plans in this PC's settings, and one saved there.
std::vector<NamedPlan> savedPlans();
void savePlan(const NamedPlan& plan);
// The school's plans: a file a plan in this folder beside the classes. A file that is not one
// whole plan is left out and named in `damaged`.
inline constexpr const char* kSchoolPlansFolder = "piani-contalino";
std::filesystem::path schoolPlansFolder(const std::filesystem::path& classFolder);
std::vector<NamedPlan> schoolPlans(const std::filesystem::path& plansFolder, QStringList* damaged = nullptr);
// Saves the plan there, whole or not at all (the plan of the same name replaced); what went wrong,
// nothing when it was saved.
QString saveSchoolPlan(const NamedPlan& plan, const std::filesystem::path& plansFolder);
// What the dialog offers: the school's plans, then this PC's whose names the school has not.
std::vector<NamedPlan> offeredPlans(const std::filesystem::path& plansFolder, QStringList* damaged = nullptr);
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
    // `selected`: how many children are selected; `group`: the group in view (empty: none);
    // `plansFolder`: the school's plans (empty: this PC's alone).
    ClassPlanDialog(int selected, const QString& group, const std::filesystem::path& plansFolder = {}, QWidget* parent = nullptr);
    TargetsModel& model() const { return *model_; }
    QComboBox& plans() const { return *plans_; }
    Scope scope() const;
    void setScope(Scope scope);
    // Loads a saved plan by its name into the table.
    bool load(const QString& name);
    // Saves the table as a plan of this name: in the school's folder, or on this PC when that
    // cannot be written (and said).
    void saveAs(const QString& name);
    // What the dialog says of the plans: the damaged ones left out, a plan not saved in the school.
    QString notes() const;

private:
    void listPlans(const QString& current);
    std::filesystem::path plansFolder_;
    std::vector<NamedPlan> offered_;
    QStringList notes_;
    QLabel* notesLabel_;
    TargetsModel* model_;
    QComboBox* plans_;
    QRadioButton *whole_, *selected_, *group_;
};

}  // namespace contalino::teacher
