// Modal message boxes: a text, the title "Contalino", a standard icon, OK or Yes/No.
#pragma once

#include <QString>

namespace contalino {

enum class BoxIcon { None, Information, Question, Critical, Exclamation };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the box and waits until it is closed. Only Yes is consent.
    virtual BoxAnswer message(const QString& text, BoxIcon icon, BoxButtons buttons) = 0;
};

// QMessageBox with plain text only: names read from a disk are never read as rich text.
class QtDialogs : public Dialogs {
public:
    BoxAnswer message(const QString& text, BoxIcon icon, BoxButtons buttons) override;
};

// Loads Qt's own Italian texts ("Sì", "No") into the application.
void installItalianTranslation();

}  // namespace contalino
