// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where the main window opens: the frame it had when it was last closed, on the screen it was on, kept
// within that screen's available area; where there is none, or its screen is gone, the default size
// centred on the primary screen, shrunk to fit it.

#include <QMargins>
#include <QRect>
#include <QString>
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

namespace tavlin {

// The window's last frame, kept with the user's settings: its normal geometry (without the desktop's
// frame) and whether it was maximised.
struct WindowFrame {
    QString screen;
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
    bool maximized = false;
    bool operator==(const WindowFrame&) const = default;
};
BOOST_DESCRIBE_STRUCT(WindowFrame, (), (screen, x, y, width, height, maximized))

struct ScreenArea {
    QString name;
    QRect available; // the screen less its panels and docks
};

struct WindowPlacement {
    QRect geometry;
    bool maximized = false;
    QSize minimum; // the content's minimum size, shrunk to what the screen has room for
};

// `screens` starts with the primary one; `frame` is what the desktop draws round the window.
WindowPlacement placeWindow(const std::optional<WindowFrame>& saved, const std::vector<ScreenArea>& screens,
                            QSize defaultSize, QSize minimum, QMargins frame);

} // namespace tavlin
