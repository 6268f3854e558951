#include "teacher/class/childactions.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "path/classchanges.h"
#include "path/studentdisk.h"
#include "teacher/child/aidsdialog.h"
#include "teacher/class/childpicture.h"
#include "teacher/class/classview.h"
#include "teacher/child/diskreport.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace contalino::teacher {

namespace fs = std::filesystem;

ChildActions::ChildActions(ClassView& view) : QObject(&view), view_(view) {
    button_ = new QToolButton;
    button_->setText(tr("&Bambino"));
    button_->setAccessibleName(tr("Cambia il bambino scelto nella tabella"));
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(button_);
    menu->addAction(tr("Cambia il &nome…"), this, &ChildActions::askRename);
    menu->addAction(tr("Scegli la &figura…"), this, &ChildActions::askPicture_);
    menu->addAction(tr("&Sposta in un'altra classe…"), this, &ChildActions::askMove);
    menu->addAction(tr("&Aiuti…"), this, [this] {
        const int row = currentRow();
        if (row < 0) return emit messages({tr("Scegli prima un bambino nella tabella.")});
        const classroom::Child child = view_.report().children[std::size_t(row)].child;
        AidsDialog dialog(oneLine(child.name, disk::kMaxNameLength), readAids(Drive::at(child.folder)), &view_);
        if (dialog.exec() != QDialog::Accepted) return;
        const QString why = saveAids(child.folder, dialog.aids(), oneLine(child.name, disk::kMaxNameLength));
        view_.followHistory(true);
        emit messages({why.isEmpty() ? tr("Aiuti di %1: %2.").arg(oneLine(child.name, disk::kMaxNameLength), describeAids(dialog.aids())) : why});
    });
    // The proposals of the selected children marked as having one (or of every marked child).
    menu->addAction(tr("Il &passo successivo…"), &view_, &ClassView::askNextSteps);
    menu->addSeparator();
    menu->addAction(tr("&Togli dalla classe…"), this, &ChildActions::askRemove);
    menu->addAction(tr("&Rimetti un bambino tolto…"), this, &ChildActions::askRestore);
    button_->setMenu(menu);
    // The same menu on a child's row.
    view_.table().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view_.table(), &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        const QModelIndex index = view_.table().indexAt(at);
        if (index.isValid()) view_.table().setCurrentIndex(index);
        menu->popup(view_.table().viewport()->mapToGlobal(at));
    });

    askText = [this](const QString& question, const QString& now) {
        bool ok = false;
        const QString text = QInputDialog::getText(&view_, tr("Contalino per l'insegnante"), question, QLineEdit::Normal, now, &ok);
        return ok ? text : QString();
    };
    askPicture = [this](const QString& child, int current, const std::vector<QString>& owners) {
        PictureChooser chooser(child, current, owners, &view_);
        return chooser.exec() == QDialog::Accepted ? chooser.chosen() : 0;
    };
    chooseOne = [this](const QString& question, const QStringList& choices) {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(&view_, tr("Contalino per l'insegnante"), question, choices, 0, false, &ok);
        return ok ? chosen : QString();
    };
    askFolder = [this](const QString& question) { return QFileDialog::getExistingDirectory(&view_, question); };
}

int ChildActions::currentRow() const {
    const std::vector<int> selected = view_.selectedRows();
    const int row = selected.size() == 1 ? selected.front() : view_.table().currentIndex().row();
    return row >= 0 && row < int(view_.report().children.size()) ? row : -1;
}

QString ChildActions::done(const QString& why, const QString& told) {
    emit messages({why.isEmpty() ? told : why});
    view_.reload();
    return why;
}

QString ChildActions::rename(int row, const QString& name) {
    if (row < 0 || row >= int(view_.report().children.size())) return {};
    const classroom::Child child = view_.report().children[std::size_t(row)].child;
    // The class's history keeps the change (path/ writes it with the name).
    const QString why = classroom::renameChild(child.folder, name);
    return done(why,
                endSentence(tr("%1 ora si chiama %2").arg(oneLine(child.name, disk::kMaxNameLength), oneLine(name.trimmed(), disk::kMaxNameLength))));
}

QString ChildActions::choosePicture(int row, int picture) {
    if (row < 0 || row >= int(view_.report().children.size())) return {};
    const classroom::Child child = view_.report().children[std::size_t(row)].child;
    const QString why = classroom::choosePicture(child.folder, picture);
    return done(why,
                tr("La figura di %1 ora è: %2.").arg(oneLine(child.name, disk::kMaxNameLength), classroom::pictureName(picture)));
}

QString ChildActions::remove(int row) {
    if (row < 0 || row >= int(view_.report().children.size())) return {};
    const classroom::Child child = view_.report().children[std::size_t(row)].child;
    fs::path to;
    const QString why = classroom::removeChild(child.folder, QDate::currentDate(), &to);
    if (why.isEmpty()) emit childMoved(textOf(child.folder), QString());
    return done(why, tr("%1 non è più nella classe. La sua cartella, con tutto il suo lavoro, è in «%2»: "
                                    "con «Bambino ▸ Rimetti un bambino tolto…» torna nella classe.")
                         .arg(oneLine(child.name, disk::kMaxNameLength), shownPath(to.parent_path())));
}

