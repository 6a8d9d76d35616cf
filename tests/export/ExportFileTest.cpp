// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/ExportFile.h"

#include "core/Text.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace tavlin {
namespace {

const QDateTime now(QDate(2025, 3, 14), QTime(9, 5), Qt::LocalTime);

QString repeated(const QString& piece, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Names heavy in bytes keep their time stamp and can be exported again over the first file, whose
// replacement is written beside it under a longer temporary name.
TEST(ExportFile, everyNameKeepsItsTimeStampAndCanBeWrittenTwice) {
    const struct {
        QString name;
        QString expectedPart; // empty: a cut prefix of the name
    } cases[] = {
        {QStringLiteral("Pixel Notes: field edition"), QStringLiteral("Pixel Notes  field edition")},
        {repeated(QStringLiteral("n"), 60), repeated(QStringLiteral("n"), 48)},
        {repeated(QStringLiteral("\U0001F1EF\U0001F1F5"), 48), {}},       // flags, 8 bytes each
        {repeated(QStringLiteral("\U0001F469\u200D\U0001F4BB"), 48), {}}, // a ZWJ sequence, 11 bytes
        {repeated(QStringLiteral("\u6F22"), 48), repeated(QStringLiteral("\u6F22"), 48)}, // 144 bytes fit
        {QStringLiteral("e") + repeated(QStringLiteral("\u0301"), 120), QStringLiteral("Report")},
        {QStringLiteral(" /:* "), QStringLiteral("Report")},
    };
    for (const auto& [name, expectedPart] : cases) {
        for (int round = 0; round < 2; ++round) {
            const auto written = ExportFile::write(QStringLiteral("Exports"), name, "pdf", now);
            ASSERT_TRUE(written.hasValue()) << name.toStdString() << ": " << written.error().toStdString();
            const QString fileName = QFileInfo(written.value()).fileName();
            EXPECT_LE(fileName.toUtf8().size(), AtomicFile::longestNameBytes) << fileName.toStdString();
            ASSERT_TRUE(fileName.startsWith(QStringLiteral("Tavlin Online-")));
            ASSERT_TRUE(fileName.endsWith(QStringLiteral("-20250314-0905.pdf"))) << fileName.toStdString();
            const QString part = fileName.mid(14).chopped(18);
            if (expectedPart.isEmpty()) {
                EXPECT_TRUE(name.startsWith(part)) << fileName.toStdString();
                EXPECT_GT(graphemeCount(part), 10) << fileName.toStdString();
            } else {
                EXPECT_EQ(part, expectedPart);
            }
        }
    }
}

} // namespace
} // namespace tavlin
