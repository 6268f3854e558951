// Finding a child in the class tab: the search field (Ctrl+F; Enter opens the one match), the
// order of the rows (kept for next time), and a word where the table would be blank.
#include "teacher/class/classview.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/classfilter.h"
#include "teacher/class/classtablemodel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QShortcut>
#include <QTableView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace contalino::teacher {

namespace {

std::unique_ptr<QSettings> teacherSettings() { return openSettings(QStringLiteral("insegnante")); }

const QString kOrderKey = QStringLiteral("classe/ordine");
const QString kDescendingKey = QStringLiteral("classe/ordine-discendente");
const QString kExerciseKey = QStringLiteral("classe/ordine-esercizio");

}  // namespace

void ClassView::addFindRow(QVBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("C&erca:"));
    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("una parte del nome (Ctrl+F)"));
    search_->setAccessibleName(tr("Cerca un bambino della classe"));
    search_->setClearButtonEnabled(true);
    searchLabel->setBuddy(search_);
    auto* orderLabel = new QLabel(tr("O&rdina per:"));
    orderBox_ = new QComboBox;
    orderBox_->setAccessibleName(tr("Ordine dei bambini nella tabella"));
    orderBox_->addItem(tr("cognome"), int(ClassOrder::Surname));
    orderBox_->addItem(tr("nome"), int(ClassOrder::FirstName));
    orderBox_->addItem(tr("chi ha bisogno di aiuto"), int(ClassOrder::Need));
    orderBox_->addItem(tr("progresso nel percorso"), int(ClassOrder::Progress));
    orderBox_->addItem(tr("ultima volta che ha lavorato"), int(ClassOrder::LastWorked));
    orderLabel->setBuddy(orderBox_);
    auto* groupLabel = new QLabel(tr("Gr&uppo:"));
    groupBox_ = new QComboBox;
    groupBox_->setAccessibleName(tr("Il gruppo della classe che la tabella mostra"));
    groupBox_->addItem(tr("tutta la classe"));
    groupLabel->setBuddy(groupBox_);
    row->addWidget(searchLabel);
    row->addWidget(search_, 1);
    row->addWidget(groupLabel);
    row->addWidget(groupBox_);
    row->addWidget(orderLabel);
    row->addWidget(orderBox_);
    addSpanChoice(*row);
    layout.addLayout(row);
    empty_ = new QLabel;
    empty_->setTextFormat(Qt::PlainText);
    empty_->setWordWrap(true);
    empty_->setAccessibleName(tr("Perché la tabella è vuota"));
    empty_->hide();
    layout.addWidget(empty_);

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setSearch(text);
        showRows();
    });
    connect(groupBox_, &QComboBox::currentIndexChanged, this, [this](int index) { showGroup(index > 0 ? groupBox_->itemText(index) : QString()); });
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (proxy_->rowCount() == 1) emit table_->doubleClicked(proxy_->index(0, 0));
    });
    // Ctrl+F wherever the focus is in the window, while the class is in view.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &ClassView::focusSearch);
    connect(orderBox_, &QComboBox::activated, this, [this](int index) {
        const auto order = ClassOrder(orderBox_->itemData(index).toInt());
        chooseOrder(order, Qt::AscendingOrder, order == ClassOrder::Exercise ? proxy_->orderExercise() : 0);
    });
    // A column's title sorts by it: the help column by need, an exercise by its bar; a second
    // click turns the order round.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        const std::optional<std::size_t> exercise = model_->exerciseOf(section);
        const ClassOrder order = exercise ? ClassOrder::Exercise : ClassOrder::Need;
        const bool same = proxy_->order() == order && (!exercise || proxy_->orderExercise() == *exercise);
        const Qt::SortOrder direction = same && proxy_->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        chooseOrder(order, direction, exercise.value_or(0));
    });
    // The order chosen last time.
    const std::unique_ptr<QSettings> store = teacherSettings();
    QSettings& settings = *store;
    const ClassOrder kept = orderOfKeyword(settings.value(kOrderKey).toString()).value_or(ClassOrder::Surname);
    const Qt::SortOrder direction = settings.value(kDescendingKey).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder;
    std::size_t exercise = std::size_t(std::clamp(settings.value(kExerciseKey).toInt(), 0, int(catalogue::all().size()) - 1));
    applyOrder(kept, direction, exercise);
}

