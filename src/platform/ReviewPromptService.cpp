// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/ReviewPromptService.h"

#include "core/Clock.h"
#include "platform/Defaults.h"
#include "platform/LinkOpener.h"
#include "platform/TavlinOnlineLinks.h"

namespace tavlin {

namespace {
// An automatic request is dropped while the stored date is younger than this interval; otherwise
// present stores the current time and, for one source, opens the store page.
constexpr qint64 promptIntervalSeconds = 2'592'000; // 30 days
}

ReviewPromptService::ReviewPromptService(Defaults& defaults, const LinkOpener& opener, Clock& clock)
    : defaults_(defaults)
    , opener_(opener)
    , clock_(clock) {}

void ReviewPromptService::requestIfEligibleAfter(std::chrono::milliseconds delay, QString source) {
    later_.spawn([this, delay, source = std::move(source)](std::stop_token token) -> Task<void> {
        co_await sleepFor(delay, token);
        // Eligibility is judged after the sleep, so a prompt made during the delay counts.
        requestIfEligible(source);
    });
}

void ReviewPromptService::requestIfEligible(const QString& source) {
    const auto last = defaults_.date(QString::fromLatin1(lastPromptKey));
    // With no stored date the request passes. After 29 days, 2,505,600 seconds, it is dropped;
    // after exactly 30 it passes.
    if (last && last->secsTo(clock_.now()) < promptIntervalSeconds)
        return;
    present(source);
}

void ReviewPromptService::present(const QString& source) {
    defaults_.setDate(QString::fromLatin1(lastPromptKey), clock_.now());
    if (const QUrl page = TavlinOnlineLinks::appStore();
        source == QLatin1String("settings") && !page.isEmpty())
        opener_.openWebAddress(page);
}

} // namespace tavlin
