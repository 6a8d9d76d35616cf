// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What an anchored app really is, and which store searches recall its true peers: the model reads the
// app's store description and answers with a short positioning phrase and up to six search terms; without
// a usable model, or with an answer that can't be used, a keyword rule answers instead. Also home of the
// one rule that finds a term in an app's text (see MissionTermMatcher).

#include "core/Task.h"
#include "llm/LLMAccount.h"
#include "store/RankingApp.h"

#include <QString>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class HttpClient;
class LookupMetadataStore;
class TavlinOnlineAPIService;

struct MissionProductProfile {
    QString productType; // "AI coding agent"; the store category or empty without a model
    std::vector<QString>
        competitorQueryTerms; // 0 to 6, distinct without regard to case, 2 characters or more

    friend bool operator==(const MissionProductProfile&, const MissionProductProfile&) = default;
};

// Where the description and the model come from.
struct MissionProductTypeSources {
    TavlinOnlineAPIService* api;
    LookupMetadataStore* lookupMetadata;
    std::function<Task<LLMConfiguration>()> configuration; // the next account's configuration
    HttpClient* http;
};

namespace MissionProductTypeTool {

// Never fails: every failure of the model or the store leads to the keyword rule. Throws only Cancelled.
Task<MissionProductProfile> infer(RankingApp anchor, QString regionCode, MissionProductTypeSources sources,
                                  std::stop_token token);

// The terms that occur in a text in search form, in the terms' order and spelled as given.
std::vector<QString> matchedTerms(const QString& searchText, const std::vector<QString>& terms);

// The runs of letters and digits of at least 4 characters that are not generic English words ("app",
// "best", "free" and the like), in order, repeats kept. Callers pass lower-case text.
std::vector<QString> distinctiveWords(const QString& term);

// The system and user messages of the request.
QString systemPrompt();
QString userPrompt(const RankingApp& anchor, const QString& description);

// The profile in a model's answer: the text from its first "{" to its last "}" as a JSON object with
// "productType" and "competitorQueryTerms"; none when that fails or leaves no type or no term.
std::optional<MissionProductProfile> decodeProfile(const QString& answer);
// The keyword rule: an AI assistant when the name or description says so, else the app's category with
// the genre's generic terms.
MissionProductProfile fallbackProfile(const RankingApp& anchor, const QString& description);

} // namespace MissionProductTypeTool

} // namespace tavlin
