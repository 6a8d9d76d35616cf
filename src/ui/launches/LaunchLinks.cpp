// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/launches/LaunchLinks.h"

#include "core/NumberText.h"
#include "core/WebAddress.h"
#include "language/Localized.h"
#include "platform/Clipboard.h"
#include "platform/LinkOpener.h"
#include "ui/kit/ContextMenu.h"

#include <QStringList>
#include <cmath>

namespace tavlin::LaunchLinks {

// Turns a launch's address strings into links, titles and menu entries. An address offered for
// opening by the primary link or the menu first passes webAddress, and one it rejects drops that
// entry. Both try the website before the launch page. Copying takes the launch page's text
// unchecked.
std::optional<QUrl> website(const LaunchPost& post) {
    return post.websiteURLString ? webAddress(*post.websiteURLString) : std::nullopt;
}

std::optional<QUrl> discussion(const LaunchPost& post) {
    return webAddress(post.discussionURLString);
}

// Addresses are compared as exact text, so one that differs by a trailing slash stays in, and so
// do repeats among the product links themselves.
std::vector<LaunchProductLink> extraLinks(const LaunchPost& post) {
    std::vector<LaunchProductLink> links;
    for (const LaunchProductLink& link : post.productLinks) {
        if (post.websiteURLString && link.url == *post.websiteURLString)
            continue;
        if (link.url == post.discussionURLString)
            continue;
        links.push_back(link);
    }
    return links;
}

QString linkTitle(const QString& type) {
    const QString trimmed = type.trimmed();
    if (trimmed.isEmpty())
        return localized("Link");
    // Two underscores in a row leave an empty word: "APP__store" splits into "APP", "" and "store"
    // and gives "App  Store" with both spaces kept.
    QStringList words = QString(trimmed).replace(u'_', u' ').split(u' ');
    for (QString& word : words)
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(u' ');
}

std::optional<QString> reviewsText(const LaunchPost& post) {
    if (!post.reviewsCount)
        return std::nullopt;
    QString count = integerText(*post.reviewsCount);
    // A rating that is NaN or infinite counts as missing, so the count stands alone.
    if (!post.reviewsRating || !std::isfinite(*post.reviewsRating))
        return count;
    return decimalText(*post.reviewsRating, 1) + QStringLiteral(" (") + count + u')';
}

std::optional<PrimaryLink> primaryLink(const LaunchPost& post) {
    if (const auto url = website(post))
        return PrimaryLink{localized("Visit Website"), "safari", *url};
    if (const auto url = discussion(post))
        return PrimaryLink{localized("Open on Product Hunt"), "bubble.left.and.bubble.right", *url};
    return std::nullopt;
}

// The entries hold `links` by reference, so the opener must outlive them; the addresses and the
// launch are copied.
std::vector<kit::MenuItem> menuItems(const LinkOpener& links, const LaunchPost& post,
                                     std::function<void()> copied) {
    std::vector<kit::MenuItem> items;
    if (const auto url = website(post))
        items.push_back({localized("Visit Website"), "safari", [&links, url = *url] { open(links, url); }});
    if (const auto url = discussion(post))
        items.push_back({localized("Open on Product Hunt"), "bubble.left.and.bubble.right",
                         [&links, url = *url] { open(links, url); }});
    // Added without a condition, so the menu is never empty.
    items.push_back({localized("Copy Link"), "doc.on.doc", [post, copied = std::move(copied)] {
                         copyDiscussionLink(post);
                         if (copied)
                             copied();
                     }});
    return items;
}

void open(const LinkOpener& links, const QUrl& url) {
    links.openWebAddress(url);
}

void copyDiscussionLink(const LaunchPost& post) {
    Clipboard::copyText(post.discussionURLString);
}

} // namespace tavlin::LaunchLinks
