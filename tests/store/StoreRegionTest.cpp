// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StoreRegion.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {
// Reads UTF-8, since the tests compare flags, accents and Chinese and Japanese names.
QString str(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

TEST(StoreRegion, CatalogueHoldsEveryStorefrontOnce) {
    EXPECT_EQ(StoreRegionCatalog::allCodes().size(), 175u);
    EXPECT_EQ(StoreRegionCatalog::all().size(), 175u);
    EXPECT_EQ(StoreRegionCatalog::popular().size(), 16u);
    EXPECT_EQ(StoreRegionCatalog::popular().front().code(), str("us"));
    // The popular list must stay a subset of the catalogue, or `of` would give nothing for one of
    // its codes.
    for (const QString& code : StoreRegionCatalog::popularCodes())
        EXPECT_TRUE(StoreRegion::of(code)) << code.toStdString();
}

// `of` folds case but does not trim, so "GB" is found and " gb" is refused. "uk" is refused too,
// as the United Kingdom is listed under gb. The helpers differ in what they do with an unknown
// code: `codeOrAsGiven` returns the text untouched, `orSystemDefault` replaces it and `flagOrCode`
// puts it in upper case.
TEST(StoreRegion, OfTakesEitherCaseAndRefusesAnUnknownCode) {
    EXPECT_EQ(StoreRegion::of(str("xk"))->code(), str("xk"));
    EXPECT_EQ(StoreRegion::of(str("GB"))->code(), str("gb"));
    EXPECT_EQ(StoreRegion::codeOrAsGiven(str("GB")), str("gb"));
    EXPECT_EQ(StoreRegion::codeOrAsGiven(str("Atlantis")), str("Atlantis"));
    for (const char* refused : {"", "zz", " gb", "gbr", "uk"})
        EXPECT_FALSE(StoreRegion::of(str(refused))) << refused;
    EXPECT_EQ(StoreRegion::orSystemDefault(str("zz")).code(), StoreRegionCatalog::systemDefaultCode());
    EXPECT_EQ(StoreRegion::orSystemDefault(str("JP")).code(), str("jp"));
    EXPECT_EQ(StoreRegion::flagOrCode(str("De")), str("🇩🇪"));
    EXPECT_EQ(StoreRegion::flagOrCode(str("zz")), str("ZZ"));
}

TEST(StoreRegion, SwitchAddressNeedsAnExactStorefront) {
    const auto gb = StoreRegion::of(str("gb"))->storefrontSwitchURL(str("apps.apple.com"));
    // Stops the test here if there is no address, since the next lines dereference it.
    ASSERT_TRUE(gb);
    EXPECT_EQ(gb->query(), str("dsf=143444&cc=gb"));
    EXPECT_EQ(gb->scheme(), str("itms-apps"));
}

// A flag is a pair of regional indicators, one per letter counted from U+1F1E6 for A. For "us", U
// is 20 places on and S is 18, which gives U+1F1FA U+1F1F8. For tw and xk `flag` gives the capital
// letters instead, and for tw `flagEmoji` is empty.
TEST(StoreRegion, FlagsAreRegionalIndicatorsExceptFallbackCodes) {
    EXPECT_EQ(StoreRegion::of(str("us"))->flag(), str("🇺🇸"));
    EXPECT_EQ(StoreRegion::of(str("tw"))->flag(), str("TW"));
    EXPECT_FALSE(StoreRegion::of(str("tw"))->flagEmoji());
    EXPECT_EQ(StoreRegion::of(str("xk"))->flag(), str("XK"));
}

TEST(StoreRegion, NamesFollowTheInterfaceLanguage) {
    const StoreRegion hk = *StoreRegion::of(str("hk"));
    EXPECT_EQ(hk.localizedName(str("zh-Hant")), str("中國香港"));
    EXPECT_EQ(hk.localizedName(str("zh-Hans")), str("中国香港"));
    EXPECT_EQ(StoreRegion::of(str("de"))->localizedName(str("en")), str("Germany"));
    EXPECT_EQ(StoreRegion::of(str("de"))->localizedName(str("fr")), str("Allemagne"));
    EXPECT_EQ(StoreRegion::of(str("de"))->localizedName(str("ja")), str("ドイツ"));
}

TEST(StoreRegion, FilterMatchesCodeAndNames) {
    const StoreRegion de = *StoreRegion::of(str("de"));
    // A query that is empty or blank matches, so an unfilled filter hides nothing.
    for (const char* query : {"", "  ", "DE", "ger", "德国"})
        EXPECT_TRUE(de.matches(str(query), str("en"))) << query;
    // The Chinese name is found even though the interface is Arabic, so the search is not limited
    // to the names of the current language.
    EXPECT_TRUE(de.matches(str("德国"), str("ar")));
    EXPECT_FALSE(de.matches(str("france"), str("en")));
    // Abbreviations and accents as people type them.
    for (const auto& [code, query] : {std::pair{"lc", "saint"},
                                      {"lc", "Saint Lucia"},
                                      {"lc", "st lucia"},
                                      {"kn", "saint kitts"},
                                      {"ci", "cote d"}})
        EXPECT_TRUE(StoreRegion::of(str(code))->matches(str(query), str("en"))) << query;
    // The words after "saint" still count. Otherwise a search for one saint's island would list
    // the others.
    EXPECT_FALSE(StoreRegion::of(str("lc"))->matches(str("saint kitts"), str("en")));
}

// The language is looked up by storefront and need not resemble its code: vn gives vi and sn gives
// fr. "BY" shows that capitals are accepted. An unknown storefront such as zz falls back to
// English in both the code and the display name.
TEST(StorefrontLanguage, LaterRowsWinAndUnknownStorefrontsReadAsEnglish) {
    const std::pair<const char*, const char*> languages[] = {
        {"BY", "be"}, {"mv", "dv"}, {"bn", "en"}, {"zz", "en"}, {"fr", "fr"},
        {"it", "it"}, {"id", "id"}, {"th", "th"}, {"vn", "vi"}, {"sn", "fr"},
    };
    for (auto [region, language] : languages)
        EXPECT_EQ(StorefrontLanguage::languageCode(str(region)), str(language)) << region;
    EXPECT_EQ(StorefrontLanguage::displayName(str("tw")), str("Traditional Chinese"));
    EXPECT_EQ(StorefrontLanguage::displayName(str("sn")), str("French"));
    EXPECT_EQ(StorefrontLanguage::displayName(str("it")), str("Italian"));
    EXPECT_EQ(StorefrontLanguage::displayName(str("zz")), str("English"));
}

TEST(StoreRegion, SortedFollowsTheLanguagesCollation) {
    const auto english = StoreRegionCatalog::sorted(str("en"));
    ASSERT_EQ(english.size(), 175u);
    EXPECT_EQ(english.front().localizedName(str("en")), str("Afghanistan"));
    // Gives the index of a region in the list, or the list's size if it is missing. The code must
    // be a known one, because the result of `of` is dereferenced unchecked.
    const auto position = [](const std::vector<StoreRegion>& regions, const char* code) {
        return std::find(regions.begin(), regions.end(), *StoreRegion::of(str(code))) - regions.begin();
    };
    EXPECT_LT(position(english, "fr"), position(english, "de")) << "France before Germany";
    // The same two storefronts change places when the names are German, so the order must come
    // from the translated names and not from the codes.
    const auto german = StoreRegionCatalog::sorted(str("de"));
    EXPECT_LT(position(german, "de"), position(german, "fr")) << "Deutschland before Frankreich";
    // Plain code point order would put Ö behind Z and so Österreich behind Pakistan.
    EXPECT_LT(position(german, "at"), position(german, "pk")) << "Österreich sorts with O, not after Z";
}
