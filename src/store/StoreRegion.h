// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A storefront of the App Store, named by its lower-case two-letter code, and the catalogue of the 175
// storefronts the program supports. Only the catalogue makes a region, so a region in hand is always one
// of them: text from outside becomes one through `of`.

#include <QString>
#include <QUrl>
#include <optional>
#include <span>
#include <vector>

namespace tavlin {

struct StorefrontTable;

class StoreRegion {
public:
    // The storefront a code names, in either letter case; nothing where the store has no such storefront.
    static std::optional<StoreRegion> of(const QString& code);
    // The storefront a code names, or the system locale's storefront where the store has none.
    static StoreRegion orSystemDefault(const QString& code);
    // The flag of the storefront a code names, or the code in upper case where the store has none.
    static QString flagOrCode(const QString& code);
    // The code of the storefront a code names, in lower case, or the code as given where the store has
    // none (for a request that is to fail on its own, or text that is only shown).
    static QString codeOrAsGiven(const QString& code);

    const QString& code() const { return code_; }

    // The address that switches the store application to this storefront; none without a storefront id.
    std::optional<QUrl> storefrontSwitchURL(const QString& storeHost) const;
    // Never empty for a non-empty code: the flag emoji, or the upper-case code where there is none.
    QString flag() const;
    std::optional<QString> flagEmoji() const;
    // The storefront's name in the interface language in use, or in the given one.
    QString localizedName() const;
    QString localizedName(const QString& languageCode) const;
    // The region pickers' filter: code, English name, localized name or Simplified Chinese name.
    bool matches(const QString& query) const;
    bool matches(const QString& query, const QString& languageCode) const;

    friend bool operator==(const StoreRegion&, const StoreRegion&) = default;

private:
    friend struct StorefrontTable;
    explicit StoreRegion(QString code)
        : code_(std::move(code)) {}

    QString code_;
};

namespace StoreRegionCatalog {

std::span<const QString> allCodes();
std::optional<int> storefrontID(const QString& code);
std::span<const StoreRegion> all();
// `all` by name in the interface language in use (or the given one), in that language's collation.
std::vector<StoreRegion> sorted();
std::vector<StoreRegion> sorted(const QString& languageCode);
std::span<const QString> popularCodes();
std::span<const StoreRegion> popular();
// The system locale's region in lower case when it is a storefront, otherwise "us".
QString systemDefaultCode();

} // namespace StoreRegionCatalog

namespace StorefrontLanguage {

// The main language of a storefront's customers, as a language code; "en" where none is known.
QString languageCode(const QString& region);
// That language's English name, for prompts.
QString displayName(const QString& region);

} // namespace StorefrontLanguage

} // namespace tavlin
