#include "path/resoconto.h"
#include "core/voicetext.h"

#include "path/pathentry.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"

#include <stdexcept>

namespace contalino {

QString resocontoText(const AppState& s, const GuidedRun& run) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = SPOKEN("Hai terminato questo esercizio, %1.").arg(run.studentName) + crlf + crlf;
    if (s.errorCount > 0) t += SPOKEN("Hai commesso qualche errore.") + crlf;
    if (s.errorCount == 0) t += SPOKEN("Non hai commesso errori.") + crlf;
    const bool inTime = s.elapsedSeconds <= run.timeLimitSeconds;
    if (run.timeLimitActive) {
        if (!inTime)
            t += SPOKEN("Hai eseguito l'esercizio più lentamente del previsto. Allenati per diventare più veloce.") + crlf;
        else
            t += SPOKEN("Hai eseguito l'esercizio nel tempo richiesto.") + crlf;
    }
    if (s.errorCount == 0) {
        if (!run.timeLimitActive)
            t += SPOKEN("Hai eseguito ottimamente l'esercizio. Perfetto!");
        else if (inTime)
            t += SPOKEN("Hai eseguito ottimamente l'esercizio. Splendido!");
    }
    return t;
}

namespace {
AfterRecord& afterRecord() {
    static AfterRecord after;
    return after;
}

// The record is written: the path may move on by itself, and says so.
void moveOn(App& app, const GuidedRun& run) {
    if (afterRecord() && afterRecord()(app, run)) app.say(SPOKEN("Bravo! Ora c'è un esercizio nuovo"), BoxIcon::None, BoxButtons::Ok);
}

// Asks whether to try writing the record again; on No, says it was not saved.
bool askToRetry(App& app) {
    const auto again = app.say(SPOKEN("Non riesco a scrivere il risultato sul dischetto.") + QStringLiteral("\r\n") +
                                   SPOKEN("Controlla che il dischetto sia inserito e non protetto.") + QStringLiteral("\r\n\r\n") +
                                   SPOKEN("Vuoi riprovare?"),
                               BoxIcon::Exclamation, BoxButtons::YesNo);
    if (again == BoxAnswer::Yes) return true;
    app.say(SPOKEN("Il risultato di questo esercizio non è stato salvato."), BoxIcon::Exclamation);
    return false;
}
}  // namespace

void setAfterRecord(AfterRecord after) { afterRecord() = std::move(after); }

bool ResocontoEsercizio(App& app, const GuidedRun& run) {
    const AppState& s = app.state;
    app.say(resocontoText(s, run), BoxIcon::None, BoxButtons::Ok);
    const disk::Result record{s.correctCount, s.errorCount, s.elapsedSeconds, app.clock.shortDate()};
    for (;;) {
        // Another PC that took the child over meanwhile (this one asleep) holds the child's
        // results now: nothing is written from here.
        if (!stillHoldsChild(app)) return false;
        try {
            disk::appendResult(app.drive, run.resultFileKey, record);
            moveOn(app, run);
            return true;
        } catch (const FileError& e) {
            // A damaged result file stays as it is for the teacher to see: trying again would
            // not help.
            if (e.kind() != FileError::Kind::WriteFailed && e.kind() != FileError::Kind::CannotOpen) {
                app.say(SPOKEN("Il risultato di questo esercizio non è stato salvato."), BoxIcon::Exclamation);
                return true;
            }
            if (!askToRetry(app)) return true;
        } catch (const std::exception&) {
            if (!askToRetry(app)) return true;
        }
    }
}

}  // namespace contalino
