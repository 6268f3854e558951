// "Chi sei?": on a class, a child picks their own name (and picture) before the path begins.
// One large button per child, in alphabetical order; pressing it takes the lock on the child's
// folder and enters the path on that folder exactly as path entry does on a disk.
#pragma once

#include "core/app.h"
#include "path/classfolder.h"
#include "platform/forms.h"

#include <vector>

namespace contalino {

class ClassScreen : public Screen {
public:
    explicit ClassScreen(App& app);
    void load() override;

    int childCount() const { return int(buttons_.size()); }
    Button& child(int i) const { return *buttons_[std::size_t(i)]; }
    Button& Command3() const { return *indietro_; }
    Label& Label1() const { return *title_; }

private:
    void pressed(int i);
    void moveFocus(int& keyCode);

    App& app_;
    std::vector<classroom::Child> children_;
    std::vector<Button*> buttons_;
    int columns_ = 1;
    Label* title_;
    Button* indietro_;
};

}  // namespace contalino
