// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The top-chart feed as the store sends it. Every text of an entry sits in a small object whose "label"
// holds the text. The feed is read forgivingly: a broken member of an entry leaves that field empty, and an
// entry that is not an object at all is skipped while the others keep their positions.

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>
#include <vector>

namespace tavlin {

struct RSSEntry {
    struct Label {
        struct Attributes {
            std::optional<QString> id;   // "im:id"
            std::optional<QString> href; // the developer's page, beside "im:artist"
            static Attributes fromJson(const boost::json::value& json);
        };
        QString label;
        std::optional<Attributes> attributes;
        static Label fromJson(const boost::json::value& json);
    };

    struct Category {
        struct Attributes {
            QString label; // the display name, in the storefront's language
            std::optional<QString> term;
            std::optional<QString> genreId; // "im:id"
            static Attributes fromJson(const boost::json::value& json);
        };
        Attributes attributes;
        static Category fromJson(const boost::json::value& json);
    };

    struct ImageItem {
        QString label; // an icon address
        static ImageItem fromJson(const boost::json::value& json);
    };

    struct Identifier {
        struct Attributes {
            QString appId; // "im:id"
            static Attributes fromJson(const boost::json::value& json);
        };
        std::optional<QString> label; // the store page address
        std::optional<Attributes> attributes;
        static Identifier fromJson(const boost::json::value& json);
    };

    struct Link {
        struct Attributes {
            QString href;
            static Attributes fromJson(const boost::json::value& json);
        };
        std::optional<Attributes> attributes;
        static Link fromJson(const boost::json::value& json);
    };

    // Reads "link" as a list, else as one link, else as none; never fails.
    struct LinkList {
        std::vector<Link> items;
        static LinkList fromJson(const boost::json::value& json);
    };

    std::optional<Label> name;   // "im:name"
    std::optional<Label> artist; // "im:artist"
    std::optional<Label> summary;
    std::optional<Category> category;
    std::optional<std::vector<ImageItem>> images; // "im:image"
    std::optional<Identifier> identifier;         // "id"
    std::optional<Label> releaseDate;             // "im:releaseDate"
    std::vector<Link> links;

    // Fails only when the value is not an object.
    static RSSEntry fromJson(const boost::json::value& json);
};

struct RSSFeed {
    // In feed order; an entry that could not be read is empty and holds its place.
    std::vector<std::optional<RSSEntry>> entry;
    static RSSFeed fromJson(const boost::json::value& json);
};

struct RSSResponse {
    RSSFeed feed;
    static RSSResponse fromJson(const boost::json::value& json);
};

} // namespace tavlin
