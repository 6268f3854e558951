// The aids of one child (spoken texts, switch scanning) as the teacher sets them in the window.
#pragma once

#include "core/aids.h"

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace contalino::teacher {

class AidsDialog : public QDialog {
    Q_OBJECT
public:
    AidsDialog(const QString& child, const Aids& aids, QWidget* parent = nullptr);
    Aids aids() const;

    QCheckBox& voice() const { return *voice_; }
    QComboBox& scan() const { return *scan_; }
    QDoubleSpinBox& step() const { return *step_; }
    QComboBox& homeLanguage() const { return *home_; }
    QComboBox& homeWhen() const { return *homeWhen_; }
    QComboBox& programLanguage() const { return *language_; }

private:
    void follow();
    QCheckBox* voice_;
    QComboBox* scan_;
    QDoubleSpinBox* step_;
    QComboBox* keys_;
    QComboBox* cue_;
    QDoubleSpinBox* accept_;
    QDoubleSpinBox* ignore_;
    QComboBox* home_;
    QComboBox* homeWhen_;
    QComboBox* language_;
};

// Writes a child's aids (and, when the child listens, records the names of the class), one entry
// of the class's history when the child is in a class; an Italian message when the folder or
// the history cannot be written, empty when all went well.
QString saveAids(const std::filesystem::path& childFolder, const Aids& aids, const QString& childName = {});

}  // namespace contalino::teacher
