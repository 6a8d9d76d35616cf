// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Why a text could not be translated. The screens tell no kinds apart (they offer Retry); the kind is for
// the log and the tests.

#include <QString>
#include <exception>
#include <string>

namespace tavlin {

class TranslationError : public std::exception {
public:
    enum class Kind {
        noTranslator, // neither a local language pair nor an LLM on this computer serves the pair
        engineFailed, // the translator ran and failed (a crash, a time-out, an HTTP error)
        emptyAnswer,  // it answered with nothing, or with the source text itself
    };

    explicit TranslationError(Kind kind, QString detail = {});
    Kind kind() const { return kind_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    Kind kind_;
    std::string message_;
};

} // namespace tavlin
