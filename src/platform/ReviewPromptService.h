// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Asking for a rating. There is no rating service on this desktop, so an automatic request (after an app
// search, after a region change) only remembers when it was made, at most once every 30 days; the request
// from Settings opens the program's store page.

#include "core/TaskScope.h"

#include <QString>
#include <chrono>

namespace tavlin {

class Clock;
class Defaults;
class LinkOpener;

class ReviewPromptService {
public:
    ReviewPromptService(Defaults& defaults, const LinkOpener& opener, Clock& clock);

    // `source` names the trigger: "app_search", "region_change".
    void requestIfEligible(const QString& source);
    // The same after `delay`, whatever becomes of the page that asked; only quitting stops it.
    void requestIfEligibleAfter(std::chrono::milliseconds delay, QString source);
    // Asks now, whatever the stored date; "settings" opens the store page.
    void present(const QString& source);

    static constexpr const char* lastPromptKey = "review.lastPromptDate";

private:
    Defaults& defaults_;
    const LinkOpener& opener_;
    Clock& clock_;
    TaskScope later_;
};

} // namespace tavlin
