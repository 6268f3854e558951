// contalino-disco proposte, as a teacher runs it: each child's next step with its reason, and
// accepted for the class, some children or one, undone with "annulla".
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "support/disco.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino {
namespace {

using Said = test::ToolRun;
constexpr auto& proposte = test::runDisco;

// A class of Anna, who passed every exercise of page 1 up to "Numero successivo" twice with 3
// right of 3, and Bruno, who has not started.
struct ClassWithRuns : ::testing::Test {
    QTemporaryDir dir;
    QString cls, anna, bruno;
    void SetUp() override {
        cls = dir.path() + QStringLiteral("/1A");
        ASSERT_TRUE(QDir().mkpath(cls));
        ASSERT_EQ(proposte({QStringLiteral("aggiungi"), cls, QStringLiteral("Anna"), QStringLiteral("Bruno")}).exitCode, 0);
        anna = cls + QStringLiteral("/Anna");
        bruno = cls + QStringLiteral("/Bruno");
        for (int x = 0; x <= 7; ++x) {
            ASSERT_EQ(proposte({QStringLiteral("imposta"), anna, QStringLiteral("1"), QString::number(x), QStringLiteral("3"), QStringLiteral("80")}).exitCode, 0);
            QFile results(anna + QStringLiteral("/eseguito0%1.kvr").arg(x));
            ASSERT_TRUE(results.open(QIODevice::WriteOnly));
            results.write(" 3 \r\n 0 \r\n 20 \r\n28/12/2026\r\n 3 \r\n 0 \r\n 18 \r\n29/12/2026\r\n");
        }
    }
    bool onPath(const QString& child, int page, int index) const {
        return QFile::exists(child + QStringLiteral("/Impostazionikvr/impostazioni%1%2.kvr").arg(page - 1).arg(index));
    }
    // Every settings file of both children, as bytes: what a look writes (nothing).
    QByteArray targets() const {
        QByteArray all;
        for (const QString& child : {anna, bruno})
            for (const QString& f : QDir(child + QStringLiteral("/Impostazionikvr")).entryList({QStringLiteral("impostazioni*")}, QDir::Files, QDir::Name)) {
                QFile file(child + QStringLiteral("/Impostazionikvr/") + f);
                if (file.open(QIODevice::ReadOnly)) all += f.toUtf8() + file.readAll();
            }
        return all;
    }
    // The number the tool gave the proposal whose line holds `text`.
    int numberOf(const QString& listing, const QString& text) const {
        for (const QString& line : listing.split(QLatin1Char('\n'))) {
            if (!line.contains(text)) continue;
            const QString head = line.trimmed().section(QLatin1Char('.'), 0, 0);
            bool ok = false;
            const int n = head.toInt(&ok);
            if (ok) return n;
        }
        return -1;
    }
};

TEST_F(ClassWithRuns, EachChildsNextStepIsShownWithItsReasonAndNothingIsWritten) {
    const QByteArray before = targets();
    const Said s = proposte({QStringLiteral("proposte"), cls});
    ASSERT_EQ(s.exitCode, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(QStringLiteral("Anna ha superato «Numero successivo» due volte con 3 esatti su 3: propongo «Numero precedente».")))
        << s.out.toStdString();
    EXPECT_TRUE(s.out.contains(QStringLiteral("Togli «Numero successivo»")));
    EXPECT_TRUE(s.out.contains(QStringLiteral("Anna ha superato «Numero successivo» due volte con 3 esatti su 3: propongo di toglierlo dal percorso.")));
    EXPECT_TRUE(s.out.contains(QRegularExpression(QStringLiteral("Per Bruno propongo «Dalla voce al grafema - 1»: lo supererebbe circa \\d+ volte su 10\\."))))
        << s.out.toStdString();
    // The new exercise takes the class's required count: 3 right.
    EXPECT_TRUE(s.out.contains(QRegularExpression(QStringLiteral("Aggiungi «Numero precedente»: 3 esatti, [5-8]0 %"))));
    EXPECT_EQ(targets(), before);
}

TEST_F(ClassWithRuns, ChosenProposalsAreOneChangeThatAnnullaTakesBack) {
    const QString listing = proposte({QStringLiteral("proposte"), cls}).out;
    const int add = numberOf(listing, QStringLiteral("Aggiungi «Numero precedente»"));
    const int take = numberOf(listing, QStringLiteral("Togli «Numero successivo»"));
    const int start = numberOf(listing, QStringLiteral("Aggiungi «Dalla voce al grafema - 1»"));
    ASSERT_GT(add, 0);
    ASSERT_GT(take, 0);
    ASSERT_GT(start, 0);
    const QByteArray before = targets();
    const Said s = proposte({QStringLiteral("proposte"), cls, QStringLiteral("--accetta"), QString::number(add), QString::number(take), QString::number(start)});
    ASSERT_EQ(s.exitCode, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(QStringLiteral("Accettate 3 proposte per 2 bambini")));
    EXPECT_TRUE(onPath(anna, 1, 8));
    EXPECT_FALSE(onPath(anna, 1, 7));
    EXPECT_TRUE(onPath(anna, 1, 6)) << "a proposal not chosen is left";
    EXPECT_TRUE(onPath(bruno, 1, 0));
    EXPECT_FALSE(onPath(bruno, 1, 3));
    EXPECT_EQ(disk::readSettings(Drive::at(anna.toStdString()), disk::fileKey(0, 8), true).requiredCount, 3);

    const Said undo = proposte({QStringLiteral("annulla"), cls});
    ASSERT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_TRUE(undo.out.contains(QStringLiteral("2 bambini: Anna, Bruno"))) << undo.out.toStdString();
    EXPECT_EQ(targets(), before);
}

TEST_F(ClassWithRuns, AllOfOneChildsProposalsFromTheChildsFolder) {
    ASSERT_EQ(proposte({QStringLiteral("proposte"), bruno, QStringLiteral("--accetta")}).exitCode, 0);
    EXPECT_TRUE(onPath(bruno, 1, 0));
    EXPECT_FALSE(onPath(anna, 1, 8)) << "Anna's folder was not named";
    // Bruno's path now holds what was proposed: nothing more is proposed until he plays.
    EXPECT_TRUE(proposte({QStringLiteral("proposte"), bruno}).out.contains(QStringLiteral("Bruno: nessuna proposta.")));
}

TEST_F(ClassWithRuns, AWrongAskWritesNothing) {
    const QByteArray before = targets();
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{QStringLiteral("proposte"), cls, QStringLiteral("3")}, "i numeri delle proposte vanno dopo --accetta"},
        {{QStringLiteral("proposte"), cls, QStringLiteral("--accetta"), QStringLiteral("999")}, "non c'è la proposta 999"},
        {{QStringLiteral("proposte"), cls, QStringLiteral("--accetta"), QStringLiteral("due")}, "proposte vuole CARTELLA"},
        {{QStringLiteral("proposte"), dir.path()}, "non è né un dischetto né una classe"},
        {{QStringLiteral("proposte")}, "proposte vuole CARTELLA"},
    };
    for (const auto& c : cases) {
        const Said s = proposte(c.args);
        EXPECT_EQ(s.exitCode, 1) << c.says;
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.says))) << s.err.toStdString();
    }
    EXPECT_EQ(targets(), before);
}

