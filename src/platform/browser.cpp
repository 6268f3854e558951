// The program in a web browser: the page's fonts, the end of the program, and the child's disk kept
// in the browser's storage. The page's script (web/contalino-pagina.js) does the browser's side of each.
#include "platform/filecalls.h"
#include "platform/modalbox.h"
#include "platform/termination.h"
#include "platform/texts.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdlib>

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

EM_JS(void, contalino_first_paint, (), {
    if (globalThis.contalinoPage) globalThis.contalinoPage.drawn();
});

EM_JS(void, contalino_page_texts, (const char* download, const char* open), {
    if (globalThis.contalinoPage) globalThis.contalinoPage.setTexts(UTF8ToString(download), UTF8ToString(open));
});

EM_JS(void, contalino_window_shown, (const char* name, const char* text), {
    if (globalThis.contalinoPage) globalThis.contalinoPage.windowShown(UTF8ToString(name), UTF8ToString(text));
});

// Tells the page which window is in front (a screen by its name, a message box by its text, the
// screen behind a box again when the box closes): the page names the screen in its title, and
// says a box's words to a screen reader.
class WindowsShown : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        const auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow()) return false;
        const auto* box = qobject_cast<const QMessageBox*>(w);
        // A box counts as in front once it has the keys (a key pressed before would go behind it).
        if (e->type() == QEvent::Show && !box) {
            contalino_window_shown(w->objectName().toUtf8().constData(), "");
        } else if (e->type() == QEvent::WindowActivate && box && !box->property("contalinoShown").toBool()) {
            const_cast<QMessageBox*>(box)->setProperty("contalinoShown", true);
            contalino_window_shown("", box->text().toUtf8().constData());
        } else if (e->type() == QEvent::Hide && box && box->parentWidget()) {
            contalino_window_shown(box->parentWidget()->window()->objectName().toUtf8().constData(), "");
        }
        return false;
    }
};

// Tells the page when the program first paints (the page then counts its first screen as drawn
// and fetches the sounds an answer plays), and gives the page's own buttons their texts in the
// program's language once the program has chosen it.
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType()) {
            contalino_first_paint();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void givePageTexts() {
    contalino_page_texts(tr("Scarica il dischetto").toUtf8().constData(), tr("Apri un dischetto").toUtf8().constData());
}

void preparePage() {
    useThePagesFonts();
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
    QCoreApplication::instance()->installEventFilter(new WindowsShown(QCoreApplication::instance()));
    QTimer::singleShot(0, QCoreApplication::instance(), givePageTexts);
}

// What is deleted later while a box waits for its answer is deleted once it is answered, as a
// PC's box loop does: the code that opened the box may still use it when the box returns.
class HeldDeletes : public QObject {
public:
    ~HeldDeletes() override {
        for (const QPointer<QObject>& o : held_)
            if (o) o->deleteLater();
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::DeferredDelete) return false;
        if (!held_.contains(watched)) held_.append(watched);
        return true;
    }

private:
    QList<QPointer<QObject>> held_;
};

bool boxWaiting = false;

EM_JS(void, contalino_persist_storage, (), {
    if (globalThis.contalinoStorage) globalThis.contalinoStorage.persist(Module);
});

EM_JS(void, contalino_program_ends, (), {
    if (globalThis.contalinoPage) globalThis.contalinoPage.programEnds(Module);
});
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(preparePage)

// A page gets no signals: a closed tab is the end, and a lock it held is taken over when old.
void quitOnTerminationSignals(std::function<void()>) {}

// In a page the program's event loop is the browser's: there is no loop of main() to leave. The
// program ends as a process does (the handlers registered with atexit give back what the program
// holds, a child's lock), and the page starts it again at its first screen.
void endProgram() {
    contalino_program_ends();
    std::exit(0);
}

// A box in a page has no event loop of its own. Qt's nested loop for WebAssembly sleeps only when
// no event is pending, and a deleteLater from the frames that opened the box stays pending (it is
// held until they return): the loop never slept, and the page stopped answering. Instead the box
// is shown modal and the program's stack sleeps (Asyncify) until it is answered, while the
// browser's own loop delivers every event as it does between boxes.
int answerOf(QMessageBox& box) {
    // One stack sleeps at a time: a second box while one waits (the program asks for none, the
    // first being modal) is not shown, and counts as not consented.
    if (boxWaiting) {
        qWarning("A box asked for while another waits: %s", qPrintable(box.text()));
        return QMessageBox::No;
    }
    boxWaiting = true;
    {
        HeldDeletes held;
        qApp->installEventFilter(&held);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        while (box.isVisible()) emscripten_sleep(10);
        qApp->removeEventFilter(&held);
    }
    boxWaiting = false;
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? int(box.standardButton(clicked)) : int(box.escapeButton() ? box.standardButton(box.escapeButton()) : 0);
}

namespace sys {
void persistBrowserStorage() { contalino_persist_storage(); }
}  // namespace sys

}  // namespace contalino
