#include "core/aids.h"

#include "core/homelanguages.h"
#include "core/language.h"
#include "platform/settings.h"
#include "platform/textfile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace contalino {

namespace {

QString yesNo(bool b) { return b ? QStringLiteral("sì") : QStringLiteral("no"); }

// Three significant digits with the Italian decimal comma: 1.5 becomes "1,5", which secondsIn
// reads back.
QString stepText(double seconds) { return QLocale(QLocale::Italian).toString(seconds, 'g', 3); }

// Seconds as the teacher reads them, in the language of now.
QString shownSeconds(double seconds) {
    return language::current() == QLatin1String(kProgramLanguage) ? stepText(seconds) : QLocale(language::current()).toString(seconds, 'g', 3);
}

}  // namespace

QString aidsText(const Aids& a) {
    const char* scan = a.scan == Aids::Scan::OneSwitch ? "uno" : a.scan == Aids::Scan::TwoSwitches ? "due" : "no";
    const char* keys = a.keys == Aids::Keys::Enter ? "invio" : a.keys == Aids::Keys::Any ? "tutti" : "spazio";
    const char* cue = a.cue == Aids::StepCue::Sound ? "suono" : a.cue == Aids::StepCue::Voice ? "voce" : "no";
    QString text = QStringLiteral("voce=%1\r\nscansione=%2\r\npasso=%3\r\ntasti=%4\r\nsuono-passo=%5\r\naccetta=%6\r\nignora=%7\r\n")
                       .arg(yesNo(a.voice), QLatin1String(scan), stepText(a.stepSeconds), QLatin1String(keys), QLatin1String(cue),
                            stepText(a.acceptSeconds), stepText(a.ignoreSeconds));
    if (homeLanguage(a.homeLanguage))
        text += QStringLiteral("lingua-di-casa=%1\r\nlingua-di-casa-quando=%2\r\n")
                    .arg(a.homeLanguage, a.homeWhen == Aids::HomeWhen::AfterWrong ? QStringLiteral("errore") : QStringLiteral("sempre"));
    if (!languageCode(a.language).isEmpty()) text += QStringLiteral("lingua=%1\r\n").arg(a.language);
    return text;
}

Aids parseAids(const QString& text) {
    Aids a;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = raw.left(eq).trimmed().toLower(), value = raw.mid(eq + 1).trimmed().toLower();
        if (key == QLatin1String("voce")) a.voice = value == QStringLiteral("sì") || value == QLatin1String("si");
        else if (key == QLatin1String("scansione"))
            a.scan = value == QLatin1String("uno") ? Aids::Scan::OneSwitch : value == QLatin1String("due") ? Aids::Scan::TwoSwitches : Aids::Scan::Off;
        else if (key == QLatin1String("passo")) {
            // A pace out of range is taken at the nearest end; what is no number keeps the default.
            if (const auto s = secondsIn(value, -1e9, 1e9)) a.stepSeconds = std::clamp(*s, Aids::kFastestStep, Aids::kSlowestStep);
        } else if (key == QLatin1String("accetta")) {
            if (const auto s = secondsIn(value, 0, Aids::kLongestAccept)) a.acceptSeconds = *s;
        } else if (key == QLatin1String("ignora")) {
            if (const auto s = secondsIn(value, 0, Aids::kLongestIgnore)) a.ignoreSeconds = *s;
        } else if (key == QLatin1String("tasti"))
            a.keys = value == QLatin1String("invio") ? Aids::Keys::Enter : value == QLatin1String("tutti") ? Aids::Keys::Any : Aids::Keys::Space;
        else if (key == QLatin1String("lingua-di-casa")) {
            // A language the program has no numbers for is none.
            if (const auto l = homeLanguage(value)) a.homeLanguage = QLatin1String(l->code);
        } else if (key == QLatin1String("lingua")) {
            // Letters only: the code names a translation of the program folder (one the program
            // does not have is Italian).
            a.language = languageCode(value);
        } else if (key == QLatin1String("lingua-di-casa-quando"))
            a.homeWhen = value == QLatin1String("errore") ? Aids::HomeWhen::AfterWrong : Aids::HomeWhen::Always;
        else if (key == QLatin1String("suono-passo"))
            a.cue = value == QLatin1String("suono") ? Aids::StepCue::Sound : value == QLatin1String("voce") ? Aids::StepCue::Voice : Aids::StepCue::None;
    }
    return a;
}

std::optional<double> secondsIn(const QString& text, double low, double high) {
    bool ok = false;
    const double s = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(s) || s < low || s > high) return std::nullopt;
    return s;
}

// With scanning off the other fields stay at their defaults, whatever times or keys the aids hold.
// Two switches leave automatic false and ignore the pace and the chosen key; one switch sets
// exactly one of the three choosing flags.
ScanRules scanRules(const Aids& a) {
    ScanRules r;
    if (a.scan == Aids::Scan::Off) return r;
    r.on = true;
    r.cue = a.cue;
    r.acceptSeconds = a.acceptSeconds;
    r.ignoreSeconds = a.ignoreSeconds;
    if (a.scan == Aids::Scan::TwoSwitches) {
        r.spaceMoves = true;
        r.enterChooses = true;
        return r;
    }
    r.automatic = true;
    r.stepSeconds = a.stepSeconds;
    r.spaceChooses = a.keys == Aids::Keys::Space;
    r.enterChooses = a.keys == Aids::Keys::Enter;
    r.anyKeyChooses = a.keys == Aids::Keys::Any;
    return r;
}

