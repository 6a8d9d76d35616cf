// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The planner's look at the live store before it writes its plan: the tool calls an LLM answer asks for,
// and the two tools that run them, a top chart of one category and a keyword search, rendered as plain
// text lines for the model. Every problem becomes a "TOOL ERROR" line; nothing is thrown.

#include "core/Task.h"
#include "store/StoreRegion.h"

#include <QString>
#include <map>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartService;
class TavlinOnlineAPIService;
struct RankingApp;

struct MissionToolCall {
    QString name;
    std::map<QString, QString> arguments; // every value as text

    // The first two usable entries of the answer's "toolCalls" list; none when it has no such list.
    static std::vector<MissionToolCall> decode(const QString& answer);
};

class MissionMarketProbeTool {
public:
    static constexpr qsizetype resultLimit = 2600;

    MissionMarketProbeTool(ChartService& charts, TavlinOnlineAPIService& store);

    // The texts of the first two calls, an empty line between them, cut to `resultLimit` characters.
    Task<QString> execute(std::vector<MissionToolCall> calls, QString regionCode,
                          std::stop_token token = {}) const;

    // Exposed for tests: the parts of a call that involve no request.
    static std::optional<StoreRegion> resolveRegion(const std::optional<QString>& argument,
                                                    const QString& fallback);
    static int clamp(const std::optional<QString>& argument, int fallback, int low, int high);
    static QStringList format(const std::vector<RankingApp>& apps, int limit);

private:
    Task<QString> runChart(MissionToolCall call, QString defaultRegion, std::stop_token token) const;
    Task<QString> runSearch(MissionToolCall call, QString defaultRegion, std::stop_token token) const;

    ChartService* charts_;
    TavlinOnlineAPIService* store_;
};

} // namespace tavlin
