// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a launch offers to open or copy, shared by its list row and its detail page. Addresses come from
// outside, so only web addresses (http or https with a host) are ever offered.

#include "graphics/Symbol.h"
#include "launches/LaunchPost.h"

#include <QUrl>
#include <optional>
#include <vector>

namespace tavlin {

class LinkOpener;

namespace kit {
struct MenuItem;
}

namespace LaunchLinks {

std::optional<QUrl> website(const LaunchPost& post);
std::optional<QUrl> discussion(const LaunchPost& post);

// The product links not already offered as the website or the launch page, in their order.
std::vector<LaunchProductLink> extraLinks(const LaunchPost& post);
// "app_store" gives "App Store"; an empty type gives "Link". Shown as it is, never translated.
QString linkTitle(const QString& type);
// "4.5 (12)", "12" without a rating, none without a count.
std::optional<QString> reviewsText(const LaunchPost& post);

// The one place a launch's own links open: the website, else the launch page.
struct PrimaryLink {
    QString title;
    Symbol symbol;
    QUrl url;
};
std::optional<PrimaryLink> primaryLink(const LaunchPost& post);

// "Visit Website", "Open on Product Hunt" (each when its address is a web address) and "Copy Link".
// `copied` runs after the link was put on the clipboard.
std::vector<kit::MenuItem> menuItems(const LinkOpener& links, const LaunchPost& post,
                                     std::function<void()> copied = {});

void open(const LinkOpener& links, const QUrl& url);
// The launch page's text as it is, even when it is no address.
void copyDiscussionLink(const LaunchPost& post);

} // namespace LaunchLinks

} // namespace tavlin
