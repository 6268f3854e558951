// The program in a web browser: the page's fonts, the end of the program, and the child's disk kept
// in the browser's storage. The page's script (web/contalino.js) does the browser's side of each.
#include "platform/filecalls.h"
#include "platform/termination.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include <emscripten.h>

namespace contalino {

namespace {
// The page carries the Liberation fonts (Arial's metrics) in its files: the designs name Arial and
// MS Sans Serif, which a browser's Qt would otherwise draw in its one built-in font.
void useThePagesFonts() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    QString family;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (family.isEmpty() && !families.isEmpty()) family = families.first();
    }
    if (family.isEmpty()) return;
    for (const QString& designed : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")})
        QFont::insertSubstitution(designed, family);
    QFont base = QGuiApplication::font();
    base.setFamily(family);
    QGuiApplication::setFont(base);
}

EM_JS(void, contalino_persist_storage, (), {
    if (globalThis.contalinoStorage) globalThis.contalinoStorage.persist(Module);
});

EM_JS(void, contalino_program_ends, (), {
    if (globalThis.contalinoPage) globalThis.contalinoPage.programEnds(Module);
});
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(useThePagesFonts)

// A page gets no signals: a closed tab is the end, and a lock it held is taken over when old.
void quitOnTerminationSignals(std::function<void()>) {}

// The event loop ends as on a PC, so that everything the program holds is given back; the page
// then starts the program again at its first screen.
void endProgram() {
    contalino_program_ends();
    QCoreApplication::quit();
}

namespace sys {
void persistBrowserStorage() { contalino_persist_storage(); }
}  // namespace sys

}  // namespace contalino
