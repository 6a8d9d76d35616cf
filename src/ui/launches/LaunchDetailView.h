// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The page of one launch: its picture, name, tagline, launch date, topics and counts, its screenshots,
// its description and its links, with a button to the product's site and a short confirmation after
// copying its link. It only reads the launch it was given and loads nothing but pictures.

#include "launches/LaunchPost.h"
#include "ui/kit/Page.h"
#include "ui/shared/DesktopServices.h"

namespace tavlin {

class LaunchDetailView : public kit::Page {
    Q_OBJECT
public:
    LaunchDetailView(LaunchPost post, DesktopServices desktop, QWidget* parent = nullptr);

    const LaunchPost& post() const { return post_; }
    void copyLink();

Q_SIGNALS:
    void backRequested();

private:
    QWidget* topBar();
    QWidget* body();

    LaunchPost post_;
    DesktopServices desktop_;
};

} // namespace tavlin
