#include "path/classscreen.h"
#include "platform/paths.h"

#include "core/voicetext.h"
#include "core/feedback.h"
#include "core/navigator.h"
#include "path/childlock.h"
#include "path/pathentry.h"
#include "platform/pictures.h"

#include <cmath>

namespace contalino {

namespace {
// The children's buttons share this part of the design area (twips).
constexpr int kLeft = 240, kTop = 1320, kWidth = 11520, kHeight = 6480, kGap = 120;
}  // namespace

ClassScreen::ClassScreen(App& app) : Screen(QStringLiteral("FormChiSei"), 0xC0FFFF), app_(app) {
    title_ = &add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = SPOKEN("Chi sei?"), .rect = {240, 240, 11520, 900},
                                                               .font = {QStringLiteral("Arial"), 36, true}, .align = Align::Centre});
    indietro_ = &add<Button>(QStringLiteral("Command3"), ButtonDesign{.caption = tr("&indietro"), .rect = {5040, 7920, 1905, 855},
                                                                      .back = 0x00C000});
    indietro_->onClick = [this] { app_.navigator->show(ScreenId::FormMenu); };
    // Arrows beside "indietro" turn the pages of a large class.
    previous_ = &add<Button>(QStringLiteral("PaginaPrima"), ButtonDesign{.caption = QStringLiteral("◀"), .rect = {2640, 7920, 1905, 855},
                                                                          .font = {QStringLiteral("Arial"), 28, true}, .back = 0xFFFF80, .visible = false});
    next_ = &add<Button>(QStringLiteral("PaginaDopo"), ButtonDesign{.caption = QStringLiteral("▶"), .rect = {7440, 7920, 1905, 855},
                                                                     .font = {QStringLiteral("Arial"), 28, true}, .back = 0xFFFF80, .visible = false});
    previous_->setAccessibleName(tr("Pagina prima"));
    next_->setAccessibleName(tr("Pagina dopo"));
    previous_->onClick = [this] { showPage(page_ - 1); };
    next_->onClick = [this] { showPage(page_ + 1); };
    keyPreview = true;
    onKeyDown = [this](int& code, int) { moveFocus(code); };
    setInstruction(*title_);
}

void ClassScreen::load() {
    setMousePointer(Pointer::Custom);
    if (app_.classFolder) children_ = classroom::readClass(*app_.classFolder);
    // A child who cannot read finds their name by ear: the names are said when some child of the
    // class (or the PC) has spoken texts on.
    // Every child who uses switches chooses their name by scanning, whichever switches they use.
    std::vector<Aids> aids;
    for (const classroom::Child& c : children_) {
        speaksAnyway = speaksAnyway || c.spokenTexts;
        aids.push_back(c.aids);
        if (app_.speech && !c.nameRecording.empty()) app_.speech->addName(c.name, textOf(c.nameRecording));
    }
    app_.classScan = classScanRules(aids);
    app_.classScanRead = true;
    // Names are scanned by rows, then within the row chosen.
    scanByRows = true;
    const int n = std::min(int(children_.size()), kPerPage);
    // A grid as square as the area allows: 30 children make 8 columns of 4 rows.
    columns_ = std::max(1, int(std::ceil(std::sqrt(double(n) * kWidth / kHeight))));
    const int rows = std::max(1, (n + columns_ - 1) / columns_);
    const int w = kWidth / columns_ - kGap, h = kHeight / rows - kGap;
    // The grid in the middle of its part of the area, under the title.
    const int left = kLeft + (kWidth - (columns_ * w + (columns_ - 1) * kGap)) / 2;
    const double points = std::clamp(h / 15.0 / 5.0, 8.0, 20.0);
    namePoints_ = points;
    for (int i = 0; i < n; ++i) {
        Button& b = add<Button>(QStringLiteral("Bambino"),
                                ButtonDesign{.caption = QString(),
                                             .rect = {left + (i % columns_) * (w + kGap), kTop + (i / columns_) * (h + kGap), w, h},
                                             .font = {QStringLiteral("Arial"), points, true}, .back = 0xFFFFFF,
                                             .pictureTwips = h},  // the picture is what a child of four recognises
                                i);
        b.setTabIndex(i);
        b.onClick = [this, i] { pressed(page_ * kPerPage + i); };
        buttons_.push_back(&b);
    }
    indietro_->setTabIndex(n);
    previous_->setTabIndex(n + 1);
    next_->setTabIndex(n + 2);
    showPage(0);
}

