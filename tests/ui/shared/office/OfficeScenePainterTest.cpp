// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeScenePainter.h"

#include "language/AppLanguage.h"
#include "language/LanguageBundle.h"

#include <QImage>
#include <QPainter>

namespace tavlin {
namespace {

// The columns the scene's hint takes: with no agent in the room, every pixel drawn is the hint's.
std::pair<int, int> hintColumns(QSize size) {
    // The canvas starts fully transparent, so any pixel with some alpha was drawn by the painter.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        OfficeScenePainter(painter, QSizeF(size)).drawOccupants({}, {}, OfficeShiftMode::morning, 0);
    }
    // These starting values survive only if nothing is drawn. A blank image 400 wide gives 400 and
    // -1, so the first lies after the last and the caller can tell that the hint is missing.
    int first = size.width();
    int last = -1;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(OfficeScenePainter, TheHintStaysInsideTheRoomInEveryLanguage) {
    for (const QSize size : {QSize(400, 245), QSize(610, 372), QSize(1400, 460)})
        for (const auto& option : AppLanguage::options()) {
            LanguageBundle::shared().setActiveCode(option.code);
            const auto [first, last] = hintColumns(size);
            EXPECT_LE(first, last) << qPrintable(option.code) << ": no hint drawn";
            // A hint that touches an outer column counts as cut, so at a width of 400 it must stay
            // within columns 1 to 398.
            EXPECT_GT(first, 0) << qPrintable(option.code) << " at " << size.width() << ": cut on the left";
            EXPECT_LT(last, size.width() - 1)
                << qPrintable(option.code) << " at " << size.width() << ": cut on the right";
        }
    // The language bundle is shared by the whole process, so English is put back for the tests
    // that follow.
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

} // namespace
} // namespace tavlin
