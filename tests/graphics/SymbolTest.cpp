// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/Symbol.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace tavlin;

TEST(Symbol, EveryNameMapsToAnInstalledIconAndFilledOnesApart) {
    QSet<QString> names;
    for (const SymbolEntry& entry : symbolTable) {
        const Symbol symbol =
            *Symbol::find(QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size())));
        EXPECT_TRUE(QFileInfo::exists(symbol.filePath())) << symbol.name().toStdString();
        // Looked up before the name is added, since the other way round would report all names as
        // duplicates.
        EXPECT_FALSE(names.contains(symbol.name())) << "twice: " << symbol.name().toStdString();
        names.insert(symbol.name());
    }
    // Needs a second pass, because an outline may stand after its filled form in the table.
    for (const QString& name : names) {
        if (!name.endsWith(QStringLiteral(".fill")))
            continue;
        // 5 is the length of ".fill", so "star.fill" becomes "star". A filled symbol without an
        // outline of that name is passed over.
        const QString outline = name.chopped(5);
        if (names.contains(outline))
            EXPECT_NE(Symbol::find(outline)->filePath(), Symbol::find(name)->filePath())
                << name.toStdString();
    }
    EXPECT_FALSE(Symbol::find(u"no.such.symbol"));
    EXPECT_FALSE(Symbol::find(u""));
}

TEST(Symbol, RendersTintedAtTheScreensPixelRatio) {
    const Symbol star = "star.fill";
    const QColor tint(0x5A, 0x8C, 0x0C);
    const QImage image = star.image(QSizeF(14, 14), 2.0, tint);
    ASSERT_EQ(image.size(), QSize(28, 28));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Antialiased edges are partly transparent, and their colour may be rounded if the
            // image stores it premultiplied, so just the fully opaque pixels have to match the
            // tint exactly.
            if (pixel.alpha() == 255) {
                ++inked;
                EXPECT_EQ(pixel.rgb(), tint.rgb());
            }
        }
    // A blank image would pass the loop without one comparison; of the 784 pixels more than 100
    // must be solid.
    EXPECT_GT(inked, 100);
    // Sizes from outside are clamped, never a huge or a broken image.
    EXPECT_TRUE(star.image(QSizeF(-4, 14), 1, tint).isNull());
    EXPECT_LE(star.image(QSizeF(1e9, 1e9), 1, tint).width(), 1024);
}

// Every symbol name written in the program's sources is one the table knows.
TEST(Symbol, NamesUsedInTheSourcesAreKnown) {
    // A literal given to a symbol: Symbol x = "...", SymbolIcon{"...", Symbol::find(u"..."), .symbol("...").
    const QRegularExpression quoted(QStringLiteral(
        R"re((?:\b(?:\w*Symbol\w*|symbol|systemImage)\b\s*(?:\w+\s*)?[{(=]\s*|\.symbol\(\s*)u?"([a-z][a-z0-9]*(?:\.[a-z0-9]+)*)")re"));
    QDirIterator files(QStringLiteral(TAVLIN_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // The table defines the names, so matches in it would prove nothing.
        if (path.endsWith(QStringLiteral("SymbolTable.h")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Splitting gives the line number for the message, and it means a name is found just when
        // it stands on the same line as the word that introduces it.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            for (const auto& match : quoted.globalMatch(lines[i])) {
                ++checked;
                EXPECT_TRUE(Symbol::find(match.captured(1)))
                    << path.toStdString() << ":" << i + 1 << " " << match.captured(1).toStdString();
            }
        }
    }
    // Keeps the test from passing with nothing checked, as it would if the pattern or the source
    // directory stopped matching.
    EXPECT_GT(checked, 5);
}
