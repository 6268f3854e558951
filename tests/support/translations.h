// The translation files as a test reads them: the Italian texts and what each language says.
#pragma once

#include <QString>
#include <QStringList>

#include <set>
#include <tuple>
#include <vector>

class QWidget;

namespace contalino::test {

struct TsFile {
    QString language;
    std::vector<std::tuple<QString, QString, QString>> messages;  // source, disambiguation, translation
    QStringList unfinished;
    // The counted texts (%n): each with its forms, which are among `messages` one by one too.
    std::vector<std::pair<QString, QStringList>> counted;
};
TsFile readTs(const QString& path);
// translations/contalino_*.ts of the sources.
QStringList translationFiles();
// The Italian texts that `language` says otherwise ("BANANA" is the same in English): one of
// them on a screen in that language is a text left untranslated.
std::set<QString> italianTextsTranslatedIn(const QString& language);
// The texts a window and its children show or name: labels, buttons, boxes, tabs, headers,
// actions, tooltips, accessible names.
QStringList textsShownBy(const QWidget& window);

}  // namespace contalino::test