TEST_F(ClassWithRuns, ThePathThatMovesOnByItselfIsTheTeachersChoicePerChild) {
    EXPECT_EQ(proposte({QStringLiteral("passo"), bruno}).out, QStringLiteral("Il percorso: non va avanti da solo.\n")) << "off unless chosen";
    const Said on = proposte({QStringLiteral("passo"), bruno, QStringLiteral("--da-solo"), QStringLiteral("si"), QStringLiteral("--nuovi"), QStringLiteral("3")});
    ASSERT_EQ(on.exitCode, 0) << on.err.toStdString();
    EXPECT_EQ(on.out, QStringLiteral("Il percorso: va avanti da solo, al massimo 3 esercizi nuovi a settimana.\n"));
    EXPECT_FALSE(QFile::exists(anna + QStringLiteral("/passo.txt"))) << "Bruno's alone";
    for (const QStringList& wrong : {QStringList{QStringLiteral("--nuovi"), QStringLiteral("0")}, QStringList{QStringLiteral("--da-solo"), QStringLiteral("forse")},
                                     QStringList{QStringLiteral("--nuovi")}}) {
        const Said s = proposte(QStringList{QStringLiteral("passo"), bruno} + wrong);
        EXPECT_EQ(s.exitCode, 1) << wrong.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_TRUE(proposte({QStringLiteral("passo"), bruno}).out.contains(QStringLiteral("al massimo 3 esercizi"))) << "a wrong ask changed nothing";
    EXPECT_EQ(proposte({QStringLiteral("passo"), bruno, QStringLiteral("--nuovi"), QStringLiteral("1")}).out,
              QStringLiteral("Il percorso: va avanti da solo, al massimo 1 esercizio nuovo a settimana.\n"));
    EXPECT_EQ(proposte({QStringLiteral("passo"), cls}).exitCode, 1) << "a class is no child";
}

}  // namespace
}  // namespace contalino
