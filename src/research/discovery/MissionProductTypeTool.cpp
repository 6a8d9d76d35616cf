// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionProductTypeTool.h"

#include "core/JsonCodec.h"
#include "core/Text.h"
#include "llm/LLMClient.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "research/discovery/MissionProductWordLists.h"
#include "research/discovery/MissionTermMatcher.h"
#include "research/discovery/MissionTextMatch.h"
#include "store/AppGenre.h"
#include "store/AppLookup.h"
#include "store/LookupMetadataStore.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <algorithm>
#include <chrono>

namespace tavlin {
namespace {

// Infers what an anchored app is and which searches find its peers. infer gets a store
// description, asks the model and reads the reply with decodeProfile; if the configuration is
// unusable, the call fails or the reply yields no profile, fallbackProfile answers from keywords
// and the store category. Both routes send their terms through uniqueTerms, which sets the bounds
// of the list. The stop token is checked along the way, so that a cancelled run does not pass for
// a failed one. distinctiveWords stands apart from this path and serves the term matcher.
struct ProductTypePayload {
    QString productType;
    std::vector<QString> competitorQueryTerms;
};
// Boost.Describe knows only the members listed here, so a field added to the struct must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(ProductTypePayload, (), (productType, competitorQueryTerms))

QString fromView(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// Straight double and single quotes and the curly double pair; curly single quotes are not
// stripped.
constexpr std::u16string_view quoteCharacters = u"\"'\u201C\u201D";

// Strips quotes at the two ends only, so the apostrophe in "it's" stays. A text made of nothing
// but quotes becomes empty, because the second loop stops at begin.
QString trimmingQuotes(const QString& text) {
    const auto isQuote = [](QChar c) {
        return quoteCharacters.find(c.unicode()) != std::u16string_view::npos;
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isQuote(text[begin]))
        ++begin;
    while (end > begin && isQuote(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Trims and unquotes each entry, then drops those under two characters and repeats that differ
// only in case; the first spelling wins. The entries "AI agent", "ai agent" and "x" leave just "AI
// agent".
std::vector<QString> uniqueTerms(const std::vector<QString>& list) {
    std::vector<QString> kept;
    std::vector<QString> seen;
    for (const QString& entry : list) {
        const QString term = trimmingQuotes(entry.trimmed());
        if (graphemeCount(term) < 2)
            continue;
        const QString lowered = term.toLower();
        if (std::find(seen.begin(), seen.end(), lowered) != seen.end())
            continue;
        seen.push_back(lowered);
        kept.push_back(term);
        // Counts the kept terms, so dropped entries do not use up one of the six places.
        if (kept.size() == 6)
            break;
    }
    return kept;
}

// An ASCII signal word must begin a word, so that "installment" does not hold "llm" nor "magenta"
// "agent".
bool holdsAISignal(const QString& hay) {
    // The signals are lower case and compared as they are, so the caller must lower-case the text
    // first. Signals with non-ASCII characters are found anywhere in the text, since Chinese does
    // not set blanks between words.
    return std::any_of(MissionProductWordLists::aiSignalWords.begin(),
                       MissionProductWordLists::aiSignalWords.end(), [&](std::u16string_view word) {
                           const QString signal = fromView(word);
                           return MissionTextMatch::isASCII(signal)
                                      ? MissionTextMatch::containsWordStart(hay, signal)
                                      : hay.contains(signal);
                       });
}

// Tries the cached metadata first, then a live lookup, and falls back on the summary the app
// already carries. Without a numeric id neither source can be asked; with an unknown region only
// the cache is. An empty summary counts as not found and leads to the next source.
Task<QString> storeDescription(RankingApp app, QString regionCode, MissionProductTypeSources sources,
                               std::stop_token token) {
    const auto id = app.numericAppId();
    if (!id)
        co_return app.summary;
    const auto cached = co_await sources.lookupMetadata->metadata({*id}, regionCode, token);
    throwIfStopped(token);
    if (!cached.empty() && !cached.front().summary.isEmpty())
        co_return cached.front().summary;
    const auto region = StoreRegion::of(regionCode);
    if (!region)
        co_return app.summary;
    try {
        const AppLookup lookup = co_await sources.api->lookup(*id, *region, std::chrono::seconds(20), token);
        if (!lookup.summary.isEmpty())
            co_return lookup.summary;
    } catch (const StoreError&) {
    }
    // A StoreError is dropped above, so a stop that came during the lookup has to be caught here
    // before the summary is returned.
    throwIfStopped(token);
    co_return app.summary;
}

} // namespace

// The arguments are taken by value because the coroutine may go on after the caller's own objects
// are gone. The pointers inside sources are not owned and must stay valid until the task ends.
Task<MissionProductProfile> MissionProductTypeTool::infer(RankingApp anchor, QString regionCode,
                                                          MissionProductTypeSources sources,
                                                          std::stop_token token) {
    const QString description = co_await storeDescription(anchor, regionCode, sources, token);
    const LLMConfiguration configuration = co_await sources.configuration();
    throwIfStopped(token);
    if (!configuration.isUsable())
        co_return fallbackProfile(anchor, description);
    std::optional<MissionProductProfile> decoded;
    try {
        const LLMClient client(configuration, *sources.http);
        const LLMCompletion reply =
            co_await client.send({{LLMChatMessage::Role::system, systemPrompt()},
                                  {LLMChatMessage::Role::user, userPrompt(anchor, description)}},
                                 500, 0.1, token);
        decoded = decodeProfile(reply.text);
    } catch (const Cancelled&) {
        // A Cancelled without a stop request counts as a failed call: decoded stays empty and the
        // keyword rule answers.
        if (token.stop_requested())
            throw;
    } catch (...) {
        // Any failure of the model means the keyword rule answers.
    }
    // The handler for other exceptions may have swallowed a failure that came with a stop, so the
    // token is checked once more before any profile is returned.
    throwIfStopped(token);
    co_return decoded ? *decoded : fallbackProfile(anchor, description);
}

std::vector<QString> MissionProductTypeTool::matchedTerms(const QString& searchText,
                                                          const std::vector<QString>& terms) {
    // The matcher returns one flag for each term in the given order, even for terms too short to
    // match, so flag i belongs to terms[i].
    const std::vector<bool> found = MissionTermMatcher(terms).matches(searchText);
    std::vector<QString> matched;
    for (std::size_t i = 0; i < terms.size(); ++i)
        if (found[i])
            matched.push_back(terms[i]);
    return matched;
}

std::vector<QString> MissionProductTypeTool::distinctiveWords(const QString& term) {
    std::vector<QString> words;
    QString piece;
    const auto finish = [&] {
        // Both tests are needed: "free pdf scanner" gives only "scanner", since "pdf" is too short
        // and "free" is long enough but on the generic list.
        if (graphemeCount(piece) >= 4 &&
            std::find(MissionProductWordLists::genericEnglishWords.begin(),
                      MissionProductWordLists::genericEnglishWords.end(),
                      std::u16string_view(reinterpret_cast<const char16_t*>(piece.utf16()),
                                          std::size_t(piece.size()))) ==
                MissionProductWordLists::genericEnglishWords.end())
            words.push_back(piece);
        piece.clear();
    };
    // Goes by code points, not UTF-16 units, so a letter stored as a surrogate pair is tested and
    // appended whole.
    for (const char32_t codePoint : term.toUcs4()) {
        if (MissionTextMatch::isWordCharacter(codePoint))
            piece.append(QChar::fromUcs4(codePoint));
        else
            finish();
    }
    // The last run has no separator behind it and is closed here. If the term ended with a
    // separator, the piece is empty and fails the length test.
    finish();
    return words;
}

std::optional<MissionProductProfile> MissionProductTypeTool::decodeProfile(const QString& answer) {
    const auto payload = json::decodeAnswer<ProductTypePayload>(answer);
    if (!payload)
        return std::nullopt;
    MissionProductProfile profile{payload->productType.trimmed(), uniqueTerms(payload->competitorQueryTerms)};
    // Checked after the cleaning, because uniqueTerms may have dropped every term. Half a profile
    // counts as no answer and sends infer to the keyword rule.
    if (profile.productType.isEmpty() || profile.competitorQueryTerms.empty())
        return std::nullopt;
    return profile;
}

MissionProductProfile MissionProductTypeTool::fallbackProfile(const RankingApp& anchor,
                                                              const QString& description) {
    // The added blanks give the name borders: for the name "AI" and the description "Chat" the
    // text is " ai chat", which contains the signal " ai ".
    const QString hay = (u' ' + anchor.name + u' ' + description).toLower();
    if (holdsAISignal(hay)) {
        std::vector<QString> peers;
        for (const std::u16string_view term : MissionProductWordLists::aiPeerTerms)
            peers.push_back(fromView(term));
        return {fromView(MissionProductWordLists::aiProductType), uniqueTerms(peers)};
    }
    // The English genre name goes first and so is the last to fall to the limit of six. The
    // product type stays the category as the store wrote it.
    if (const auto genre = AppGenre::match(anchor.category)) {
        std::vector<QString> terms{genre->englishName};
        for (const QString& generic : MissionGenreVocabulary::genericTermsByGenreID(genre->id))
            terms.push_back(generic);
        return {anchor.category, uniqueTerms(terms)};
    }
    if (!anchor.category.isEmpty())
        return {anchor.category, uniqueTerms({anchor.category})};
    // Without an AI signal and without a category, both the type and the term list are empty, so
    // callers must cope with zero terms.
    return {anchor.category, {}};
}

} // namespace tavlin