void ClassView::focusSearch() {
    if (!isVisible()) return;
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
}

void ClassView::chooseOrder(ClassOrder order, Qt::SortOrder direction, std::size_t exercise) {
    applyOrder(order, direction, exercise);
    const std::unique_ptr<QSettings> store = teacherSettings();
    QSettings& settings = *store;
    settings.setValue(kOrderKey, orderKeyword(order));
    settings.setValue(kDescendingKey, direction == Qt::DescendingOrder);
    settings.setValue(kExerciseKey, int(exercise));
    showRows();
}

void ClassView::applyOrder(ClassOrder order, Qt::SortOrder direction, std::size_t exercise) {
    proxy_->setOrder(order, direction, exercise);
    // The choice shows in the list; an exercise's order as an item of its own.
    const int exerciseItem = orderBox_->findData(int(ClassOrder::Exercise));
    if (order == ClassOrder::Exercise) {
        const QString text = tr("l'esercizio %1").arg(exerciseName(catalogue::all()[exercise]));
        if (exerciseItem < 0) orderBox_->addItem(text, int(ClassOrder::Exercise));
        else orderBox_->setItemText(exerciseItem, text);
    } else if (exerciseItem >= 0) {
        orderBox_->removeItem(exerciseItem);
    }
    orderBox_->setCurrentIndex(orderBox_->findData(int(order)));
    // The arrow on the column sorted by: the help column for the need, the exercise's own.
    int column = -1;
    if (order == ClassOrder::Need) column = 0;
    for (int c = 1; order == ClassOrder::Exercise && c < model_->columnCount(); ++c)
        if (model_->exerciseOf(c) == exercise) column = c;
    table_->horizontalHeader()->setSortIndicator(column, direction);
}

void ClassView::showWhyEmpty() {
    QString why;
    if (!report_.children.empty() && proxy_->rowCount() == 0) {
        if (!proxy_->search().trimmed().isEmpty())
            why = proxy_->onlyToHelp() ? tr("Nessun bambino da aiutare ha «%1» nel nome.").arg(proxy_->search().trimmed())
                                       : tr("Nessun bambino della classe ha «%1» nel nome.").arg(proxy_->search().trimmed());
        else if (proxy_->onlyToHelp())
            why = tr("Nessun bambino da aiutare adesso: nessuno è fermo su un esercizio. Togli la spunta a «Solo i bambini da "
                     "aiutare» per vedere tutta la classe.");
    }
    empty_->setText(why);
    empty_->setVisible(!why.isEmpty());
}

void ClassView::showGroup(const QString& name) {
    std::optional<std::set<std::string>> folders;
    for (const classroom::Group& g : report_.groups)
        if (!name.isEmpty() && g.name == name) folders.emplace(g.folders.begin(), g.folders.end());
    // A group that is gone (another PC took it away) shows the whole class.
    shownGroup_ = folders ? name : QString();
    const QSignalBlocker quiet(groupBox_);
    groupBox_->setCurrentIndex(std::max(0, groupBox_->findText(shownGroup_)));
    proxy_->setGroup(std::move(folders));
    showRows();
}

void ClassView::listGroups() {
    const QSignalBlocker quiet(groupBox_);
    while (groupBox_->count() > 1) groupBox_->removeItem(1);
    for (const classroom::Group& g : report_.groups) groupBox_->addItem(g.name);
    showGroup(shownGroup_);
}

std::vector<int> ClassView::groupRows() const {
    // Every child of the group, whatever the search or the filter hide.
    std::vector<int> rows;
    for (const classroom::Group& g : report_.groups) {
        if (g.name != shownGroup_) continue;
        const std::set<std::string> folders(g.folders.begin(), g.folders.end());
        for (int r = 0; r < int(report_.children.size()); ++r)
            if (folders.count(bytesOf(report_.children[std::size_t(r)].child.folder.filename()))) rows.push_back(r);
    }
    return rows;
}

int ClassView::shownRows() const { return proxy_->rowCount(); }
QString ClassView::shownName(int shownRow) const { return proxy_->headerData(shownRow, Qt::Vertical, Qt::DisplayRole).toString(); }
int ClassView::rowOfShown(int shownRow) const { return proxy_->sourceRow(shownRow); }
QString ClassView::whyEmpty() const { return empty_->isHidden() ? QString() : empty_->text(); }

}  // namespace contalino::teacher
