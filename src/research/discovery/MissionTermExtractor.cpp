// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionTermExtractor.h"

#include "core/Text.h"
#include "nlp/LocalNLPEngine.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "store/StoreRegion.h"

#include <set>

namespace tavlin {
namespace {

// Turns a request into search terms with the language engine. Phrases, or tokens when there are
// none, become primary terms; neighbours of the first words and the generic terms of the first
// genre become broad terms. One set of lower-cased texts runs through these steps and blocks
// repeats, so their order decides which list a word lands in. Genres are mapped from primary terms
// and neighbours together and therefore come after both.
constexpr std::size_t mostPrimaryTerms = 8;
constexpr std::size_t mostTerms = 12;

// The token texts without case-insensitive repeats, each as first written.
std::vector<QString> coreWords(const std::vector<NLPToken>& tokens) {
    std::set<QString> seen;
    std::vector<QString> words;
    for (const NLPToken& token : tokens)
        if (seen.insert(token.text.toLower()).second)
            words.push_back(token.text);
    return words;
}

} // namespace

MissionTermExtractor::MissionTermExtractor(const LocalNLPProviding& engine)
    : engine_(&engine) {}

MissionTerms MissionTermExtractor::extract(const QString& rawRequest, const QString& homeRegionCode) const {
    const QString request = rawRequest.trimmed();
    MissionTerms terms;
    terms.suggestedRegions = {StoreRegion::orSystemDefault(homeRegionCode.trimmed()).code()};
    terms.intent = detectMissionIntent(request);
    // Region and intent are set before this return, so an empty request still carries them.
    if (request.isEmpty())
        return terms;

    const std::optional<QString> language = engine_->detectLanguage(request);
    const std::vector<NLPToken> tokens = engine_->extractTokens(request, {});
    const QStringList phrases = engine_->extractPhrases(request, {});

    std::set<QString> seen;
    const auto takePrimary = [&](const QString& text) {
        // The size is tested first, so a phrase refused for lack of room is not marked as seen and
        // can still come in as a broad term.
        if (terms.primaryTerms.size() < mostPrimaryTerms && seen.insert(text.toLower()).second)
            terms.primaryTerms.push_back(text);
    };
    for (const QString& phrase : phrases)
        takePrimary(phrase);
    if (terms.primaryTerms.empty())
        for (const NLPToken& token : tokens)
            takePrimary(token.text);

    std::vector<QString> neighbours;
    if (language) {
        std::vector<QString> words = coreWords(tokens);
        // Neighbours are sought for the first four distinct words only, which limits them to 4 x 3
        // = 12.
        words.resize(std::min<std::size_t>(words.size(), 4));
        for (const QString& word : words) {
            int accepted = 0;
            for (const QString& neighbour : engine_->nearestNeighbors(word, *language, 10)) {
                if (accepted == 3)
                    break;
                const QString trimmed = neighbour.trimmed();
                const QString lowered = neighbour.toLower();
                if (seen.contains(lowered) || graphemeCount(trimmed) > 30 ||
                    !LocalNLPEngine::isMeaningful(trimmed))
                    continue;
                const std::optional<double> similarity =
                    engine_->semanticSimilarity(word, neighbour, *language);
                // A missing similarity rejects the neighbour just as a low one does; exactly 0.35
                // passes.
                if (!similarity || *similarity < 0.35)
                    continue;
                // Only accepted neighbours are marked, so a rejected one may still enter as a
                // generic term below.
                seen.insert(lowered);
                neighbours.push_back(lowered);
                ++accepted;
            }
        }
    }

    std::vector<QString> mappingTerms = terms.primaryTerms;
    mappingTerms.insert(mappingTerms.end(), neighbours.begin(), neighbours.end());
    const std::vector<AppGenre> genres = MissionGenreVocabulary::mappedGenres(mappingTerms);
    for (const AppGenre& genre : genres)
        terms.genreIDs.push_back(genre.id);
    if (!genres.empty())
        for (const QString& generic : MissionGenreVocabulary::genericTermsByGenreID(genres.front().id))
            if (seen.insert(generic.toLower()).second)
                terms.broadTerms.push_back(generic);
    // Neighbours go behind the generic terms, so the cut on the next line takes them first.
    terms.broadTerms.insert(terms.broadTerms.end(), neighbours.begin(), neighbours.end());
    // There are at most 8 primary terms, so the subtraction cannot wrap: 8 leave room for 4 broad
    // terms, 3 leave room for 9. The genres were mapped before this cut and may rest on a
    // neighbour that it removes.
    terms.broadTerms.resize(std::min(terms.broadTerms.size(), mostTerms - terms.primaryTerms.size()));
    return terms;
}

} // namespace tavlin
