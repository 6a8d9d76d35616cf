// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ReviewFeed.h"

#include "core/Dates.h"
#include "core/JsonCodec.h"
#include "core/Numbers.h"

#include <QUuid>

namespace tavlin {

// Turns the store's JSON review feed into AppReview values in two stages. Decoding fills
// ReviewResponse, ReviewFeed and ReviewEntry, which mirror the nested "label" objects and leave
// nearly everything optional; parseReviews() then flattens those entries and settles what a
// missing value becomes. Entries can drop out at either stage: in ReviewFeed::fromJson() when they
// do not decode, and in parseReviews() when they have no usable rating.
ReviewEntry ReviewEntry::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    ReviewEntry entry;
    // The members are read by hand because several keys differ from the field names: "im:rating"
    // and "im:version" contain a colon, which no C++ name can, and "id" goes to identifier.
    entry.author = json::member<std::optional<Author>>(object, "author");
    entry.title = json::member<std::optional<Label>>(object, "title");
    entry.content = json::member<std::optional<Label>>(object, "content");
    entry.rating = json::member<std::optional<Label>>(object, "im:rating");
    entry.version = json::member<std::optional<Label>>(object, "im:version");
    entry.updated = json::member<std::optional<Label>>(object, "updated");
    entry.identifier = json::member<std::optional<Label>>(object, "id");
    return entry;
}

ReviewFeed ReviewFeed::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    ReviewFeed feed;
    const boost::json::value* entries = object.if_contains("entry");
    if (!entries)
        return feed;
    // The list form is tested first. A value that is not a list is tried as one entry, and if that
    // fails too the feed stays empty rather than failing the whole response.
    if (const boost::json::array* list = entries->if_array()) {
        feed.entry.reserve(list->size());
        for (const auto& element : *list)
            if (auto decoded = json::tryFromValue<ReviewEntry>(element))
                feed.entry.push_back(std::move(decoded).value());
    } else if (auto single = json::tryFromValue<ReviewEntry>(*entries)) {
        feed.entry.push_back(std::move(single).value());
    }
    return feed;
}

namespace {

QString labelText(const std::optional<ReviewEntry::Label>& label) {
    return label ? label->label : QString();
}

// A missing date stays missing here, so a review without one is kept.
std::optional<QDateTime> reviewDate(const std::optional<ReviewEntry::Label>& updated) {
    if (!updated)
        return std::nullopt;
    return parseInternetDateTime(updated->label);
}

} // namespace

std::vector<AppReview> parseReviews(const std::vector<ReviewEntry>& entries) {
    std::vector<AppReview> reviews;
    reviews.reserve(entries.size());
    for (const auto& entry : entries) {
        // A missing label and a label that does not parse both end as no rating, and the entry is
        // skipped below. A label of "5" gives 5.
        const std::optional<qint64> rating = entry.rating ? parseInteger(entry.rating->label) : std::nullopt;
        if (!rating)
            continue;
        // The UUID is made anew on each call, so a review that came without an id gets a different
        // one when the same page is parsed again. Missing texts become empty strings.
        reviews.push_back(AppReview{
            .id = entry.identifier ? entry.identifier->label
                                   : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
            .author = entry.author ? labelText(entry.author->name) : QString(),
            .title = labelText(entry.title),
            .content = labelText(entry.content),
            .rating = *rating,
            .version = labelText(entry.version),
            .date = reviewDate(entry.updated),
        });
    }
    return reviews;
}

} // namespace tavlin

// Instantiates the decoder for ReviewResponse in this unit, so that code which sees only the
// template's declaration can link to it.
template tavlin::Expected<tavlin::ReviewResponse, tavlin::json::Error>
    tavlin::json::decode<tavlin::ReviewResponse>(QByteArrayView);
