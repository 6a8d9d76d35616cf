// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/WindowFrame.h"

#include "core/JsonCodec.h"

#include <algorithm>

// Works out the main window's opening geometry from the saved frame, the screens present and the
// size limits. placeWindow() looks for the saved screen by name, takes the room inside it that the
// desktop's frame leaves, then either restores the saved frame within that room or centres the
// default size. Nothing is kept between calls.
TAVLIN_JSON_INSTANTIATE(tavlin::WindowFrame);

namespace tavlin {

namespace {

const ScreenArea* screenOf(const std::optional<WindowFrame>& saved, const std::vector<ScreenArea>& screens) {
    if (!saved)
        return nullptr;
    const auto found = std::ranges::find(screens, saved->screen, &ScreenArea::name);
    return found == screens.end() ? nullptr : &*found;
}

// `wanted` moved by as little as keeps it inside `room`, whose size it does not exceed.
QPoint keptInside(QPoint wanted, QSize size, const QRect& room) {
    // The room must be at least as large as the size, since std::clamp needs its lower bound not
    // above its upper. With room from 0 to 1920 and a width of 1200, a wanted x of 1500 becomes
    // 720.
    return {std::clamp(wanted.x(), room.left(), room.left() + room.width() - size.width()),
            std::clamp(wanted.y(), room.top(), room.top() + room.height() - size.height())};
}

} // namespace

WindowPlacement placeWindow(const std::optional<WindowFrame>& saved, const std::vector<ScreenArea>& screens,
                            QSize defaultSize, QSize minimum, QMargins frame) {
    if (screens.empty())
        return {QRect(QPoint(), defaultSize), false, minimum};
    const ScreenArea* kept = screenOf(saved, screens);
    const QRect room = (kept ? kept->available : screens.front().available).marginsRemoved(frame);
    const QSize least = minimum.boundedTo(room.size());
    if (!kept) {
        const QSize size = defaultSize.boundedTo(room.size()).expandedTo(least);
        const QPoint centred(room.left() + (room.width() - size.width()) / 2,
                             room.top() + (room.height() - size.height()) / 2);
        return {QRect(centred, size), false, least};
    }
    const QSize size = QSize(int(std::clamp<qint64>(saved->width, 0, room.width())),
                             int(std::clamp<qint64>(saved->height, 0, room.height())))
                           .expandedTo(least);
    // Saved positions are 64-bit and may hold anything, so they are brought into int range before
    // the narrowing.
    const QPoint wanted(int(std::clamp<qint64>(saved->x, INT_MIN / 2, INT_MAX / 2)),
                        int(std::clamp<qint64>(saved->y, INT_MIN / 2, INT_MAX / 2)));
    return {QRect(keptInside(wanted, size, room), size), saved->maximized, least};
}

} // namespace tavlin
