#include "path/classscreen.h"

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
    title_ = &add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = QStringLiteral("Chi sei?"), .rect = {240, 240, 11520, 900},
                                                               .font = {QStringLiteral("Arial"), 36, true}, .align = Align::Centre});
    indietro_ = &add<Button>(QStringLiteral("Command3"), ButtonDesign{.caption = QStringLiteral("&indietro"), .rect = {5040, 7920, 1905, 855},
                                                                      .back = 0x00C000});
    indietro_->onClick = [this] { app_.navigator->show(ScreenId::FormMenu); };
    keyPreview = true;
    onKeyDown = [this](int& code, int) { moveFocus(code); };
}

void ClassScreen::load() {
    setMousePointer(Pointer::Custom);
    if (app_.classFolder) children_ = classroom::readClass(*app_.classFolder);
    std::erase_if(children_, [](const classroom::Child& c) { return !c.problem.isEmpty(); });
    const int n = int(children_.size());
    // A grid as square as the area allows: 30 children make 8 columns of 4 rows.
    columns_ = std::max(1, int(std::ceil(std::sqrt(double(n) * kWidth / kHeight))));
    const int rows = std::max(1, (n + columns_ - 1) / columns_);
    const int w = kWidth / columns_ - kGap, h = kHeight / rows - kGap;
    const double points = std::clamp(h / 15.0 / 5.0, 8.0, 20.0);
    for (int i = 0; i < n; ++i) {
        const classroom::Child& c = children_[std::size_t(i)];
        QString caption = c.name;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // the name as it is, no access key
        Button& b = add<Button>(QStringLiteral("Bambino"),
                                ButtonDesign{.caption = caption,
                                             .rect = {kLeft + (i % columns_) * (w + kGap), kTop + (i / columns_) * (h + kGap), w, h},
                                             .font = {QStringLiteral("Arial"), points, true}, .back = 0xFFFFFF,
                                             .pictureTwips = h},  // the picture is what a child of four recognises
                                i);
        if (c.picture > 0) b.setPicture(loadPicture(app_.asset(QStringLiteral("\\gif\\%1.gif").arg(c.picture))));
        b.setTabIndex(i);
        b.onClick = [this, i] { pressed(i); };
        buttons_.push_back(&b);
    }
    indietro_->setTabIndex(n);
    if (!buttons_.empty()) buttons_.front()->setFocus();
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
    const classroom::Child& c = children_[std::size_t(i)];
    ChildLock::Outcome outcome;
    std::shared_ptr<ChildLock> lock = ChildLock::take(c.folder, outcome);
    if (!lock) {
        if (outcome == ChildLock::Outcome::HeldElsewhere)
            app_.say(QStringLiteral("%1 sta già lavorando su un altro computer.").arg(c.name), BoxIcon::Exclamation);
        else
            app_.say(QStringLiteral("Ci sono alcuni problemi con il dischetto."), BoxIcon::Critical);
        return;
    }
    app_.childSession = lock;
    app_.drive = Drive::at(c.folder);
    if (!checkDiskAndGreet(app_)) app_.childSession.reset();
}

}  // namespace contalino
