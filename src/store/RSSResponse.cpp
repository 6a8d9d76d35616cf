// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RSSResponse.h"

#include "core/JsonCodec.h"

namespace tavlin {

namespace {

using json::member;

// Reads the top-chart feed into `RSSResponse`, strictly at the leaves and forgivingly at the
// entry. Control runs from `RSSResponse::fromJson` to the feed, through `readableEntry` to each
// listed entry, and from there to the small label, category, image, identifier and link types.
// Those small readers may fail on a missing or wrongly typed part; `forgiving` stops the failure
// at the entry's field, which becomes empty. A new entry field therefore has to be read through
// `forgiving` too, or one bad value would fail the whole feed.
template <class T>
std::optional<T> forgiving(const boost::json::object& object, std::string_view key) {
    return json::memberOr<std::optional<T>>(object, key, std::nullopt);
}

// The type is tested first because `RSSEntry::fromJson` fails on anything but an object, and that
// failure would take the other entries with it.
std::optional<RSSEntry> readableEntry(const boost::json::value& value) {
    if (!value.is_object())
        return std::nullopt;
    return RSSEntry::fromJson(value);
}

} // namespace

RSSEntry::Label::Attributes RSSEntry::Label::Attributes::fromJson(const boost::json::value& json) {
    return {member<std::optional<QString>>(json, "im:id"), member<std::optional<QString>>(json, "href")};
}

// The text is required and the attributes are optional, but a label is read as a whole: attributes
// of the wrong type cost the entry its text as well.
RSSEntry::Label RSSEntry::Label::fromJson(const boost::json::value& json) {
    return {member<QString>(json, "label"), member<std::optional<Attributes>>(json, "attributes")};
}

RSSEntry::Category::Attributes RSSEntry::Category::Attributes::fromJson(const boost::json::value& json) {
    return {member<QString>(json, "label"), member<std::optional<QString>>(json, "term"),
            member<std::optional<QString>>(json, "im:id")};
}

// The attributes carry everything a category has, so they are required here, unlike in the label
// and the identifier.
RSSEntry::Category RSSEntry::Category::fromJson(const boost::json::value& json) {
    return {member<Attributes>(json, "attributes")};
}

RSSEntry::ImageItem RSSEntry::ImageItem::fromJson(const boost::json::value& json) {
    return {member<QString>(json, "label")};
}

RSSEntry::Identifier::Attributes RSSEntry::Identifier::Attributes::fromJson(const boost::json::value& json) {
    return {member<QString>(json, "im:id")};
}

// Both parts are optional, so an identifier can hold the address without an app id; users have to
// check `attributes` before taking the id.
RSSEntry::Identifier RSSEntry::Identifier::fromJson(const boost::json::value& json) {
    return {member<std::optional<QString>>(json, "label"),
            member<std::optional<Attributes>>(json, "attributes")};
}

RSSEntry::Link::Attributes RSSEntry::Link::Attributes::fromJson(const boost::json::value& json) {
    return {member<QString>(json, "href")};
}

RSSEntry::Link RSSEntry::Link::fromJson(const boost::json::value& json) {
    return {member<std::optional<Attributes>>(json, "attributes")};
}

RSSEntry::LinkList RSSEntry::LinkList::fromJson(const boost::json::value& json) {
    // The list is tried first and must read completely: one unreadable link makes this attempt
    // fail. An object falls through to the single read, and a plain text or number ends as no
    // links.
    if (auto list = json::tryFromValue<std::vector<Link>>(json))
        return {std::move(list).value()};
    if (auto single = json::tryFromValue<Link>(json))
        return {{std::move(single).value()}};
    return {};
}

RSSEntry RSSEntry::fromJson(const boost::json::value& json) {
    // The one step that may fail the entry; what follows absorbs its own failures.
    const boost::json::object& object = json::detail::readObject(json);
    RSSEntry entry;
    entry.name = forgiving<Label>(object, "im:name");
    entry.artist = forgiving<Label>(object, "im:artist");
    entry.summary = forgiving<Label>(object, "summary");
    entry.category = forgiving<Category>(object, "category");
    // The images are read as one list, so a single broken image leaves the entry without any.
    entry.images = forgiving<std::vector<ImageItem>>(object, "im:image");
    entry.identifier = forgiving<Identifier>(object, "id");
    entry.releaseDate = forgiving<Label>(object, "im:releaseDate");
    // No `forgiving` is needed, as `LinkList::fromJson` turns every failure into an empty list.
    if (const auto* link = object.if_contains("link"))
        entry.links = LinkList::fromJson(*link).items;
    return entry;
}

RSSFeed RSSFeed::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    RSSFeed feed;
    const boost::json::value* entries = object.if_contains("entry");
    // A feed without "entry" is an empty chart, not an error.
    if (!entries)
        return feed;
    // "entry" may be a list or a single bare object; the latter gives the same result as a list of
    // one. Any other type leaves the feed empty.
    if (const auto* list = entries->if_array()) {
        feed.entry.reserve(list->size());
        // Unreadable elements are pushed as empty slots, so the index still tells the chart
        // position: an object, a number and an object give three slots, with the second app still
        // at index 2.
        for (const boost::json::value& value : *list)
            feed.entry.push_back(readableEntry(value));
    } else if (entries->is_object()) {
        feed.entry.emplace_back(RSSEntry::fromJson(*entries));
    }
    return feed;
}

RSSResponse RSSResponse::fromJson(const boost::json::value& json) {
    return {member<RSSFeed>(json, "feed")};
}

} // namespace tavlin

// Only ever read.
template tavlin::Expected<tavlin::RSSResponse, tavlin::json::Error>
    tavlin::json::decode<tavlin::RSSResponse>(QByteArrayView);
