// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The launch site's public Atom feed as launches: the new-launches list falls back to it for today when
// the backend has no list. The feed knows no periods, so it gives whatever it holds, in feed order, with
// no votes, comments, pictures, topics or links beyond the discussion page and the product's site.

#include "core/Task.h"
#include "launches/LaunchPost.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class Hosts;
class HttpClient;

class ProductHuntFeedService {
public:
    ProductHuntFeedService(HttpClient& http, const Hosts& hosts);

    // A non-empty list, after a pause of 1 to 4 seconds that keeps bursts off the feed. Throws
    // ProductHuntFeedError, or Cancelled when `token` stops.
    Task<std::vector<LaunchPost>> fetchPosts(std::stop_token token);

private:
    HttpClient& http_;
    const Hosts& hosts_;
};

// The reading of one feed body. A document that is not well formed gives nothing at all.
class FeedParser {
public:
    // `outboundPrefix` is where the site's redirect links begin ("https://<launch site>/r/p/").
    FeedParser(QByteArray data, QString outboundPrefix);
    std::vector<LaunchPost> parse() const;

    struct Entry {
        QString id;
        QString title;
        QString published;
        QString discussionURL;
        QString content;
    };

    std::optional<LaunchPost> makePost(const Entry& entry) const;
    static QString plainText(const QString& html);
    static QString firstParagraph(const QString& html);
    std::optional<QString> outboundURL(const QString& html) const;

private:
    QByteArray data_;
    QString outboundPrefix_;
};

} // namespace tavlin
