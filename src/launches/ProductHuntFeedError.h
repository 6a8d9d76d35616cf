// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Why a launch list could not be had, from the backend or from the launch site's public feed.

#include <QString>
#include <exception>

namespace tavlin {

class ProductHuntFeedError : public std::exception {
public:
    enum class Kind { network, server, decoding };

    explicit ProductHuntFeedError(Kind kind)
        : kind_(kind) {}
    Kind kind() const { return kind_; }
    // In the interface language.
    QString description() const;
    // The case's name: "network", "server" or "decoding".
    const char* what() const noexcept override;

private:
    Kind kind_;
};

} // namespace tavlin
