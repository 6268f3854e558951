// "Aggiungi bambini": the box where the teacher writes or pastes the children's names, one a line,
// wide enough for a long name written out whole.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace contalino::teacher {

// The text written, or nothing when the teacher cancels.
std::optional<QString> askChildNames(QWidget* parent);

}  // namespace contalino::teacher
