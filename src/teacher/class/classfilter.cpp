// The class table's search and orders, compared on keys worked out once per reading.
#include "teacher/class/classfilter.h"

#include "teacher/class/classtablemodel.h"
#include "platform/paths.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>

namespace contalino::teacher {

namespace {

constexpr std::array<std::pair<ClassOrder, const char*>, 6> kKeywords{{
    {ClassOrder::Surname, "cognome"},
    {ClassOrder::FirstName, "nome"},
    {ClassOrder::Need, "bisogno"},
    {ClassOrder::Progress, "progresso"},
    {ClassOrder::LastWorked, "ultimavolta"},
    {ClassOrder::Exercise, "esercizio"},
}};

// Words that belong to the surname that follows them.
bool isParticle(const QString& word) {
    static const QStringList particles{QStringLiteral("de"),  QStringLiteral("di"),    QStringLiteral("da"),   QStringLiteral("del"),
                                       QStringLiteral("della"), QStringLiteral("dei"), QStringLiteral("degli"), QStringLiteral("delle"),
                                       QStringLiteral("dal"), QStringLiteral("dalla"), QStringLiteral("lo"),   QStringLiteral("la"),
                                       QStringLiteral("li"),  QStringLiteral("van"),   QStringLiteral("von"),  QStringLiteral("der"),
                                       QStringLiteral("den"), QStringLiteral("du"),    QStringLiteral("le"),   QStringLiteral("mac"),
                                       QStringLiteral("d'"),  QStringLiteral("bin"),   QStringLiteral("ibn"),  QStringLiteral("al"),
                                       QStringLiteral("el")};
    return particles.contains(word.toLower());
}

const QCollator& collator() {
    // As "Chi sei?" orders names: letters in Italian order, "Bimbo2" before "Bimbo10".
    static const QCollator c = [] {
        QCollator made(QLocale(QLocale::Italian, QLocale::Italy));
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return c;
}

int exerciseBar(const ChildReport& c, std::size_t exercise) {
    if (exercise >= c.disk.exercises.size()) return -1;
    const ExerciseReport& r = c.disk.exercises[exercise];
    switch (cellOf(r)) {
    case Cell::OffPath:
    case Cell::Problem: return -1;
    case Cell::Passed:
    case Cell::Done: return 101 + barPercent(r);
    default: return barPercent(r);
    }
}

}  // namespace

QString orderKeyword(ClassOrder order) {
    for (const auto& [o, word] : kKeywords)
        if (o == order) return QLatin1String(word);
    return QStringLiteral("cognome");
}

std::optional<ClassOrder> orderOfKeyword(const QString& keyword) {
    for (const auto& [o, word] : kKeywords)
        if (keyword == QLatin1String(word)) return o;
    return std::nullopt;
}

QString searchForm(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (!c.isMark()) out += c;
    return out.toCaseFolded().simplified();
}

QString surnameFirst(const QString& name) {
    QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) return words.join(QLatin1Char(' '));
    qsizetype from = words.size() - 1;
    while (from > 1 && isParticle(words[from - 1])) --from;
    const QStringList surname = words.mid(from);
    return (surname + words.mid(0, from)).join(QLatin1Char(' '));
}

int needRank(const ChildReport& c) {
    if (c.needsHelp()) return 0;
    int rank = 3;
    for (const ExerciseReport& r : c.disk.exercises) {
        const Cell cell = cellOf(r);
        if (cell == Cell::Far) return 1;
        if (cell == Cell::Nearly || cell == Cell::NotTried) rank = 2;
    }
    return rank;
}

double progressOf(const ChildReport& c) {
    int onPath = 0, passed = 0;
    for (const ExerciseReport& r : c.disk.exercises) {
        if (!r.onPath) continue;
        ++onPath;
        if (r.standingKnown && r.standing.passed) ++passed;
    }
    return onPath == 0 ? 0.0 : double(passed) / onPath;
}

std::optional<QDate> lastWorked(const ChildReport& c) {
    std::optional<QDate> last;
    for (const ExerciseReport& r : c.disk.exercises) {
        if (r.records.empty()) continue;
        const QDate d = QDate::fromString(r.records.back().date.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid() && (!last || d > *last)) last = d;
    }
    return last;
}

ClassSortFilter::ClassSortFilter(ClassTableModel& model, QObject* parent) : QSortFilterProxyModel(parent), model_(model) {
    // Connected before the proxy's own handling: the keys are new when it sorts again.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, &ClassSortFilter::forgetKeys);
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        for (int r = from.row(); r <= to.row() && r < int(keys_.size()); ++r) keys_[std::size_t(r)].reset();
    });
    setDynamicSortFilter(true);
    setSourceModel(&model);
    sort(0, Qt::AscendingOrder);
}

