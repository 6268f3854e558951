// The folder that holds the program, and the asset paths below it.
#pragma once

#include <QString>

namespace contalino {

class ProgramFolder {
public:
    explicit ProgramFolder(QString folder) : folder_(std::move(folder)) {}
    const QString& folder() const { return folder_; }
    // The program folder followed by a fixed part written with backslashes ("\gif\1.gif").
    QString path(const QString& suffix) const {
        QString s = suffix;
        s.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return folder_ + s;
    }

private:
    QString folder_;
};

// The folder of the running executable.
QString executableFolder();

}  // namespace contalino
