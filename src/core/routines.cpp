#include "core/routines.h"
#include "core/voicetext.h"

#include "core/navigator.h"

#include <cmath>

namespace contalino {

void seedFromClock(App& app) {
    const double now = app.clock.secondsSinceMidnight();
    // Milliseconds since midnight are cut to a whole number. The XOR spreads small values over all
    // 64 bits, and midnight itself gives the constant instead of a seed of 0.
    app.random.seed(std::uint64_t(now * 1000.0) ^ 0x9E3779B97F4A7C15ull);
}

void AvviaProgramma(App& app) {
    seedFromClock(app);
    app.navigator->show(ScreenId::FormAvvio);
}

QString creditText() {
    // The project's web page and mail address, when the build names them (CONTALINO_HOMEPAGE,
    // CONTALINO_MAIL); a build without them shows the version and the licence in their place,
    // never an address that leads nowhere.
    const QString homepage = QStringLiteral(CONTALINO_HOMEPAGE), mail = QStringLiteral(CONTALINO_MAIL);
    return tr("Gruppo Contalino") + QStringLiteral("  \r\n"
                                                 " ----------------------- \r\n") +
           (homepage.isEmpty() ? QStringLiteral("Contalino %1").arg(QStringLiteral(CONTALINO_VERSION)) : homepage) + QStringLiteral("\r\n") +
           (mail.isEmpty() ? tr("Licenza: GNU GPL 3 o successiva") : QStringLiteral("mail: ") + mail);
}

void MostraInformazioni(App& app) { app.say(creditText(), BoxIcon::Information, BoxButtons::Ok); }

void ChiediUscita(App& app) {
    if (app.say(SPOKEN("Vuoi uscire dal programma?"), BoxIcon::Question, BoxButtons::YesNo) == BoxAnswer::Yes)
        app.navigator->quit();
}

bool askBackToMenu(App& app) {
    return app.say(SPOKEN("Vuoi tornare al menù?"), BoxIcon::Question, BoxButtons::YesNo) == BoxAnswer::Yes;
}

void childLeavesPath(App& app) { app.childSession.reset(); }

void childLanguageEnds(App& app) {
    app.aids.language.clear();
    app.applyLanguage();
}

void childLeaves(App& app) {
    childLeavesPath(app);
    app.childChosen = false;
    app.childPicture = 0;
    app.aids = {};
    app.applyLanguage();
}

bool EsisteFile(App& app, const QString& path) { return app.drive.fileExists(path); }

std::int16_t TastoMaiuscolo(std::int16_t& keyCode) {
    // The caller's variable is changed as well as the result: 97 (a) becomes 65 (A) in both.
    if (keyCode >= 97 && keyCode <= 122) keyCode = std::int16_t(keyCode - 32);
    return keyCode;
}

QString NumeroInLettere(AppState& state, double amount) {
    // Slot n + 1 holds the word for n up to 20, slot t + 19 the word for t tens: 3 is in slot 4,
    // thirty in slot 22. Slot 1 is empty, so a zero adds nothing.
    static const char* const kWords[29] = {
        "",          "",          "UNO",         "DUE",      "TRE",         "QUATTRO",  "CINQUE",   "SEI",
        "SETTE",     "OTTO",      "NOVE",        "DIECI",    "UNDICI",      "DODICI",   "TREDICI",  "QUATTORDICI",
        "QUINDICI",  "SEDICI",    "DICIASSETTE", "DICIOTTO", "DICIANNOVE",  "VENTI",    "TRENTA",   "QUARANTA",
        "CINQUANTA", "SESSANTA",  "SETTANTA",    "OTTANTA",  "NOVANTA"};
    auto& w = state.numberWords;
    for (int slot = 1; slot <= 28; ++slot) w[std::size_t(slot)] = QString::fromLatin1(kWords[slot]);

    // Only the whole part counts; the argument is the working remainder.
    std::int64_t rest = std::isfinite(amount) && amount >= 1 ? std::int64_t(std::trunc(std::min(amount, 9.2e18))) : 0;
    QString s;
    // Groups of three digits are taken from the billions down to the units. 2345 gives DUE and
    // MILA, then TRE, CENTO, QUARANTA and CINQUE.
    for (int k = 3; k >= 0; --k) {
        std::int64_t scale = 1;
        for (int i = 0; i < k; ++i) scale *= 1000;
        const std::int64_t g = rest / scale;
        if (g <= 0) continue;
        std::int64_t n = g;
        if (n > 99) {
            const std::int64_t h = n / 100;
            n -= 100 * h;
            // One hundred is plain CENTO, without UNO. The upper limit keeps the index inside the
            // number words when a huge amount makes the billions group exceed 999.
            if (h != 1 && h <= 20) s += w[std::size_t(h + 1)];
            s += QStringLiteral("CENTO");
        }
        if (n <= 20) {
            s += w[std::size_t(n + 1)];
        } else {
            const std::int64_t t = n / 10;
            s += w[std::size_t(t + 19)];
            n -= 10 * t;
            // The tens lose their last vowel before UNO and OTTO: VENTI and UNO make VENTUNO.
            if (n == 1 || n == 8) s.chop(1);
            s += w[std::size_t(n + 1)];
        }
        if (k == 1) {
            // The UNO just appended for this group is taken off again, since one thousand is
            // MILLE; the words of higher groups stay in front.
            if (g == 1) s.chop(3), s += QStringLiteral("MILLE");
            else s += QStringLiteral("MILA");
        } else if (k == 2) {
            if (g == 1) s.chop(3), s += QStringLiteral("UNMILIONE");
            else s += QStringLiteral("MILIONI");
        } else if (k == 3) {
            if (g == 1) s = QStringLiteral("UNMILIARDO");
            else s += QStringLiteral("MILIARDI");
        }
        rest -= g * scale;
    }
    return s.isEmpty() ? QStringLiteral("ZERO") : s;
}

}  // namespace contalino
