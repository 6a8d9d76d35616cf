// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A translator for the model tests: answers "<target>:<text>" at once, fails the texts it is told to, and
// holds the texts it is told to hold until the test releases them (or the caller stops).

#include "core/Completion.h"
#include "translation/TranslationError.h"
#include "translation/TranslationService.h"

#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

namespace tavlin::test {

struct FakeEngine {
    struct Held {
        QString text;
        Completion<void>::Resolver resolver;
    };
    struct State {
        QStringList calls;
        QSet<QString> failing;
        QSet<QString> holding;
        std::vector<Held> held;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    TranslationService::Engine engine() const {
        return [state = state](QString text, QString target, std::stop_token token) -> Task<QString> {
            state->calls.append(text);
            if (state->holding.contains(text)) {
                Completion<void> gate(token);
                state->held.push_back({text, gate.resolver()});
                co_await gate;
            }
            if (state->failing.contains(text))
                throw TranslationError(TranslationError::Kind::engineFailed);
            co_return target + QLatin1Char(':') + text;
        };
    }
    void releaseAll() const {
        for (const Held& held : std::exchange(state->held, {}))
            held.resolver.resolve();
    }
};

} // namespace tavlin::test
