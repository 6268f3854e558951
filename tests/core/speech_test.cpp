// Spoken texts: what the voice is given for a text shown, that every text a child reads has a
// voice made at build time, and when the program speaks (boxes as they open, an instruction as
// its screen opens unless the screen plays its own sound, a click on it, a caption the pointer
// rests on). Off, nothing is said.
#include "core/catalogue.h"
#include "core/speech.h"
#include "core/voicetext.h"
#include "core/routines.h"
#include "exercises/frame/exercisescreen.h"
#include "navigation/cataloguepage.h"
#include "path/resoconto.h"
#include "exercises/ordinals/ordinalwords.h"
#include "core/language.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace contalino {
namespace {

// Each row isolates one repair: the shortcut mark and menu number go, runs of blanks close up, a
// dash becomes a comma, abbreviations are written out, capitals are lowered, and figures become
// words. "1" and "1°" differ on purpose: uno and primo.
TEST(VoiceText, WhatAVoiceWouldMisreadIsMendedInTheTextItIsGiven) {
    const struct {
        const char* shown;
        const char* said;
    } cases[] = {
        {"&0   Dalla voce al grafema - 1", "Dalla voce al grafema, uno"},
        {"&0            Conta fino a 9  -  1°", "Conta fino a nove, primo"},
        {"&0  Ordina quantità-disc.", "Ordina quantità, discendente"},
        {"&8  Forma num. con carte - 1", "Forma numeri con carte, uno"},
        {"COLORA LA TERZA FARFALLA", "colora la terza farfalla"},
        {"Devi eseguire 23 esercizi in 180 secondi.", "Devi eseguire ventitré esercizi in centottanta secondi."},
        {"poi premi il bottone 'conferma'.", "poi premi il bottone conferma."},
        {"Risultati (pag. 3): 40%", "Risultati (pagina tre): quaranta per cento"},
        {"&Percorso", "Percorso"},
    };
    for (const auto& c : cases) EXPECT_EQ(voice::forVoice(QString::fromUtf8(c.shown)), QString::fromUtf8(c.said)) << c.shown;
    EXPECT_EQ(voice::numberWords(21), QStringLiteral("ventuno"));
    // This number writer drops a vowel that NumeroInLettere keeps: 108 is centotto here and
    // CENTOOTTO there. The two are not interchangeable.
    EXPECT_EQ(voice::numberWords(108), QStringLiteral("centotto"));
    EXPECT_EQ(voice::numberWords(327), QStringLiteral("trecentoventisette"));
    EXPECT_EQ(voice::keyOf(QStringLiteral("&Percorso")), voice::keyOf(QStringLiteral("Percorso"))) << "a caption and its words share a voice";
}

// planSpeech matches the shown text against the marked texts, where %1 and %2 stand for what
// varies, and returns the clips in speaking order plus whatever it found no voice for. The clip
// test and the name lookup are passed in, so no sound file is needed.
TEST(VoiceText, AShownTextIsSaidInItsPiecesItsNumbersAndTheChildsName) {
    const QStringList marked{QStringLiteral("Devi eseguire %1 esercizi in %2 secondi."), QStringLiteral("Ciao %1. Ti mostro l'elenco dei tuoi esercizi."),
                             QStringLiteral("Vuoi tornare al menù?")};
    // The clips the maker would have made: the fixed pieces and the numbers.
    QStringList made;
    // The clip names are built from piecesOf and keyOf, the same functions the expectations use,
    // so the test holds whatever form a key takes.
    for (const QString& m : marked)
        for (const QString& piece : voice::piecesOf(m)) made << QStringLiteral("testi/%1.wav").arg(voice::keyOf(piece));
    // Number clips are taken as present whatever the number, so a split into numbers without a
    // clip would not show up in missing; the exact list below checks the split instead.
    const auto has = [&](const QString& clip) { return made.contains(clip) || clip.startsWith(QStringLiteral("numeri/")); };
    // The name lookup gives a full path for Anna and nothing for anyone else, which lets one
    // marked text be tried with and without a recording.
    const auto anna = [](const QString& name) -> std::optional<QString> {
        if (name == QLatin1String("Anna")) return QStringLiteral("/scuola/Anna/nome.wav");
        return std::nullopt;
    };
    // 12 has a clip of its own, while 327 is said as 300 and then 27. With the three fixed pieces
    // that makes six clips, and their order is the order of speech.
    const voice::Spoken task = voice::planSpeech(QStringLiteral("Devi eseguire 12 esercizi in 327 secondi."), marked, has, anna);
    EXPECT_EQ(task.clips, (QStringList{QStringLiteral("testi/%1.wav").arg(voice::keyOf(QStringLiteral("Devi eseguire"))), QStringLiteral("numeri/12.wav"),
                                       QStringLiteral("testi/%1.wav").arg(voice::keyOf(QStringLiteral("esercizi in"))), QStringLiteral("numeri/300.wav"),
                                       QStringLiteral("numeri/27.wav"), QStringLiteral("testi/%1.wav").arg(voice::keyOf(QStringLiteral("secondi.")))}));
    EXPECT_TRUE(task.missing.isEmpty());
    const voice::Spoken hello = voice::planSpeech(QStringLiteral("Ciao Anna. Ti mostro l'elenco dei tuoi esercizi."), marked, has, anna);
    ASSERT_EQ(hello.clips.size(), 3);
    // The name's clip keeps the path the lookup gave, between the two fixed pieces of the
    // greeting.
    EXPECT_EQ(hello.clips[1], QStringLiteral("/scuola/Anna/nome.wav"));
    const voice::Spoken other = voice::planSpeech(QStringLiteral("Ciao Luca. Ti mostro l'elenco dei tuoi esercizi."), marked, has, anna);
    // The two fixed pieces remain, and the gap is not reported as missing: a child without a
    // recorded name is a normal case.
    EXPECT_EQ(other.clips.size(), 2) << "a name without a recording is left unsaid";
    EXPECT_TRUE(other.missing.isEmpty());
    // The paragraph beginning "Per l'insegnante:" is left out and not reported as missing, so one
    // clip is left, the question itself.
    const voice::Spoken teacher = voice::planSpeech(QStringLiteral("Vuoi tornare al menù?\r\n\r\nPer l'insegnante: la cartella non si legge."), marked, has, anna);
    EXPECT_EQ(teacher.clips.size(), 1) << "the teacher's line is not said to the child";
    EXPECT_TRUE(teacher.missing.isEmpty());
    // A text that matches no marked one comes back whole in missing, which is what expectVoiced
    // relies on to name it.
    EXPECT_EQ(voice::planSpeech(QStringLiteral("Un testo mai visto."), marked, has, anna).missing, QStringList{QStringLiteral("Un testo mai visto.")});
}

// The program's own voices, as the build made them.
class Voices : public ::testing::Test {
protected:
    // speech is given t.sound, so t has to be declared before it: members are built in the order
    // of their declaration, not in the order of this list.
    Voices() : speech(ProgramFolder(test::programFolder()), t.sound) {}
    // Both checks are needed: an empty plan has nothing missing either, and without the second one
    // a text planned as silence would pass.
    void expectVoiced(const QString& text, const std::string& where) {
        const voice::Spoken s = speech.plan(text);
        EXPECT_TRUE(s.missing.isEmpty()) << where << ": no voice for «" << s.missing.join(QStringLiteral("», «")).toStdString() << "»";
        EXPECT_FALSE(s.clips.isEmpty()) << where << ": " << text.toStdString();
    }
    test::TestApp t;
    ClipSpeech speech;
};

// In Italian and in each language the program is translated into.
class VoicesIn : public Voices, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        t.app->pcLanguage = QString::fromLatin1(GetParam());
        t.app->applyLanguage();
        ASSERT_EQ(language::current(), t.app->pcLanguage);
    }
    void TearDown() override { language::use(QStringLiteral("it"), test::programFolder()); }
};

