// The class tab's "Settimane": a child's weeks, or the class's (or the group's in view) read off
// the window's thread and shown in a window of their own.
#include "teacher/class/classview.h"
#include "platform/paths.h"
#include "platform/texts.h"

#include "teacher/class/classreading.h"
#include "teacher/weeks/classweeks.h"
#include "teacher/weeks/weeksdialog.h"

#include <QPushButton>

namespace contalino::teacher {

WeeksDialog* ClassView::weeksDialog() const { return qobject_cast<WeeksDialog*>(weeksDialog_); }

void ClassView::askWeeks() {
    if (!isOpen() || weeksJob_) return;
    const std::vector<int> rows = selectedRows();
    if (!rows.empty()) {
        const classroom::Child& child = report_.children[std::size_t(rows.front())].child;
        WeeksDialog dialog(oneLine(child.name, disk::kMaxNameLength), readWeeks(child.folder), this);
        dialog.exec();
        return;
    }
    // The class's weeks read every child's archive: on a share that is many files, so off the
    // window's thread, over a copy of the children as they were read.
    const QString whose = shownGroup_.isEmpty() ? tr("la classe %1").arg(shownPath(report_.folder.filename()))
                                                : tr("il gruppo «%1»").arg(oneLine(shownGroup_, disk::kMaxNameLength));
    const std::vector<int> group = shownGroup_.isEmpty() ? std::vector<int>{} : groupRows();
    if (report_.columns(false).empty() || (!shownGroup_.isEmpty() && group.empty())) {
        emit messages({tr("Nessun esercizio nel percorso: non c'è niente da disegnare.")});
        return;
    }
    emit messages({shownGroup_.isEmpty() ? tr("Leggo le settimane della classe…") : tr("Leggo le settimane del gruppo…")});
    auto read = std::make_shared<ClassReport>(report_);
    auto weeks = std::make_shared<ClassWeeks>();
    weeksJob_ = ClassReading::doing([read, group, weeks, whose](ClassReading& job) {
        *weeks = readClassWeeks(*read, group, &job.stop);
        weeks->whose = whose;
    });
    ClassReading* job = weeksJob_.get();
    weeksJob_->start([this, weeks, job] {
        QMetaObject::invokeMethod(this, [this, weeks, job] {
            if (weeksJob_.get() != job) return;  // another class was opened meanwhile
            if (weeksJob_->thread.joinable()) weeksJob_->thread.join();
            weeksJob_.reset();
            delete weeksDialog_;
            auto* dialog = new WeeksDialog(std::move(*weeks), this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            weeksDialog_ = dialog;  // a guarded pointer: it forgets the dialog as it closes
            emit messages({});
            dialog->show();
        }, Qt::QueuedConnection);
    });
}

}  // namespace contalino::teacher