QString ChildActions::restore(const QString& nameOrFolder) {
    if (!view_.isOpen()) return {};
    fs::path to;
    const QString why = classroom::restoreChild(view_.report().folder, nameOrFolder, &to);
    QString name = nameOrFolder;
    if (why.isEmpty()) try {
            name = disk::readStudent(Drive::at(to)).name;
        } catch (const std::exception&) {
        }
    return done(why, tr("%1 è di nuovo nella classe.").arg(oneLine(name, disk::kMaxNameLength)));
}

QString ChildActions::move(int row, const fs::path& otherClass) {
    if (row < 0 || row >= int(view_.report().children.size())) return {};
    const classroom::Child child = view_.report().children[std::size_t(row)].child;
    fs::path to;
    const QString why = classroom::moveChild(child.folder, otherClass, &to);
    if (why.isEmpty()) emit childMoved(textOf(child.folder), textOf(to));
    return done(why, tr("%1 ora è nella classe %2, con tutto il suo lavoro.").arg(oneLine(child.name, disk::kMaxNameLength), shownPath(otherClass.filename())));
}

void ChildActions::askRename() {
    const int row = currentRow();
    if (row < 0) return emit messages({tr("Scegli prima un bambino nella tabella.")});
    const QString now = view_.report().children[std::size_t(row)].child.name;
    const QString name = askText(tr("Il nuovo nome di %1:").arg(oneLine(now, disk::kMaxNameLength)), now);
    if (!name.trimmed().isEmpty() && name.trimmed() != now) rename(row, name);
}

void ChildActions::askPicture_() {
    const int row = currentRow();
    if (row < 0) return emit messages({tr("Scegli prima un bambino nella tabella.")});
    const classroom::Child& child = view_.report().children[std::size_t(row)].child;
    const int picture = askPicture(oneLine(child.name, disk::kMaxNameLength), child.picture, classroom::pictureOwners(view_.report().folder));
    if (picture > 0 && picture != child.picture) choosePicture(row, picture);
}

void ChildActions::askMove() {
    const int row = currentRow();
    if (row < 0) return emit messages({tr("Scegli prima un bambino nella tabella.")});
    const QString name = oneLine(view_.report().children[std::size_t(row)].child.name, 40);
    // The other classes of the school's folder, then any folder.
    const fs::path here = view_.report().folder;
    std::vector<fs::path> classes;
    QStringList choices;
    for (const fs::path& c : classroom::classesIn(here.parent_path()))
        if (c != here) {
            classes.push_back(c);
            choices << shownPath(c.filename());
        }
    const QString elsewhere = tr("Un'altra cartella…");
    choices << elsewhere;
    const QString chosen = choices.size() == 1 ? elsewhere : chooseOne(tr("In quale classe va %1?").arg(name), choices);
    if (chosen.isEmpty()) return;
    fs::path target;
    if (chosen == elsewhere) {
        const QString folder = askFolder(tr("La cartella della classe di %1").arg(name));
        if (folder.isEmpty()) return;
        target = pathOf(folder);
    } else {
        target = classes[std::size_t(choices.indexOf(chosen))];
    }
    if (view_.confirm && !view_.confirm(tr("Sposto %1 dalla classe «%2» alla classe «%3», con tutto il suo lavoro?")
                                            .arg(name, shownPath(here.filename()), shownPath(target.filename()))))
        return;
    move(row, target);
}

void ChildActions::askRemove() {
    const int row = currentRow();
    if (row < 0) return emit messages({tr("Scegli prima un bambino nella tabella.")});
    const QString name = oneLine(view_.report().children[std::size_t(row)].child.name, 40);
    if (view_.confirm && !view_.confirm(tr("Togliere %1 dalla classe? Non si cancella niente: la sua cartella, con tutto il suo "
                                                       "lavoro, va in «%2» nella cartella della classe, con la data di oggi, e si può "
                                                       "rimettere quando vuoi.")
                                            .arg(name, QString::fromUtf8(classroom::kRemovedFolder))))
        return;
    remove(row);
}

void ChildActions::askRestore() {
    if (!view_.isOpen()) return;
    const std::vector<classroom::RemovedChild> removed = classroom::removedChildren(view_.report().folder);
    if (removed.empty()) return emit messages({tr("Nessun bambino è stato tolto da questa classe.")});
    QStringList choices;
    for (const classroom::RemovedChild& r : removed)
        choices << tr("%1 (tolto il %2)").arg(r.name.isEmpty() ? shownPath(r.folder.filename()) : oneLine(r.name, disk::kMaxNameLength),
                                                         r.removedOn.toString(QStringLiteral("dd/MM/yyyy")));
    const QString chosen = chooseOne(tr("Quale bambino rimetto nella classe?"), choices);
    const qsizetype at = choices.indexOf(chosen);
    if (at >= 0) restore(shownPath(removed[std::size_t(at)].folder.filename()));
}

}  // namespace contalino::teacher