void ClassSortFilter::forgetKeys() { keys_.clear(); }

const ClassSortFilter::Keys& ClassSortFilter::keysOf(int sourceRow) const {
    const std::vector<ChildReport>& children = model_.report().children;
    if (keys_.size() != children.size()) keys_.assign(children.size(), std::nullopt);
    std::optional<Keys>& k = keys_[std::size_t(sourceRow)];
    if (!k) {
        const ChildReport& c = children[std::size_t(sourceRow)];
        k = Keys{};
        k->folded = searchForm(c.child.name);
        k->surname = collator().sortKey(surnameFirst(c.child.name));
        k->firstName = collator().sortKey(c.child.name.simplified());
        k->need = needRank(c);
        k->progress = progressOf(c);
        k->last = lastWorked(c).value_or(QDate());
        k->exerciseBar = exerciseBar(c, exercise_);
    }
    return *k;
}

void ClassSortFilter::setSearch(const QString& text) {
    if (text == search_) return;
    search_ = text;
    folded_ = searchForm(text);
    invalidateRowsFilter();
}

void ClassSortFilter::setOnlyToHelp(bool only) {
    if (only == onlyHelp_) return;
    onlyHelp_ = only;
    invalidateRowsFilter();
}

void ClassSortFilter::setGroup(std::optional<std::set<std::string>> folders) {
    if (folders == group_) return;
    group_ = std::move(folders);
    invalidateRowsFilter();
}

void ClassSortFilter::setOrder(ClassOrder order, Qt::SortOrder direction, std::size_t exercise) {
    order_ = order;
    if (exercise != exercise_) {
        exercise_ = exercise;
        forgetKeys();
    }
    invalidate();
    sort(0, direction);
}

int ClassSortFilter::sourceRow(int shownRow) const { return mapToSource(index(shownRow, 0)).row(); }

bool ClassSortFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const std::vector<ChildReport>& children = model_.report().children;
    if (sourceRow < 0 || sourceRow >= int(children.size())) return false;
    const ChildReport& c = children[std::size_t(sourceRow)];
    if (onlyHelp_ && !c.needsHelp()) return false;
    if (group_ && !group_->count(bytesOf(c.child.folder.filename()))) return false;
    return folded_.isEmpty() || keysOf(sourceRow).folded.contains(folded_);
}

bool ClassSortFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const std::vector<ChildReport>& children = model_.report().children;
    const int l = left.row(), r = right.row();
    const Keys& a = keysOf(l);
    const Keys& b = keysOf(r);
    // A folder that cannot be used stays after the children in every order by name.
    const bool brokenA = !children[std::size_t(l)].child.problem.isEmpty(), brokenB = !children[std::size_t(r)].child.problem.isEmpty();
    auto byName = [&](const std::optional<QCollatorSortKey>& x, const std::optional<QCollatorSortKey>& y) {
        if (brokenA != brokenB) return brokenB;
        const int c = x->compare(*y);
        return c != 0 ? c < 0 : l < r;
    };
    auto then = [&](auto ka, auto kb) {
        if (ka != kb) return ka < kb;
        return byName(a.surname, b.surname);
    };
    switch (order_) {
    case ClassOrder::Surname: return byName(a.surname, b.surname);
    case ClassOrder::FirstName: return byName(a.firstName, b.firstName);
    case ClassOrder::Need: return then(a.need, b.need);
    case ClassOrder::Progress: return then(a.progress, b.progress);
    // Never worked first: the child the teacher has not seen for longest.
    case ClassOrder::LastWorked: return then(a.last.isValid() ? a.last.toJulianDay() : 0, b.last.isValid() ? b.last.toJulianDay() : 0);
    case ClassOrder::Exercise: return then(a.exerciseBar, b.exerciseBar);
    }
    return l < r;
}

}  // namespace contalino::teacher
