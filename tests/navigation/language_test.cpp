// The program in another language: every screen shows its texts in it, a child's own language
// comes with the child and goes when the child leaves, the word exercises take the language's own
// words, and the translations themselves keep every place and access key of the Italian texts.
#include "core/language.h"
#include "core/routines.h"
#include "core/spelledout.h"
#include "exercises/ordinals/ordinalwords.h"
#include "exercises/words/wordsscreen.h"
#include "navigation/startscreens.h"
#include "support/fakes.h"
#include "support/gui.h"
#include "support/translations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace contalino {
namespace {

using test::click;

using test::readTs;
using test::translationFiles;
using test::TsFile;

// The places (%1, %2 ...) of a text, in order of their numbers; its access keys (a single &
// before a letter); its line breaks.
std::multiset<QString> placesOf(const QString& s) {
    std::multiset<QString> places;
    static const QRegularExpression place(QStringLiteral("%(\\d+|[vm])"));
    for (auto it = place.globalMatch(s); it.hasNext();) places.insert(it.next().captured());
    return places;
}
int accessKeys(const QString& s) { return int(QString(s).replace(QStringLiteral("&&"), QString()).count(QRegularExpression(QStringLiteral("&\\w")))); }

TEST(Translations, EveryTextIsTranslatedKeepingItsPlacesAccessKeysAndLines) {
    const QStringList files = translationFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const TsFile ts = readTs(file);
        ASSERT_FALSE(ts.language.isEmpty());
        EXPECT_TRUE(ts.unfinished.isEmpty()) << ts.unfinished.size() << " unfinished, the first: " << ts.unfinished.value(0).toStdString();
        // Italian's own file holds only the two forms of each counted text; another language's,
        // every text.
        if (ts.language == QLatin1String("it")) EXPECT_EQ(ts.messages.size(), 2 * ts.counted.size());
        else EXPECT_GT(ts.messages.size(), 700u);
        EXPECT_FALSE(ts.counted.empty()) << "the counted texts have their forms";
        for (const auto& [source, forms] : ts.counted) {
            EXPECT_EQ(forms.size(), 2) << source.toStdString() << ": one and other";
            for (const QString& form : forms) EXPECT_TRUE(form.contains(QLatin1String("%n"))) << source.toStdString() << " -> " << form.toStdString();
        }
        for (const auto& [source, comment, text] : ts.messages) {
            EXPECT_EQ(placesOf(text), placesOf(source)) << source.toStdString() << " -> " << text.toStdString();
            EXPECT_EQ(accessKeys(text), accessKeys(source)) << source.toStdString() << " -> " << text.toStdString();
            EXPECT_EQ(text.count(QLatin1Char('\n')) > 0, source.count(QLatin1Char('\n')) > 0) << source.toStdString();
            EXPECT_EQ(text.endsWith(QLatin1Char('\n')), source.endsWith(QLatin1Char('\n'))) << source.toStdString();
        }
    }
}

TEST(Languages, ACodeIsTwoOrThreeLettersAndTheDesktopsFirstOneTheProgramHas) {
    const struct {
        const char* typed;
        const char* code;
    } codes[] = {{"en", "en"}, {" EN ", "en"}, {"eng", "eng"}, {"e", ""}, {"en_GB", ""}, {"../../etc", ""}, {"", ""}, {"e1", ""}};
    for (const auto& c : codes) EXPECT_EQ(languageCode(QString::fromLatin1(c.typed)), QString::fromLatin1(c.code)) << c.typed;

    const QStringList available{QStringLiteral("it"), QStringLiteral("en")};
    const struct {
        QStringList desktop;
        const char* chosen;
    } desktops[] = {{{QStringLiteral("en-GB"), QStringLiteral("en")}, "en"},
                    {{QStringLiteral("fr-FR"), QStringLiteral("en-US")}, "en"},
                    {{QStringLiteral("en_US.UTF-8")}, "en"},
                    {{QStringLiteral("it-IT"), QStringLiteral("en-GB")}, "it"},
                    {{QStringLiteral("de-DE")}, "it"},
                    {{}, "it"}};
    for (const auto& d : desktops) EXPECT_EQ(languageFromDesktop(d.desktop, available), QString::fromLatin1(d.chosen)) << d.desktop.join(QLatin1Char(',')).toStdString();
}

// The program's language for each test, put back to Italian after it.
class InLanguage : public ::testing::Test {
protected:
    void TearDown() override { language::use(QStringLiteral("it"), test::programFolder()); }
    void use(const char* code) { ASSERT_TRUE(language::use(QString::fromLatin1(code), test::programFolder())) << code; }
};

