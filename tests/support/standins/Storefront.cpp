// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/Storefront.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace tavlin::standins {

namespace {

// The storefronts the real store serves, by their two-letter codes.
constexpr char storefrontCodes[] = "ae af ag ai al am ao ar at au az ba bb be bf bg bh bj bm bn bo br bs bt "
                                   "bw by bz ca cd cg ch ci cl cm cn "
                                   "co cr cv cy cz de dk dm do dz ec ee eg es fi fj fm fr ga gb gd ge gh gm "
                                   "gr gt gw gy hk hn hr hu id ie il "
                                   "in iq is it jm jo jp ke kg kh kn kr kw ky kz la lb lc lk lr lt lu lv ly "
                                   "ma md me mg mk ml mm mn mo mr ms "
                                   "mt mu mv mw mx my mz na ne ng ni nl no np nr nz om pa pe pg ph pk pl pt "
                                   "pw py qa ro rs ru rw sa sb sc se "
                                   "sg si sk sl sn sr st sv sz tc td th tj tm tn to tr tt tw tz ua ug us uy "
                                   "uz vc ve vg vn vu xk ye za zm zw";

struct LanguageRow {
    ReviewLanguage language;
    const char* codes;
};

// A storefront in no row, such as us or gb, keeps the English default. Each code should stand in
// one row only, as a later row would override an earlier one.
constexpr std::array<LanguageRow, 6> languageRows{{
    {ReviewLanguage::chinese, "cn tw hk mo sg"},
    {ReviewLanguage::japanese, "jp"},
    {ReviewLanguage::german, "de at ch"},
    {ReviewLanguage::french, "fr be lu ma sn ci"},
    {ReviewLanguage::spanish, "es mx ar co cl pe ve ec gt uy"},
    {ReviewLanguage::portuguese, "br pt ao mz"},
}};

// How dollar prices become local ones for the storefronts in codes, which are lower case and
// separated by single spaces. With wholeUnits the amount is a multiple of ten without decimals; a
// symbol that goes after the amount brings its own space.
struct CurrencyRow {
    const char* codes;
    const char* currency;
    const char* symbol;
    double perDollar;
    bool wholeUnits;
    bool symbolAfter;
};

// Storefronts without a row, such as br or hk, are priced in US dollars.
constexpr std::array<CurrencyRow, 8> currencyRows{{
    {"cn", "CNY", "¥", 7.0, false, false},
    {"jp", "JPY", "¥", 150.0, true, false},
    {"gb", "GBP", "£", 0.8, false, false},
    {"de at fr it es nl be fi ie pt lu gr sk si ee lv lt mt cy", "EUR", " €", 0.95, false, true},
    {"kr", "KRW", "₩", 1400.0, true, false},
    {"in", "INR", "₹", 85.0, true, false},
    {"ca", "CAD", "CA$", 1.4, false, false},
    {"au", "AUD", "A$", 1.5, false, false},
}};

constexpr char largeStorefronts[] = "us cn jp gb de fr kr ca au br in it es";

// Compares whole entries, so a code can't match across the space between two neighbours. The case
// must already be lower, as the lists are.
bool listed(const char* list, const QString& code) {
    return QString::fromLatin1(list).split(QLatin1Char(' ')).contains(code);
}

QString amountText(double value, bool wholeUnits) {
    return wholeUnits ? QString::number(std::llround(value)) : QString::number(value, 'f', 2);
}

} // namespace

std::optional<Storefront> Storefront::named(const QString& code) {
    const QString lower = code.toLower();
    // The code is lowered first because price() later looks the stored code up in lower-case
    // lists: "US" and "us" give the same storefront, "usa" gives none.
    if (lower.size() != 2 || !listed(storefrontCodes, lower))
        return std::nullopt;
    Storefront storefront;
    storefront.code = lower;
    storefront.large_ = listed(largeStorefronts, lower);
    for (const auto& row : languageRows)
        if (listed(row.codes, lower))
            storefront.language = row.language;
    return storefront;
}

LocalPrice Storefront::price(double usd) const {
    const CurrencyRow* currency = nullptr;
    // The pointer leads into the constant table, so it stays valid after the loop; null means
    // there is no row.
    for (const auto& row : currencyRows)
        if (listed(row.codes, code))
            currency = &row;
    // Comes before the conversion, which would otherwise turn 0 into 0.99. The currency is still
    // the local one: a free app in jp has the value 0, "Free" and JPY.
    if (usd <= 0)
        return {0, QStringLiteral("Free"), QString::fromLatin1(currency ? currency->currency : "USD")};
    // Dollar prices are kept as given, without the .99 step: 5 reads "$5.00".
    if (!currency)
        return {usd, QLatin1Char('$') + amountText(usd, false), QStringLiteral("USD")};
    // Local prices end in .99 like the store's price tiers, or are whole for currencies without cents.
    const double local = currency->wholeUnits ? std::round(usd * currency->perDollar / 10) * 10
                                              : std::floor(usd * currency->perDollar) + 0.99;
    // For 4.99 dollars, jp has 748.5, rounded to the nearest ten as 750, and in has 424.15,
    // rounded to 420. With cents the amount is cut to whole units before 0.99 is added: cn goes
    // from 34.93 to 34.99, de from 4.74 to 4.99.
    const QString amount = amountText(local, currency->wholeUnits);
    const QString symbol = QString::fromUtf8(currency->symbol);
    return {local, currency->symbolAfter ? amount + symbol : symbol + amount,
            QString::fromLatin1(currency->currency)};
}

} // namespace tavlin::standins
