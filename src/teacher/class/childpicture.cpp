#include "teacher/class/childpicture.h"
#include "platform/texts.h"

#include "path/classfolder.h"
#include "platform/programfolder.h"

#include "installpaths.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace contalino::teacher {

namespace {

// Where the program's pictures are: beside this program (Windows, the child's program), the
// build tree's program folder, or the installed program folder seen from the teacher's.
QString picturesFolder() {
    static const QString folder = [] {
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString& candidate : {here, here + QStringLiteral("/../program"), here + QStringLiteral("/" CONTALINO_PROGRAM_FROM_BIN)})
            if (QFileInfo::exists(ProgramFolder(candidate).path(classroom::pictureAsset(1)))) return candidate;
        return QString();
    }();
    return folder;
}

}  // namespace

QPixmap childPicture(int picture, int side) {
    if (picture < 1 || picture > classroom::kPictureCount || picturesFolder().isEmpty()) return {};
    // Each picture is loaded and scaled once per size: the class table asks for a row's picture
    // every time it draws or measures the row.
    static QHash<std::pair<int, int>, QPixmap> scaled;
    auto it = scaled.find({picture, side});
    if (it == scaled.end()) {
        const QPixmap full(ProgramFolder(picturesFolder()).path(classroom::pictureAsset(picture)));
        it = scaled.insert({picture, side}, full.isNull() ? QPixmap() : full.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}

PictureChooser::PictureChooser(const QString& child, int current, const std::vector<QString>& owners, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("La figura di %1").arg(child));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Scegli la figura che %1 troverà accanto al suo nome su «Chi sei?». "
                                           "Quelle grigie sono già di altri bambini della classe.")
                                .arg(child));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* grid = new QGridLayout;
    constexpr int kColumns = 8;
    for (int p = 1; p <= classroom::kPictureCount; ++p) {
        auto* b = new QToolButton;
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(childPicture(p, 64));
        b->setIconSize(QSize(64, 64));
        b->setText(classroom::pictureName(p));
        b->setCheckable(true);
        b->setChecked(p == current);
        b->setAutoRaise(true);
        b->setMinimumWidth(96);
        const QString owner = std::size_t(p) < owners.size() ? owners[std::size_t(p)] : QString();
        const bool taken = !owner.isEmpty() && p != current;
        b->setEnabled(!taken);
        b->setToolTip(taken ? tr("%1: è già di %2").arg(classroom::pictureName(p), owner)
                            : p == current ? tr("%1: è la figura di adesso").arg(classroom::pictureName(p)) : classroom::pictureName(p));
        b->setAccessibleName(b->toolTip());
        connect(b, &QToolButton::clicked, this, [this, p] {
            chosen_ = p;
            accept();
        });
        grid->addWidget(b, (p - 1) / kColumns, (p - 1) % kColumns);
        buttons_.push_back(b);
    }
    auto* holder = new QWidget;
    holder->setLayout(grid);
    auto* scroll = new QScrollArea;
    scroll->setWidget(holder);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(holder->sizeHint().width() + 24, std::min(holder->sizeHint().height() + 4, 620));
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QAbstractButton* PictureChooser::button(int picture) const {
    return picture >= 1 && picture <= int(buttons_.size()) ? buttons_[std::size_t(picture - 1)] : nullptr;
}

}  // namespace contalino::teacher
