// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One launch in the ranked list: its rank, picture, name, tagline and a line of votes, comments and first
// topic. A click opens the launch; its menu visits the website or the launch page, or copies the link.
//
//   NewLaunchesRow{desktop, post, 1, [=] { open(post); }}

#include "launches/LaunchPost.h"
#include "ui/shared/DesktopServices.h"

#include <functional>

class QWidget;

namespace tavlin {

struct NewLaunchesRow {
    DesktopServices desktop;
    LaunchPost post;
    int rank = 1;
    std::function<void()> onOpen;

    QWidget* build() const;
};

} // namespace tavlin