TEST_P(VoicesIn, EveryTextAChildReadsHasAVoice) {
    // Every exercise's instruction, as its screen shows it.
    for (const Exercise& e : catalogue::all()) {
        t.show(e.screen());
        const QString instruction = t.current()->instruction();
        if (!instruction.isEmpty()) expectVoiced(instruction, screenName(e.screen()).toStdString());
        expectVoiced(catalogue::caption(e), "catalogue");
        expectVoiced(catalogue::progressCaption(e), "progress page");
    }
    // The boxes a child sees: the greeting, the task, the questions, the end of an exercise.
    const QString anna = QStringLiteral("Anna");
    for (const QString& box : {tr("Ciao %1. Ti mostro l'elenco dei tuoi esercizi.").arg(anna), tr("Devi eseguire %n esercizi.", "", 1),
                               tr("Devi eseguire %n esercizi.", "", 10), tr("Devi eseguire %n esercizi in %1 secondi.", "", 1).arg(60),
                               tr("Devi eseguire %n esercizi in %1 secondi.", "", 8).arg(60), tr("Vuoi tornare al menù?"),
                               tr("Vuoi uscire dal programma?"), tr("Non è il dischetto esatto!"), tr("%1 sta già lavorando su un altro computer.").arg(anna),
                               tr("Chi sei?")})
        expectVoiced(box, "box");
    for (int errors : {0, 2})
        for (int limit : {-1, 60})
            for (int seconds : {30, 90}) {
                t.state().errorCount = std::int16_t(errors);
                t.state().elapsedSeconds = std::int16_t(seconds);
                GuidedRun run{.studentName = QStringLiteral("Anna"), .timeLimitActive = limit > 0,
                              .timeLimitSeconds = std::int16_t(std::max(limit, 0))};
                expectVoiced(resocontoText(t.state(), run), "the completion report");
            }
    // The ordinal pictures' sentences and words, made from tables.
    const SentenceTable sentences = LeggiFrasi();
    for (int n = 1; n <= 9; ++n) {
        expectVoiced(ordinalWord(n), "ordinal");
        for (int k = 1; k <= 9; ++k) expectVoiced(sentences[std::size_t(k)][std::size_t(n)], "ordinal sentence");
    }
}
INSTANTIATE_TEST_SUITE_P(ItalianAndEnglish, VoicesIn, ::testing::Values("it", "en"));