TEST_F(InLanguage, ALanguageWithoutATranslationIsItalianAndTheVoiceFollowsTheLanguage) {
    EXPECT_TRUE(language::available(test::programFolder()).contains(QStringLiteral("en")));
    use("en");
    EXPECT_EQ(language::current(), QStringLiteral("en"));
    EXPECT_EQ(language::voiceClip(QStringLiteral("7.wav")), QStringLiteral("\\VOCI\\en\\7.wav"));
    EXPECT_TRUE(QFile::exists(test::programFolder() + QStringLiteral("/VOCI/en/7.wav")));
    EXPECT_EQ(tr("Esatti"), QStringLiteral("Right"));
    EXPECT_FALSE(language::use(QStringLiteral("xx"), test::programFolder())) << "no such translation";
    EXPECT_EQ(language::current(), QStringLiteral("it"));
    EXPECT_EQ(tr("Esatti"), QStringLiteral("Esatti"));
    EXPECT_EQ(language::voiceClip(QStringLiteral("7.wav")), QStringLiteral("\\VOCI\\7.wav"));
}

TEST_F(InLanguage, NoScreenShowsAnItalianTextInEnglish) {
    const std::set<QString> italian = test::italianTextsTranslatedIn(QStringLiteral("en"));
    ASSERT_GT(italian.size(), 500u);
    for (int id = int(ScreenId::FormAvvio); id <= int(ScreenId::Form47); ++id) {
        test::TestApp t;
        t.app->pcLanguage = QStringLiteral("en");  // a PC whose language is English
        t.app->applyLanguage();
        t.show(ScreenId(id));
        QCoreApplication::processEvents();
        for (const QString& text : test::textsShownBy(*t.current()))
            EXPECT_FALSE(italian.count(text)) << screenName(ScreenId(id)).toStdString() << " shows \"" << text.toStdString() << "\"";
    }
}

TEST_F(InLanguage, AChildsOwnLanguageComesWithTheChildAndGoesWithThem) {
    test::TestApp t;
    t.makeStudentDisk(QStringLiteral("Anna"));
    t.writeDiskFile(QStringLiteral("aiuti.txt"), "lingua=en\r\n");
    t.show(ScreenId::FormMenu);
    EXPECT_EQ(t.screen<FormMenu>().Command9().caption(), QStringLiteral("&Percorso")) << "before a child is known, the PC's language";
    click(t.screen<FormMenu>().Command9());
    test::settle();
    ASSERT_GE(t.dialogs.boxes.size(), 2u);
    EXPECT_EQ(t.dialogs.boxes[0].text, QStringLiteral("Inserisci il tuo floppy."));
    EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Hello Anna. Here is the list of your exercises."));
    EXPECT_EQ(language::current(), QStringLiteral("en"));
    childLeaves(*t.app);
    EXPECT_EQ(language::current(), QStringLiteral("it")) << "the next child finds the PC's language";
}

TEST_F(InLanguage, TheWordExercisesTakeTheWordsOfTheLanguage) {
    use("en");
    const auto words = spelledOut(QStringLiteral("en"));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->cardinals[7], QStringLiteral("SEVEN"));
    EXPECT_EQ(ordinalWord(3), QStringLiteral("THIRD"));
    EXPECT_EQ(LeggiFrasi()[3][8], QStringLiteral("COLOUR THE EIGHTH BUTTERFLY"));

    test::TestApp t;
    t.app->pcLanguage = QStringLiteral("en");
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(7, 10, 0);
    t.show(ScreenId::form25);
    auto& s = t.screen<WordsScreen>();
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("Write the number in words"));
    for (const char* typed : {"sette", "SEVENTH", "SEVEN"}) {
        s.Text1().setText(QString());
        test::typeText(s.Text1(), QString::fromLatin1(typed));
        test::pressEnter(s.Text1());
    }
    EXPECT_EQ(t.state().errorCount, 2);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.scanKeys(s.Text1()), QStringLiteral("EFGHINORSTUVWXZ")) << "the letters of ZERO .. TEN";

    test::TestApp d;
    d.app->pcLanguage = QStringLiteral("en");
    d.random.drawValue(12, 18, 1);
    d.random.drawValue(4, 9, 1);
    d.show(ScreenId::form24);
    EXPECT_EQ(d.screen<WordsScreen>().EtichettaNumero().caption(), QStringLiteral("FOUR"));
}

}  // namespace
}  // namespace contalino
