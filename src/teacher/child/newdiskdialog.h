// "Nuovo dischetto": the teacher names the child and picks the disk (a USB stick or any
// folder); the student file with the program's signature is written there.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace contalino::teacher {

class NewDiskDialog : public QDialog {
    Q_OBJECT
public:
    // `confirm` asks the teacher a yes/no question (a message box in the window).
    NewDiskDialog(const QString& folder, std::function<bool(const QString&)> confirm, QWidget* parent = nullptr);

    QString folder() const;
    QString name() const;
    QLineEdit& folderEdit() const { return *folder_; }
    QLineEdit& nameEdit() const { return *name_; }
    QLabel& problemLabel() const { return *problem_; }
    QPushButton& prepareButton() const { return *prepare_; }

    // Writes the student file; on failure the reason stays on show and the dialog stays open.
    void accept() override;

private:
    void check();
    QLineEdit* folder_;
    QLineEdit* name_;
    QLabel* problem_;
    QPushButton* prepare_;
    std::function<bool(const QString&)> confirm_;
};

}  // namespace contalino::teacher
