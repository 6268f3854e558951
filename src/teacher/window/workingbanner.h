// The banner's lines about children who were working when the teacher acted ("Stanno lavorando
// adesso …"): kept while those children work, and said otherwise once they have left.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace contalino::teacher {

class WorkingBanner {
public:
    struct Child {
        std::filesystem::path folder;
        QString name;  // as the banner names the child
    };
    // The banner shows `lines`: the children among `candidates` who are working now and whom a
    // line names are watched from here on (none when no line names one).
    void shown(const QStringList& lines, const std::vector<Child>& candidates);
    // Looks whether the watched children have left (one small file read each). When they all
    // have, `lines` gets the lines that named them said anew and true is returned.
    bool update(QStringList& lines);
    bool watching() const { return !working_.empty(); }

private:
    std::vector<Child> working_;
    std::vector<qsizetype> lineIndexes_;
};

}  // namespace contalino::teacher
