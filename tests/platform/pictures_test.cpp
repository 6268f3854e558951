// Pictures at their shown size, and the idle-time decoding of the cards a screen may deal next.
#include "platform/pictures.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino {
namespace {

// Copies of some cards in a folder of their own, so that a test can take the files away and see
// what the cache still holds.
QStringList copyCards(const QTemporaryDir& dir, const QStringList& names) {
    QStringList paths;
    for (const QString& n : names) {
        const QString to = dir.filePath(n);
        EXPECT_TRUE(QFile::copy(test::programFolder() + QStringLiteral("/jpg/") + n, to)) << n.toStdString();
        paths << to;
    }
    return paths;
}

void runIdleWork() {
    for (int turns = 0; picturesWaiting() > 0 && turns < 1000; ++turns) QCoreApplication::processEvents();
}

TEST(Pictures, IdleTimeDecodesTheNextCardsAtTheirShownSizeAndStopsWithItsOwner) {
    QTemporaryDir dir;
    const QSize shown(203, 218);
    const QStringList cards = copyCards(dir, {QStringLiteral("a1.jpg"), QStringLiteral("b2.jpg"), QStringLiteral("c3.jpg")});
    {
        QObject screen;
        prefetchPictures(cards, shown, &screen);
        EXPECT_EQ(picturesWaiting(), 3);
        runIdleWork();
        EXPECT_EQ(picturesWaiting(), 0);
        for (const QString& c : cards) ASSERT_TRUE(QFile::remove(c));
        for (const QString& c : cards) {
            const QPixmap p = loadPicture(c, shown);
            EXPECT_FALSE(p.isNull()) << "decoded ahead, served from the cache: " << c.toStdString();
            EXPECT_EQ(p.size(), shown);
        }
    }

    // A screen closed before the idle work is done leaves nothing to decode.
    const QStringList later = copyCards(dir, {QStringLiteral("d4.jpg"), QStringLiteral("e5.jpg")});
    {
        QObject screen;
        prefetchPictures(later, shown, &screen);
        EXPECT_EQ(picturesWaiting(), 2);
    }
    EXPECT_EQ(picturesWaiting(), 0);
    runIdleWork();
    for (const QString& c : later) ASSERT_TRUE(QFile::remove(c));
    for (const QString& c : later) EXPECT_TRUE(loadPicture(c, shown).isNull()) << c.toStdString();
}

TEST(Pictures, AMissingOrBrokenFileIsAnEmptyPicture) {
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("x.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_TRUE(loadPicture(broken.fileName(), QSize(100, 100)).isNull());
    EXPECT_TRUE(loadPicture(dir.filePath(QStringLiteral("none.jpg")), QSize(100, 100)).isNull());
}

}  // namespace
}  // namespace contalino
