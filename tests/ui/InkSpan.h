// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where a colour was painted: the horizontal extent of the pixels of a picture near that colour, for tests
// that check where a painted row put its parts.

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>
#include <optional>
#include <utility>

namespace tavlin::test {

// The first and last column within `area` of `image` holding a pixel whose channels differ from `ink` by
// at most `tolerance` together, or nothing.
inline std::optional<std::pair<int, int>> inkSpan(const QImage& image, const QRect& area, const QColor& ink,
                                                  int tolerance) {
    std::optional<std::pair<int, int>> span;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                    std::abs(pixel.blue() - ink.blue()) >
                tolerance)
                continue;
            span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
        }
    return span;
}

} // namespace tavlin::test
