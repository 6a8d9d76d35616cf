// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/AppIconCache.h"

#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/InventedArtwork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using tavlin::test::runTask;

namespace {

// Exercises an icon cache with two levels, memory and a folder of files. Storing an icon makes it
// available in memory at once, while its file goes through the FileWriter, so a test calls flush
// before it looks at the folder. Loading falls back to the file when memory has no entry and keeps
// what it read. The fixture gives each test a temporary folder, and files written straight into
// the cache's folder stand for icons that memory does not know.
QImage icon(QRgb colour, int side = 8) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The ASSERT returns from this helper only; the calling test carries on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The order of the members matters: icons uses files, which uses storage, and destruction runs in
// reverse, so the cache goes first and the temporary folder last.
class AppIconCacheTest : public testing::Test {
protected:
    void TearDown() override { icons.clear(); }
    std::optional<QImage> load(const QString& name) { return runTask(icons.image(name, {})); }

    QTemporaryDir home;
    StorageStatus storage;
    FileWriter files{storage};
    AppIconCache icons{home.filePath(u"AppIcons"_s), files};
};

} // namespace

TEST_F(AppIconCacheTest, ServesFromMemoryThenFromItsFile) {
    icons.store(icon(qRgb(200, 10, 10)), u"42.png"_s);
    EXPECT_EQ(icons.memoryImage(u"42.png"_s)->pixel(0, 0), qRgb(200, 10, 10));
    files.flush();
    EXPECT_TRUE(QFile::exists(icons.folder() + u"/42.png"_s));

    writeFile(icons.folder() + u"/7.png"_s, standins::solidPng({8, 8}, QColor(qRgb(0, 0, 255))));
    EXPECT_FALSE(icons.memoryImage(u"7.png"_s));
    EXPECT_EQ(load(u"7.png"_s)->pixel(0, 0), qRgb(0, 0, 255));
    // With the file gone, a hit can come only from memory, which shows that the load above kept
    // its picture there.
    QFile::remove(icons.folder() + u"/7.png"_s);
    EXPECT_TRUE(icons.memoryImage(u"7.png"_s));
}

TEST_F(AppIconCacheTest, ABrokenFileIsAMissAndStays) {
    // The bytes do not decode, so the load gives nothing, yet the cache must not delete the file.
    writeFile(icons.folder() + u"/9.png"_s, "not an image");
    EXPECT_FALSE(load(u"9.png"_s));
    EXPECT_TRUE(QFile::exists(icons.folder() + u"/9.png"_s));
}

TEST_F(AppIconCacheTest, NamesThatLeaveTheFolderAreNotCached) {
    for (const QString& name : QStringList{u"../42.png"_s, u"a/b.png"_s, u""_s, u".."_s}) {
        icons.store(icon(qRgb(1, 2, 3)), name);
        EXPECT_FALSE(icons.memoryImage(name)) << name.toStdString();
    }
    files.flush();
    // This path is the file beside the cache folder, where "../42.png" would have landed.
    EXPECT_FALSE(QFile::exists(icons.folder() + u"/../42.png"_s));
}

TEST_F(AppIconCacheTest, MemoryIsBounded) {
    const int side = 1024; // 4 MiB each
    // Each picture takes 1024 * 1024 * 4 = 4194304 bytes. Four more than the whole number that
    // fits pushes memory past its limit, so the first one stored has to go.
    const int count = static_cast<int>(AppIconCache::memoryLimitBytes / (side * side * 4)) + 4;
    for (int i = 0; i < count; ++i)
        icons.store(icon(qRgb(i, 0, 0), side), QString::number(i) + u".png"_s);
    EXPECT_FALSE(icons.memoryImage(u"0.png"_s));
    EXPECT_TRUE(icons.memoryImage(QString::number(count - 1) + u".png"_s));
}

TEST_F(AppIconCacheTest, ClearEmptiesBothLevelsHiddenFilesToo) {
    icons.store(icon(qRgb(5, 5, 5)), u"1.png"_s);
    writeFile(icons.folder() + u"/.hidden"_s, "x");
    files.flush();
    EXPECT_EQ(icons.entryCount(), 2);
    // The hidden file is one byte long, so a size above 1 shows that the icon's file is counted
    // too.
    EXPECT_GT(icons.byteSize(), 1);
    icons.clear();
    EXPECT_EQ(icons.entryCount(), 0);
    EXPECT_EQ(icons.byteSize(), 0);
    EXPECT_FALSE(load(u"1.png"_s));
}

TEST(AppIconNames, AreTheDecimalAppIdWithPngOrNoneForAnIdThatIsNoWholeNumber) {
    EXPECT_EQ(AppIconCache::iconName(std::int64_t(1400007010)), QStringLiteral("1400007010.png"));
    // The text is read as a number and written out again, so leading zeros and a plus sign vanish.
    // Spaces, fractions and letters give no name, nor do twenty nines, which exceed the 19 digits
    // a 64-bit integer can hold.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"42", QStringLiteral("42.png")},
        {"0042", QStringLiteral("42.png")},
        {"+7", QStringLiteral("7.png")},
        {"-3", QStringLiteral("-3.png")},
        {"", std::nullopt},
        {"x9", std::nullopt},
        {" 12", std::nullopt},
        {"12.0", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(AppIconCache::iconName(QString::fromLatin1(id)), name) << id;
}
