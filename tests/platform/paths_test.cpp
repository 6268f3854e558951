// Names with accents and apostrophes ("Niccolò D'Angelo", "Però") pass between Qt's text and the
// file system intact, through every way the disk code takes: a path made from text, a folder's
// listing, a file written whole and renamed over, read back, listed by a drive.
#include "platform/drive.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino {
namespace {

namespace fs = std::filesystem;

TEST(Paths, NamesWithAccentsRoundTripThroughEveryFileCall) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString names[] = {QStringLiteral("Niccolò D'Angelo"), QStringLiteral("Però"), QStringLiteral("Zoë €")};
    for (const QString& name : names) {
        const fs::path folder = pathOf(dir.path()) / pathOf(name);
        ASSERT_TRUE(fs::create_directory(folder)) << name.toStdString();
        EXPECT_EQ(textOf(folder.filename()), name);
        EXPECT_EQ(QString::fromUtf8(bytesOf(folder.filename())), name);
        EXPECT_EQ(pathOfBytes(bytesOf(folder)), folder);

        // Written whole twice (the second renamed over the first), then read back.
        const fs::path file = folder / pathOf(name + QStringLiteral(".kvr"));
        writeWholeBytes(file, "primo\r\n");
        writeWholeBytes(file, "secondo\r\n");
        EXPECT_EQ(readSmallFile(file, 100), std::optional<std::string>("secondo\r\n"));
        appendLines(file, {name});
        EXPECT_EQ(fromCp1252(*readSmallFile(file, 100)), QStringLiteral("secondo\r\n") + name + QStringLiteral("\r\n"));

        // The folder's listing names it as the text it was made from.
        const FolderListing listing = listFolder(folder);
        ASSERT_TRUE(listing.readable);
        ASSERT_EQ(listing.entries.size(), 1u) << "no temporary file is left beside it";
        EXPECT_EQ(QString::fromUtf8(listing.entries[0].name), name + QStringLiteral(".kvr"));
        EXPECT_EQ(listing.entries[0].kind, FolderEntry::Kind::File);
        // A drive on that folder finds the file by the program's own path (ASCII letters in any
        // case; the others as they are written).
        const Drive drive = Drive::listed(folder);
        EXPECT_TRUE(drive.fileExists(QStringLiteral("a:\\") + name + QStringLiteral(".KVR"))) << name.toStdString();
    }
    const FolderListing all = listFolder(pathOf(dir.path()));
    EXPECT_EQ(all.entries.size(), std::size(names));
}

}  // namespace
}  // namespace contalino
