#include "core/language.h"

#include "platform/settings.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

// Set by the build for the programs; the asset maker, which compiles this file too, looks nowhere else.
#ifndef CONTALINO_TRANSLATIONS_FROM_BIN
#define CONTALINO_TRANSLATIONS_FROM_BIN "translations"
#endif

namespace contalino {

QString languageCode(const QString& typed) {
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    const QString c = typed.trimmed().toLower();
    return code.match(c).hasMatch() ? c : QString();
}

QString languageFromDesktop(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& name : uiLanguages) {
        // "en-GB", "en_GB.UTF-8", "en": the language is what comes before the country.
        const QString code = languageCode(name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0));
        if (!code.isEmpty() && available.contains(code)) return code;
    }
    return QLatin1String(kProgramLanguage);
}

QStringList desktopLanguages() {
    // "C" and "POSIX" name no language: Qt reads them as American English, which a school PC
    // whose locale was never set did not choose.
    const QByteArray all = qgetenv("LC_ALL"), messages = qgetenv("LC_MESSAGES"), lang = qgetenv("LANG");
    const QByteArray chosen = !all.isEmpty() ? all : !messages.isEmpty() ? messages : lang;
#ifndef Q_OS_WIN
    if (chosen.isEmpty() || chosen == "C" || chosen == "POSIX" || chosen.startsWith("C.")) return {};
#endif
    return QLocale::system().uiLanguages();
}

namespace language {

namespace {

// The translations are made with every text under one context (see translations/), so a text is
// found by its Italian words whatever class asks.
class AnyContextTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* disambiguation, int n) const override {
        return QTranslator::translate("contalino", source, disambiguation, n);
    }
};

QString& currentCode() {
    static QString code = QLatin1String(kProgramLanguage);
    return code;
}
std::unique_ptr<QTranslator>& programTexts() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTexts() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

// The folders a translation is looked for in: the program's; beside the running program (on
// Windows the teacher's programs stand in the program folder); for the teacher's programs, the
// build tree's program folder and the installed package's, seen from bin/; Qt's own.
QStringList folders(const QString& programFolder) {
    const QString beside = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/translations"), beside + QStringLiteral("/translations"),
            beside + QStringLiteral("/../program/translations"), beside + QStringLiteral("/" CONTALINO_TRANSLATIONS_FROM_BIN),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

template <typename T>
std::unique_ptr<QTranslator> loaded(const QString& name, const QStringList& where) {
    auto t = std::make_unique<T>();
    for (const QString& folder : where)
        if (t->load(name, folder)) return t;
    return nullptr;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> with) {
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(with);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

}  // namespace

QStringList available(const QString& programFolder) {
    QStringList codes{QLatin1String(kProgramLanguage)};
    for (const QString& folder : folders(programFolder))
        for (const QString& file : QDir(folder).entryList({QStringLiteral("contalino_*.qm")}, QDir::Files)) {
            const QString code = languageCode(file.mid(10).chopped(3));
            if (!code.isEmpty() && !codes.contains(code)) codes << code;
        }
    return codes;
}

QString ownName(const QString& code) {
    const QLocale l(code);
    if (l.language() == QLocale::C) return code;
    // Qt names a language by its first country's variant ("American English"): the language
    // itself is meant here.
    if (l.language() == QLocale::English) return QStringLiteral("English");
    return l.nativeLanguageName();
}

QString ofThisPc(const QString& programFolder) {
    const QString set = languageCode(openSettings(QStringLiteral("Contalino"))->value(QStringLiteral("aiuti/lingua")).toString());
    return !set.isEmpty() ? set : languageFromDesktop(desktopLanguages(), available(programFolder));
}

QString current() { return currentCode(); }

bool use(const QString& code, const QString& programFolder) {
    const QString wanted = languageCode(code).isEmpty() ? QLatin1String(kProgramLanguage) : languageCode(code);
    const QStringList where = folders(programFolder);
    std::unique_ptr<QTranslator> program = loaded<AnyContextTranslator>(QStringLiteral("contalino_") + wanted, where);
    const QString now = program || wanted == QLatin1String(kProgramLanguage) ? wanted : QLatin1String(kProgramLanguage);
    // Italian's own translation holds only the singular and plural of its counted texts (the code
    // writes the plural, "Devi eseguire %n esercizi.").
    if (!program) program = loaded<AnyContextTranslator>(QStringLiteral("contalino_") + QLatin1String(kProgramLanguage), where);
    static bool installed = false;
    if (installed && now == currentCode()) return now == wanted;
    installed = true;
    replace(programTexts(), std::move(program));
    // Qt's own texts (the message boxes' buttons) are English in Qt itself.
    replace(qtTexts(), now == QLatin1String("en") ? nullptr : loaded<QTranslator>(QStringLiteral("qtbase_") + now, where));
    QLocale::setDefault(QLocale(now));
    currentCode() = now;
    return now == wanted;
}

QString voiceFolder() {
    const QString c = currentCode();
    return c == QLatin1String(kProgramLanguage) ? QString() : c + QLatin1Char('/');
}

QString voiceClip(const QString& name) {
    QString folder = voiceFolder();
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("\\VOCI\\") + folder + name;
}

}  // namespace language

}  // namespace contalino
