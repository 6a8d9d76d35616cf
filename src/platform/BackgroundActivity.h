// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Work repeated in the background: the handler runs about every `interval`, give or take `tolerance`,
// and the next wait begins only after the handler has finished. Sleeps come from the shared clock, so a
// test drives the activity by advancing a manual clock. Destroying the activity stops it.

#include "core/Random.h"
#include "core/TaskScope.h"

#include <chrono>
#include <functional>

namespace tavlin {

class BackgroundActivity {
public:
    using Handler = std::function<Task<void>(std::stop_token)>;

    BackgroundActivity(std::chrono::milliseconds interval, std::chrono::milliseconds tolerance,
                       Handler handler, Random& random = Random::shared());

    void start();
    void stop();
    bool isRunning() const { return running_; }

private:
    struct Schedule {
        std::chrono::milliseconds interval;
        std::chrono::milliseconds tolerance;
        Random* random;
        std::chrono::milliseconds nextDelay() const;
    };
    // Takes copies of everything, so that it never reaches into an activity that has gone.
    static Task<void> loop(Schedule schedule, Handler handler, std::stop_token token);

    Schedule schedule_;
    Handler handler_;
    bool running_ = false;
    TaskScope scope_; // last, so that it stops the loop before the members it uses go away
};

} // namespace tavlin
