// The class tab's "Bambino" menu: rename a child, choose the child's picture, move the child to
// another class, take the child out of the class and put a removed child back. Each acts on the
// child of the table's current row and tells the teacher what happened.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <vector>

class QToolButton;

namespace contalino::teacher {

class ClassView;

class ChildActions : public QObject {
    Q_OBJECT
public:
    explicit ChildActions(ClassView& view);

    // Each returns an empty string when done, else why not (also told through messages()).
    QString rename(int row, const QString& name);
    QString choosePicture(int row, int picture);
    QString remove(int row);
    QString restore(const QString& nameOrFolder);
    QString move(int row, const std::filesystem::path& otherClass);

    QToolButton& button() const { return *button_; }

    // The dialogs, replaceable (tests): a line of text, a picture from the grid (0: none),
    // one of several choices (empty: none), a folder.
    std::function<QString(const QString& question, const QString& now)> askText;
    std::function<int(const QString& child, int current, const std::vector<QString>& owners)> askPicture;
    std::function<QString(const QString& question, const QStringList& choices)> chooseOne;
    std::function<QString(const QString& question)> askFolder;

signals:
    void messages(const QStringList& lines);
    // A child's folder went elsewhere: `to` is its new place, empty when it left the class.
    void childMoved(const QString& from, const QString& to);

private:
    int currentRow() const;
    QString done(const QString& why, const QString& told);
    void askRename();
    void askPicture_();
    void askMove();
    void askRemove();
    void askRestore();

    ClassView& view_;
    QToolButton* button_;
};

}  // namespace contalino::teacher
