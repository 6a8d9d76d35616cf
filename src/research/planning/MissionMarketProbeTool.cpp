// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/MissionMarketProbeTool.h"

#include "core/Format.h"
#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <QRegularExpression>
#include <QStringList>
#include <boost/json/serialize.hpp>
#include <charconv>

namespace tavlin {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Decodes the tool calls in an LLM answer, runs them against the store and renders the results as
// text. Arguments are flattened to strings on decoding, so each tool parses its own genre, region,
// feed and limit and can answer a bad genre or region with a readable error before a request is
// made. The calls run one after the other and their texts are joined in call order. This limit
// applies both when decoding and when executing, so a list built elsewhere is held to it too.
constexpr std::size_t callLimit = 2;
// Bounds the chart request only; the keyword search is given no timeout here.
constexpr auto chartTimeout = 20s;

// Models may write a number as 20, 20.0 or "20", and all three become "20" here, so the later
// parsing needs just one form. Booleans become "1" or "0"; null, lists and objects keep their JSON
// text.
QString textOf(const boost::json::value& value) {
    if (value.is_string()) {
        const auto& text = value.get_string();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    if (value.is_int64())
        return QString::number(value.get_int64());
    if (value.is_uint64())
        return QString::number(value.get_uint64());
    if (value.is_bool())
        return value.get_bool() ? u"1"_s : u"0"_s;
    if (value.is_double()) {
        char buffer[64];
        // std::to_chars writes the shortest text that reads back as the same double, whatever the
        // locale. That takes far fewer than 64 characters, so the end pointer is valid without
        // checking the error code.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.get_double()).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    return QString::fromStdString(boost::json::serialize(value));
}

// Keeps an absent argument (nullopt) apart from one that was given as an empty text.
std::optional<QString> argument(const MissionToolCall& call, const QString& key) {
    const auto found = call.arguments.find(key);
    return found == call.arguments.end() ? std::nullopt : std::optional(found->second);
}

std::optional<AppGenre> resolveGenre(const QString& text) {
    const QString trimmed = text.trimmed();
    // The range is checked before narrowing: 4294973298 would otherwise wrap to 6002 and pass for
    // a genre. A number that is no genre ID falls through to the vocabulary.
    if (const auto number = parseInteger(trimmed)) {
        if (*number >= 0 && *number <= std::numeric_limits<int>::max())
            if (auto genre = AppGenre::genre(int(*number)))
                return genre;
    }
    if (const auto id = MissionGenreVocabulary::genreID(trimmed))
        return AppGenre::genre(*id);
    return std::nullopt;
}

// Matches by substring, so "top-paid" works as well as "paid". A missing or unknown feed means the
// free chart rather than an error.
ChartFeed resolveFeed(const std::optional<QString>& text) {
    const QString lower = text.value_or(QString()).toLower();
    if (lower.contains(u"paid"_s))
        return ChartFeed::paid;
    if (lower.contains(u"grossing"_s) || lower.contains(u"revenue"_s))
        return ChartFeed::grossing;
    return ChartFeed::free;
}

} // namespace

std::vector<MissionToolCall> MissionToolCall::decode(const QString& answer) {
    const auto parsed = json::parseAnswer(answer);
    if (!parsed || !parsed->is_object())
        return {};
    const auto* list = parsed->get_object().if_contains("toolCalls");
    if (!list || !list->is_array())
        return {};
    // One entry that is not an object voids the whole list, whereas an object without a usable
    // name is merely skipped below.
    for (const auto& entry : list->get_array())
        if (!entry.is_object())
            return {};
    std::vector<MissionToolCall> calls;
    const auto& entries = list->get_array();
    for (std::size_t index = 0; index < std::min(callLimit, entries.size()); ++index) {
        const auto& object = entries[index].get_object();
        const auto* name = object.if_contains("name");
        if (!name || !name->is_string() || name->get_string().empty())
            continue;
        MissionToolCall call{textOf(*name), {}};
        // Missing or malformed arguments leave the map empty and the call in place, so the tool
        // itself can tell the model what is required.
        if (const auto* arguments = object.if_contains("arguments"); arguments && arguments->is_object())
            for (const auto& [key, value] : arguments->get_object())
                call.arguments[QString::fromUtf8(key.data(), qsizetype(key.size()))] = textOf(value);
        calls.push_back(std::move(call));
    }
    return calls;
}

MissionMarketProbeTool::MissionMarketProbeTool(ChartService& charts, TavlinOnlineAPIService& store)
    : charts_(&charts)
    , store_(&store) {}

Task<QString> MissionMarketProbeTool::execute(std::vector<MissionToolCall> calls, QString regionCode,
                                              std::stop_token token) const {
    QStringList texts;
    for (std::size_t index = 0; index < std::min(callLimit, calls.size()); ++index) {
        const MissionToolCall& call = calls[index];
        if (call.name == u"search_chart"_s)
            texts << co_await runChart(call, regionCode, token);
        else if (call.name == u"search_apps"_s)
            texts << co_await runSearch(call, regionCode, token);
        else
            texts << u"TOOL ERROR "_s + call.name + u": unknown tool."_s;
    }
    // The cut is made on the joined text and takes from its end, so the second result loses lines
    // before the first does.
    co_return graphemePrefix(texts.join(u"\n\n"_s), resultLimit);
}

// The arguments are checked before the request, and a StoreError from the store calls is turned
// into text too, so the model can correct its next call.
Task<QString> MissionMarketProbeTool::runChart(MissionToolCall call, QString defaultRegion,
                                               std::stop_token token) const {
    const QString genreText = argument(call, u"genre"_s).value_or(QString());
    if (genreText.isEmpty())
        co_return u"TOOL ERROR search_chart: genre is required."_s;
    const auto region = resolveRegion(argument(call, u"region"_s), defaultRegion);
    if (!region)
        co_return u"TOOL ERROR search_chart: unknown region."_s;
    const auto genre = resolveGenre(genreText);
    if (!genre)
        co_return u"TOOL ERROR search_chart: unknown category \""_s + genreText +
            u"\". Use the official category list."_s;
    const ChartFeed feed = resolveFeed(argument(call, u"feed"_s));
    const int limit = clamp(argument(call, u"limit"_s), 15, 5, 20);
    try {
        const ChartResult chart = co_await charts_->chart(StoreRegion(*region), feed, *genre,
                                                          NewReleaseFeed::all, false, chartTimeout, token);
        // The heading shows the resolved values, not the model's own words: a genre given as a
        // number appears by its English name, and a region that fell back to the default is
        // visible as such.
        QStringList lines{u"TOOL RESULT search_chart { genre="_s + genre->englishName + u", feed="_s +
                          rawValue(feed) + u", region="_s + region->toUpper() + u" }:"_s};
        // Chart rows carry no rating: the metadata of earlier lookups fills it in where there is some.
        lines << format(co_await store_->lookupMetadata().withRatings(chart.apps, *region, token), limit);
        co_return lines.join(u'\n');
    } catch (const StoreError& error) {
        co_return u"TOOL ERROR search_chart: "_s + error.description();
    }
}

Task<QString> MissionMarketProbeTool::runSearch(MissionToolCall call, QString defaultRegion,
                                                std::stop_token token) const {
    // Trimming comes first, so a term made of spaces counts as missing.
    const QString term = argument(call, u"term"_s).value_or(QString()).trimmed();
    if (term.isEmpty())
        co_return u"TOOL ERROR search_apps: term is required."_s;
    const auto region = resolveRegion(argument(call, u"region"_s), defaultRegion);
    if (!region)
        co_return u"TOOL ERROR search_apps: unknown region."_s;
    std::optional<std::int64_t> genreId;
    const QString genreText = argument(call, u"genre"_s).value_or(QString());
    if (!genreText.isEmpty()) {
        const auto genre = resolveGenre(genreText);
        if (!genre)
            co_return u"TOOL ERROR search_apps: unknown category \""_s + genreText + u"\"."_s;
        // Genre 0 sets no filter, the same as giving no genre at all. An unknown genre is an error
        // instead, so that the search is not silently widened.
        if (genre->id != 0)
            genreId = genre->id;
    }
    const int limit = clamp(argument(call, u"limit"_s), 10, 5, 15);
    try {
        const auto apps = co_await store_->searchApps(term, StoreRegion(*region), genreId, token);
        QStringList lines{u"TOOL RESULT search_apps { term="_s + term + u", region="_s + region->toUpper() +
                          u" }:"_s};
        lines << format(apps, limit);
        co_return lines.join(u'\n');
    } catch (const StoreError& error) {
        co_return u"TOOL ERROR search_apps: "_s + error.description();
    }
}

// A region that is not recognized falls back just like an empty one. The result is nullopt only
// when the fallback is not recognized either.
std::optional<QString> MissionMarketProbeTool::resolveRegion(const std::optional<QString>& argument,
                                                             const QString& fallback) {
    QString candidate = argument.value_or(QString()).trimmed();
    if (candidate.isEmpty())
        candidate = fallback;
    if (const auto region = StoreRegion::of(candidate))
        return region->code();
    if (const auto region = StoreRegion::of(fallback))
        return region->code();
    return std::nullopt;
}

// With fallback 15 and bounds 5 to 20, a missing argument or "many" gives 15, "50" gives 20 and
// "-3" gives 5. `low` must not exceed `high`, as std::clamp requires.
int MissionMarketProbeTool::clamp(const std::optional<QString>& argument, int fallback, int low, int high) {
    if (!argument)
        return fallback;
    // The clamping is done in 64 bits, so the value already lies within the int bounds when it is
    // narrowed.
    if (const auto number = parseInteger(*argument))
        return int(std::clamp<qint64>(*number, low, high));
    // A whole number beyond 64 bits is still a number: past the bound on its side.
    static const QRegularExpression wholeNumber(u"^[+-]?[0-9]+$"_s);
    if (!wholeNumber.match(*argument).hasMatch())
        return fallback;
    // "99999999999999999999" gives `high`, and the same number with a minus sign gives `low`.
    return argument->startsWith(u'-') ? low : high;
}

QStringList MissionMarketProbeTool::format(const std::vector<RankingApp>& apps, int limit) {
    QStringList lines;
    for (std::size_t index = 0; index < apps.size() && lines.size() < limit; ++index) {
        const RankingApp& app = apps[index];
        // An app without a real rank is numbered by its place in the list: at index 3 with rank 0
        // it shows as #4.
        const std::int64_t shownRank = app.rank >= 1 ? app.rank : std::int64_t(index + 1);
        // The namespace has to be spelled out, because a bare `format` here would name this
        // method. A missing rating or count shows as "-", which keeps it apart from a real zero.
        lines << tavlin::format(u"#%lld %@ — %@ | %@ | rating %@ (%@) | appId %@", qint64(shownRank),
                                app.name, app.developer, app.category.isEmpty() ? u"unknown"_s : app.category,
                                app.averageRating ? tavlin::format(u"%.1f", *app.averageRating) : u"-"_s,
                                app.ratingCount ? QString::number(*app.ratingCount) : u"-"_s, app.appId);
    }
    return lines;
}

} // namespace tavlin
