// The start screen and the main menu.
#pragma once

#include "core/app.h"
#include "platform/forms.h"

namespace contalino {

class FormAvvio : public Screen {
public:
    explicit FormAvvio(App& app);
    void load() override;
    Button& Command1() const { return *command1_; }

private:
    App& app_;
    // Set once in the constructor from the reference add() returns, so Command1() dereferences it
    // without a test.
    Button* command1_;
};

// Opening this screen also ends the current child's turn, because load() calls childLeaves().
class FormMenu : public Screen {
public:
    explicit FormMenu(App& app);
    void load() override;
    Button& Command9() const { return *percorso_; }
    Button& Command10() const { return *esercitati_; }
    Button& BottoneEsci() const { return *esci_; }

private:
    App& app_;
    Button* percorso_;
    Button* esercitati_;
    Button* esci_;
};

}  // namespace contalino
