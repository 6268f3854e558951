// The children's pictures in the teacher's window: each child's beside the name, and a grid to
// choose one from, the pictures other children of the class have shown as taken.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <vector>

class QAbstractButton;

namespace contalino::teacher {

// A child's picture (1..the number of pictures) at the given side; empty when none or missing.
QPixmap childPicture(int picture, int side);

class PictureChooser : public QDialog {
    Q_OBJECT
public:
    // `owners[n]` names who has picture n (empty: free); the child's own is `current`.
    PictureChooser(const QString& child, int current, const std::vector<QString>& owners, QWidget* parent = nullptr);
    // The picture chosen; 0 until one is.
    int chosen() const { return chosen_; }
    // The grid's button of a picture (for the tests and for the keyboard).
    QAbstractButton* button(int picture) const;

private:
    int chosen_ = 0;
    std::vector<QAbstractButton*> buttons_;
};

}  // namespace contalino::teacher
