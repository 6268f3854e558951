// Finding and ordering the class: the table's rows through a sort-and-filter proxy over the class
// model (never a second copy of the class): a search by any part of a name, accents and case
// ignored; "only the children to help"; the order by surname, first name, need, progress, the
// last time a child worked, or one exercise's bar.
#pragma once

#include "teacher/class/classreport.h"

#include <QCollatorSortKey>
#include <QDate>
#include <QSortFilterProxyModel>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace contalino::teacher {

class ClassTableModel;

// The orders a teacher chooses from, as they are kept in the settings.
enum class ClassOrder { Surname, FirstName, Need, Progress, LastWorked, Exercise };
QString orderKeyword(ClassOrder order);  // "cognome", "nome", "bisogno", "progresso", "ultimavolta", "esercizio"
std::optional<ClassOrder> orderOfKeyword(const QString& keyword);

// A name as a search compares it: accents and case dropped, blanks made one ("Niccolò" ->
// "niccolo").
QString searchForm(const QString& text);
// A name with its surname first, as a register lists it: the last word with the particles
// before it ("De", "Della", "van"...) goes first ("Giulia De Luca" -> "De Luca Giulia").
QString surnameFirst(const QString& name);
// How much a child needs the teacher: 0 to help (stuck, or a folder with a problem), 1 far from
// passing somewhere, 2 on the way, 3 everything on the path passed (or nothing on it).
int needRank(const ChildReport& c);
// The share of the path passed, 0..1 (0 with nothing on the path).
double progressOf(const ChildReport& c);
// The day of the child's latest run, none when the child never worked.
std::optional<QDate> lastWorked(const ChildReport& c);

class ClassSortFilter : public QSortFilterProxyModel {
public:
    ClassSortFilter(ClassTableModel& model, QObject* parent);

    void setSearch(const QString& text);
    QString search() const { return search_; }
    void setOnlyToHelp(bool only);
    // Only the children of a group (their folder names), or all.
    void setGroup(std::optional<std::set<std::string>> folders);
    bool onlyToHelp() const { return onlyHelp_; }
    // The order (for ClassOrder::Exercise, the exercise's catalogue index) and its direction.
    void setOrder(ClassOrder order, Qt::SortOrder direction = Qt::AscendingOrder, std::size_t exercise = 0);
    ClassOrder order() const { return order_; }
    std::size_t orderExercise() const { return exercise_; }
    // The rows of the class, source order, that the table shows, in the table's order.
    int sourceRow(int shownRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // What the order and the search compare, worked out once per reading of the class.
    struct Keys {
        QString folded;
        std::optional<QCollatorSortKey> surname, firstName;
        int need = 0;
        double progress = 0;
        QDate last;
        int exerciseBar = -1;
    };
    const Keys& keysOf(int sourceRow) const;
    void forgetKeys();

    ClassTableModel& model_;
    QString search_;  // as typed
    QString folded_;  // as compared
    bool onlyHelp_ = false;
    std::optional<std::set<std::string>> group_;
    ClassOrder order_ = ClassOrder::Surname;
    std::size_t exercise_ = 0;
    mutable std::vector<std::optional<Keys>> keys_;
};

}  // namespace contalino::teacher
