// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The brief of a run: the template conclusion, replaced by the language model's brief when the model may
// be asked and answers with a complete one.

#include "radar/DailyRadarLanguageModel.h"
#include "radar/DailyRadarModels.h"

namespace tavlin {

struct DailyRadarBriefOutcome {
    DailyRadarConclusion conclusion;
    bool llmUsed = false;
};

class DailyRadarBriefWriter {
public:
    explicit DailyRadarBriefWriter(const DailyRadarLanguageModel& model)
        : model_(model) {}

    Task<DailyRadarBriefOutcome> write(std::vector<DailyRadarFinding> findings, std::vector<QString> sources,
                                       std::int64_t scannedRegionCount, std::int64_t scannedChartCount,
                                       bool allowLLM, std::stop_token token) const;

    static QString systemPrompt();
    static QString userPrompt(const std::vector<DailyRadarFinding>& findings, std::int64_t scannedRegionCount,
                              std::int64_t scannedChartCount);

    struct Brief {
        QString headline;
        std::vector<QString> bullets;
        std::optional<double> confidence;
    };
    static std::optional<Brief> decode(const QString& reply);

private:
    const DailyRadarLanguageModel& model_;
};

} // namespace tavlin