TEST_F(Voices, ABoxSpeaksAsItOpensAndOnlyWhenSpokenTextsAreOn) {
    t.app->speech = &speech;
    t.state().pathMode = false;
    // The first call is made with spoken texts off and must leave the list of sounds empty; the
    // count of one further down depends on that.
    ASSERT_FALSE(askBackToMenu(*t.app));
    EXPECT_TRUE(t.sound.played.empty()) << "off: the program is as it was";
    t.app->aids.voice = true;
    // This runs while the box is open. Checking after the call alone could not tell a text said on
    // opening from one said on closing.
    t.dialogs.onBox = [&](const test::Box&) { EXPECT_EQ(t.sound.played.size(), 1u) << "said as the box opens"; };
    askBackToMenu(*t.app);
    ASSERT_EQ(t.sound.played.size(), 1u);
    QFile said(t.sound.played.back());
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    // The four letters open every WAV file, so this shows that the path leads to real audio and
    // not to an empty or broken file.
    EXPECT_TRUE(said.read(4) == "RIFF");
    EXPECT_GT(said.size(), 22050) << "longer than half a second of speech";
}

TEST_F(Voices, AnInstructionIsSaidAsItsScreenOpensUnlessTheScreenSpeaksFirstAndAgainOnAClick) {
    t.app->speech = &speech;
    // This switch is enough by itself; the test before this one turns speech on through aids.voice
    // instead.
    t.app->pcSpokenTexts = true;
    // "Scrivi il numero in lettere" plays nothing of its own: its instruction is said.
    t.show(catalogue::exercise(3, 5).screen());
    ASSERT_EQ(t.sound.played.size(), 1u);
    // The clip's path is kept to compare with the click, and the list is then cleared so that a
    // count of one can come from the click alone.
    const QString instruction = t.sound.played.back();
    // A click on it says it again.
    t.sound.played.clear();
    Screen& words = *t.current();
    Control* label = words.control(QStringLiteral("Label3"));
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(&label->widget(), Qt::LeftButton);
    ASSERT_EQ(t.sound.played.size(), 1u);
    EXPECT_EQ(t.sound.played.back(), instruction);
    // A voice exercise asks for its number first: no instruction over it.
    t.sound.played.clear();
    t.show(catalogue::exercise(1, 0).screen());
    ASSERT_EQ(t.sound.played.size(), 1u);
    // The single sound comes from the exercise's own VOCI recordings. A spoken instruction would
    // be a second entry, with "testi" in its path.
    EXPECT_TRUE(t.sound.played.back().contains(QStringLiteral("VOCI"))) << t.sound.played.back().toStdString();
    EXPECT_FALSE(t.sound.played.back().contains(QStringLiteral("testi")));
}

TEST_F(Voices, ACaptionIsSaidWhenThePointerRestsOnItOrTheKeyboardReachesIt) {
    t.app->speech = &speech;
    t.app->pcSpokenTexts = true;
    t.show(ScreenId::FormMenuEsercizi0);
    t.current()->show();
    // The pointer and focus steps below need a window that is really on screen. What was said
    // while it opened is cleared after settling, so that it is not taken for the caption.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.current()));
    test::settle();
    t.sound.played.clear();
    Control* first = t.current()->control(QString::fromLatin1(catalogue::exercise(1, 3).buttonName));
    ASSERT_NE(first, nullptr);
    QTest::mouseMove(&first->widget(), first->widget().rect().center());
    // Half the resting time must stay silent. The wait after it brings the total to one and a half
    // times kHoverMs, past the limit with a margin, and the caption must have been said once and
    // not repeated.
    QTest::qWait(Screen::kHoverMs / 2);
    EXPECT_TRUE(t.sound.played.empty()) << "not while the pointer passes by";
    QTest::qWait(Screen::kHoverMs);
    ASSERT_EQ(t.sound.played.size(), 1u) << "the pointer rested on the caption";
    const QString hovered = t.sound.played.back();
    t.sound.played.clear();
    // Saying the caption directly gives the clip to compare with, so the test does not need to
    // know the file's name.
    speech.say(QString::fromUtf8(catalogue::exercise(1, 3).caption));
    ASSERT_EQ(t.sound.played.size(), 1u);
    EXPECT_EQ(t.sound.played.back(), hovered) << "the caption's own words";
    // The keyboard: Tab to the next caption says it.
    t.sound.played.clear();
    // The key goes to the first caption's button, and the focus change it causes is handled during
    // settle, so the check has to follow it.
    QTest::keyClick(&first->widget(), Qt::Key_Tab);
    test::settle();
    EXPECT_FALSE(t.sound.played.empty()) << "the focus moved by the keyboard says the caption";
}

}  // namespace
}  // namespace contalino
