// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "maintenance/CacheMaintenance.h"

#include "platform/AppPaths.h"
#include "platform/FileWriter.h"
#include "store/ReviewsCache.h"
#include "tests/maintenance/CacheStoresFixture.h"
#include "tests/support/RunTask.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using test::runTask;

namespace {

QString temporaryFolder() {
    return *AppPaths::temporaryDir();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Once the writes asked of `files` are done.
QHash<CacheCategory, CacheUsage> measure(const CacheStores& stores, FileWriter& files) {
    files.flush();
    return runTask(CacheMaintenance::categoryUsages(stores));
}

void fillSomeCaches(const CacheStores& stores) {
    RankingApp app;
    app.appId = QStringLiteral("1001");
    app.rank = 1;
    app.name = QStringLiteral("Invented App");
    runTask(
        stores.charts.store({app}, QStringLiteral("v2_us_free_0"), QDateTime::currentDateTimeUtc(), false));
    AppReview review{
        QStringLiteral("r1"),  QStringLiteral("A"), QStringLiteral("Fine"), QStringLiteral("Works well"), 5,
        QStringLiteral("1.0"), std::nullopt};
    stores.reviews.store({review}, ReviewsCache::key(QStringLiteral("us"), 1001, 1));
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    stores.icons.store(icon, QStringLiteral("1001.png"));
    writeFile(temporaryFolder() + QStringLiteral("/MissionReports/Report.PDF"), QByteArray(300, 'p'));
    writeFile(temporaryFolder() + QStringLiteral("/Tavlin-AI-Research-notes.md"), QByteArray(40, 'm'));
}

} // namespace

TEST(CacheMaintenance, ReportFilesAreTheExportedPdfsAndDraftsOnly) {
    const QString root = temporaryFolder() + QStringLiteral("/reports-case");
    writeFile(root + QStringLiteral("/MissionReports/a.pdf"), "x");
    writeFile(root + QStringLiteral("/MissionReports/b.PDF"), "x");
    writeFile(root + QStringLiteral("/MissionReports/c.md"), "x");
    writeFile(root + QStringLiteral("/MissionReports/.hidden.pdf"), "x");
    writeFile(root + QStringLiteral("/Tavlin-AI-Research-draft.md"), "x");
    writeFile(root + QStringLiteral("/deeper/Tavlin-AI-Research-draft.md"), "x");
    writeFile(root + QStringLiteral("/other.pdf"), "x");
    QStringList names;
    for (const QString& path : CacheMaintenance::reportFiles(root))
        names << QFileInfo(path).fileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Tavlin-AI-Research-draft.md"), QStringLiteral("a.pdf"),
                                  QStringLiteral("b.PDF")}));
    EXPECT_TRUE(CacheMaintenance::reportFiles(root + QStringLiteral("/missing")).isEmpty());
}

TEST(CacheMaintenance, MeasuresEveryCategoryAndClearsOnlyTheOneAsked) {
    test::CacheStoresFixture home;
    FileWriter& files = home.files;
    const CacheStores stores = home.stores();
    QHash<CacheCategory, CacheUsage> before = measure(stores, files);
    ASSERT_EQ(before.size(), 8);
    fillSomeCaches(stores);
    before = measure(stores, files);
    for (const CacheCategory filled : {CacheCategory::icons, CacheCategory::charts, CacheCategory::reviews,
                                       CacheCategory::researchReports})
        EXPECT_GT(before[filled].bytes, 0) << rawValue(filled).toStdString();
    EXPECT_EQ(before[CacheCategory::researchReports].entries, 2);

    runTask(CacheMaintenance::clear(CacheCategory::charts, stores));
    const QHash<CacheCategory, CacheUsage> after = measure(stores, files);
    EXPECT_EQ(after[CacheCategory::charts], CacheUsage{});
    for (const CacheCategory untouched :
         {CacheCategory::icons, CacheCategory::reviews, CacheCategory::researchReports})
        EXPECT_EQ(after[untouched], before[untouched]) << rawValue(untouched).toStdString();

    // The emptied mission history is kept as an empty list: two bytes, no entries.
    runTask(CacheMaintenance::clear(CacheCategory::researchReports, stores));
    EXPECT_EQ(measure(stores, files)[CacheCategory::researchReports], (CacheUsage{2, 0}));

    for (const CacheCategory category : allCacheCategories)
        runTask(CacheMaintenance::clear(category, stores));
    const QHash<CacheCategory, CacheUsage> empty = measure(stores, files);
    // Stores kept in one file keep an empty one.
    for (const CacheCategory category : allCacheCategories) {
        EXPECT_EQ(empty[category].entries, 0) << rawValue(category).toStdString();
        EXPECT_LE(empty[category].bytes, 2) << rawValue(category).toStdString();
    }
}
