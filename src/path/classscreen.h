// "Chi sei?": on a class, a child picks their own name (and picture) before the path begins.
// One large button per child, in alphabetical order, at most kPerPage on a page (a folder of a
// whole school turns into pages a child can still press, with arrows to turn them); pressing one
// takes the lock on the child's folder and enters the path on that folder exactly as path entry
// does on a disk. A child whose folder has a problem keeps the button, which says so gently.
#pragma once

#include "core/app.h"
#include "path/classfolder.h"
#include "platform/forms.h"

#include <algorithm>
#include <vector>

namespace contalino {

class ClassScreen : public Screen {
public:
    explicit ClassScreen(App& app);
    void load() override;

    static constexpr int kPerPage = 30;
    // The least size of the names (points of the design): what a child reads on any screen.
    static constexpr double kLeastNamePoints = 10.0;
    void zoomed() override { fitNames(); }

    // The buttons of the page shown.
    int childCount() const { return shown_; }
    Button& child(int i) const { return *buttons_[std::size_t(i)]; }
    Button& Command3() const { return *indietro_; }
    Label& Label1() const { return *title_; }
    Button& previousPage() const { return *previous_; }
    Button& nextPage() const { return *next_; }
    int page() const { return page_; }
    int pageCount() const { return std::max(1, (int(children_.size()) + kPerPage - 1) / kPerPage); }
    int classSize() const { return int(children_.size()); }

private:
    void showPage(int page);
    void fitNames();
    void pressed(int i);
    void moveFocus(int& keyCode);

    App& app_;
    std::vector<classroom::Child> children_;
    std::vector<Button*> buttons_;
    int shown_ = 0;
    int page_ = 0;
    int columns_ = 1;
    double namePoints_ = 20;  // the names' size in the design, before they are fitted
    Label* title_;
    Button* indietro_;
    Button* previous_;
    Button* next_;
};

}  // namespace contalino