void ClassScreen::fitNames() {
    // One size for every name of the page: the largest that lets each name fit its button, never
    // above the design's size nor under one a child reads on this screen. And one size for every
    // picture, which is how a child who cannot read finds their button: a name too long for the
    // room under the picture takes more lines (a word wider than the button is broken over two
    // rather than drawn smaller); only when even that is not enough do all the pictures of the
    // page give a little of their room, together.
    if (shown_ == 0) return;
    const double leastPx = kLeastNamePoints * 4.0 / 3.0 * zoom();
    double smallestPx = 0;
    for (double share = 0.6;; share -= 0.05) {
        smallestPx = namePoints_ * 4.0 / 3.0 * zoom();
        for (int i = 0; i < shown_; ++i) {
            Button& b = *buttons_[std::size_t(i)];
            Font f = b.font();
            f.points = namePoints_;
            b.setFont(f);
            b.setPictureShare(share);
            b.breakWordsAt(int(std::ceil(leastPx)));
            smallestPx = std::min(smallestPx, double(b.captionLayout().font.pixelSize()));
        }
        if (smallestPx >= leastPx || share < 0.35) break;
    }
    const double points = std::max(kLeastNamePoints, smallestPx * 3.0 / 4.0 / zoom());
    for (int i = 0; i < shown_; ++i) {
        Button& b = *buttons_[std::size_t(i)];
        Font f = b.font();
        f.points = points;
        b.setFont(f);
    }
}

void ClassScreen::showPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    const int first = page_ * kPerPage;
    shown_ = std::clamp(int(children_.size()) - first, 0, int(buttons_.size()));
    for (int i = 0; i < int(buttons_.size()); ++i) {
        Button& b = *buttons_[std::size_t(i)];
        b.setVisible(i < shown_);
        if (i >= shown_) continue;
        const classroom::Child& c = children_[std::size_t(first + i)];
        QString caption = c.name;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // the name as it is, no access key
        b.setCaption(caption);
        speakOnHover(b, c.name);
        b.setPicture(c.picture > 0 ? loadPicture(app_.asset(classroom::pictureAsset(c.picture))) : QPixmap());
        b.setBackColour(c.problem.isEmpty() ? 0xFFFFFF : 0xE0E0E0);
    }
    previous_->setVisible(pageCount() > 1);
    next_->setVisible(pageCount() > 1);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < pageCount());
    title_->setCaption(pageCount() > 1 ? SPOKEN("Chi sei? (%1 di %2)").arg(page_ + 1).arg(pageCount()) : SPOKEN("Chi sei?"));
    fitNames();
    if (shown_ > 0) buttons_.front()->setFocus();
}

void ClassScreen::moveFocus(int& keyCode) {
    // Arrows move through the grid as it is drawn.
    int step = 0;
    switch (keyCode) {
    case 37: step = -1; break;
    case 39: step = 1; break;
    case 38: step = -columns_; break;
    case 40: step = columns_; break;
    default: return;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (!buttons_[std::size_t(i)]->hasFocus()) continue;
        const int next = i + step;
        if (next >= 0 && next < childCount()) buttons_[std::size_t(next)]->setFocus();
        keyCode = 0;
        return;
    }
}

void ClassScreen::pressed(int i) {
    if (i < 0 || i >= int(children_.size())) return;
    const classroom::Child& c = children_[std::size_t(i)];
    if (!c.problem.isEmpty()) {
        // The child is in the class, but the folder cannot be used: a word for the child, the
        // reason for the teacher who comes to help.
        app_.say(SPOKEN("%1, oggi non possiamo cominciare da qui: chiedi aiuto alla maestra o al maestro.").arg(c.name) +
                     QStringLiteral("\r\n\r\n") + tr("Per l'insegnante: %1.").arg(c.problem),
                 BoxIcon::Information);
        return;
    }
    ChildLock::Outcome outcome;
    std::shared_ptr<ChildLock> lock = ChildLock::take(c.folder, outcome);
    if (!lock) {
        if (outcome == ChildLock::Outcome::HeldElsewhere && ChildLock::holderOf(c.folder) == ChildLock::Holder::Teacher)
            app_.say(SPOKEN("%1, aspetta un momento: la maestra o il maestro sta cambiando qualcosa nel tuo lavoro. Riprova tra poco.").arg(c.name),
                     BoxIcon::Exclamation);
        else if (outcome == ChildLock::Outcome::HeldElsewhere)
            app_.say(SPOKEN("%1 sta già lavorando su un altro computer.").arg(c.name), BoxIcon::Exclamation);
        else
            app_.say(SPOKEN("%1 non può cominciare su questo computer: chiedi aiuto alla maestra o al maestro.").arg(c.name) +
                         QStringLiteral("\r\n\r\n") + tr("Per l'insegnante: %1").arg(ChildLock::lastProblem()),
                     BoxIcon::Critical);
        return;
    }
    app_.childSession = lock;
    app_.drive = Drive::at(c.folder);
    app_.childPicture = c.picture;
    if (!checkDiskAndGreet(app_)) app_.childSession.reset();
}

}  // namespace contalino