ScanRules classScanRules(const std::vector<Aids>& children) {
    ScanRules r;
    bool twoSwitches = false;
    for (const Aids& a : children) {
        if (a.scan == Aids::Scan::Off) continue;
        const ScanRules own = scanRules(a);
        // While r.on is false no child has been merged yet, so the first child's time is copied.
        // Taking the minimum with the initial 0 would always give 0; with children at 0.3 and 0.5
        // the result is 0.3. The flags are therefore raised only after the times are merged.
        r.acceptSeconds = r.on ? std::min(r.acceptSeconds, own.acceptSeconds) : own.acceptSeconds;
        r.ignoreSeconds = r.on ? std::min(r.ignoreSeconds, own.ignoreSeconds) : own.ignoreSeconds;
        // The slowest pace wins, counting one-switch children only: a two-switch child's rules
        // carry the default 1.5, which must not slow down a class whose one-switch child steps
        // every 1 second.
        if (own.automatic) r.stepSeconds = r.automatic ? std::max(r.stepSeconds, own.stepSeconds) : own.stepSeconds;
        r.on = true;
        r.automatic = r.automatic || own.automatic;
        twoSwitches = twoSwitches || a.scan == Aids::Scan::TwoSwitches;
        r.spaceChooses = r.spaceChooses || own.spaceChooses;
        r.enterChooses = r.enterChooses || own.enterChooses;
        r.anyKeyChooses = r.anyKeyChooses || own.anyKeyChooses;
        r.cue = std::max(r.cue, own.cue);  // the voice tells most, a sound less, nothing least
    }
    // Decided after the loop, since a later child may still claim Space for choosing. When one
    // does, that child uses one switch, so the frame moves by itself and two-switch children can
    // wait for it.
    r.spaceMoves = twoSwitches && !r.spaceChooses && !r.anyKeyChooses;
    return r;
}

Aids readAids(const Drive& drive) {
    try {
        const std::optional<std::string> bytes = readSmallFile(drive.resolve(QStringLiteral("a:\\") + QLatin1String(kAidsFile)), 4096);
        if (!bytes) return {};
        const std::string_view text = withoutByteOrderMark(*bytes);
        return parseAids(QString::fromUtf8(text.data(), qsizetype(text.size())));
    } catch (const std::exception&) {
        return {};
    }
}

// Nothing is caught here, so an exception from the writing reaches the caller, unlike in readAids.
void writeAids(const std::filesystem::path& childFolder, const Aids& aids) {
    writeWholeBytes(childFolder / kAidsFile, aidsText(aids).toUtf8().toStdString());
}

Aids pcAids() {
    const std::unique_ptr<QSettings> store = openSettings(QStringLiteral("Contalino"));
    QSettings& settings = *store;
    settings.beginGroup(QStringLiteral("aiuti"));
    QString text;
    for (const QString& key : settings.childKeys()) {
        QString value = settings.value(key).toString();
        if (key == QLatin1String("voce") && value == QLatin1String("true")) value = QStringLiteral("sì");
        text += key + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return parseAids(text);
}

// Reads the settings again on each call.
bool pcSpokenTexts() { return pcAids().voice; }

QString describeAids(const Aids& a) {
    QString text = tr("voce %1").arg(a.voice ? tr("sì") : tr("no"));
    if (!a.language.isEmpty()) text += tr(", il programma in %1").arg(language::ownName(a.language));
    if (const auto l = homeLanguage(a.homeLanguage))
        text += tr(", i numeri anche in %1%2")
                    .arg(tr(l->name), a.homeWhen == Aids::HomeWhen::AfterWrong ? tr(" dopo una risposta sbagliata") : QString());
    if (a.scan == Aids::Scan::Off) return text + tr(", scansione no");
    const QString keys = a.keys == Aids::Keys::Enter ? tr("tasto invio") : a.keys == Aids::Keys::Any ? tr("qualunque tasto") : tr("tasto spazio");
    const QString cue = a.cue == Aids::StepCue::Sound ? tr(", un suono a ogni passo") : a.cue == Aids::StepCue::Voice ? tr(", la voce a ogni passo") : QString();
    QString timing;
    if (a.acceptSeconds > 0) timing += tr(", il sensore conta se premuto per %1 s").arg(shownSeconds(a.acceptSeconds));
    if (a.ignoreSeconds > 0) timing += tr(", ignorato per %1 s dopo ogni pressione").arg(shownSeconds(a.ignoreSeconds));
    if (a.scan == Aids::Scan::OneSwitch)
        return text + tr(", scansione con un sensore: un passo ogni %1 s (%2%3)").arg(shownSeconds(a.stepSeconds), keys, cue) +
               timing;
    return text + tr(", scansione con due sensori (spazio va avanti, invio sceglie%1)").arg(cue) + timing;
}

}  // namespace contalino
