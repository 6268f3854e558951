// The five catalogue pages FormMenuEsercizi0..4: one button per exercise of the page.
#pragma once

#include "core/app.h"
#include "platform/forms.h"

#include <vector>

namespace contalino {

class CataloguePage : public Screen {
public:
    CataloguePage(App& app, int page);  // page 1..5
    int page() const { return page_; }
    Button& exerciseButton(int index) const { return *buttons_[std::size_t(index)]; }
    int exerciseCount() const { return int(buttons_.size()); }
    Button& Command1() const { return *indietro_; }
    Button* BottoneAvanti() const { return avanti_; }  // none on page 5

private:
    App& app_;
    int page_;
    std::vector<Button*> buttons_;
    Button* indietro_;
    Button* avanti_ = nullptr;
};

}  // namespace contalino
