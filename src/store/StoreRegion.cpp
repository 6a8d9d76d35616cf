// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StoreRegion.h"

#include "core/InterfaceLocale.h"
#include "core/Text.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace tavlin {

namespace {

// Holds the fixed catalogue of storefronts and what is derived from it: ids, flags, localized
// names, search matching, sorted lists and the main language of each storefront. The constant
// tables are turned into Qt containers once, on first use, and then only read, so the spans handed
// out stay valid. Codes are lower case throughout; StoreRegion::of() is the way in for outside
// text, since it lowers the code and rejects those not in the catalogue. Region names come from
// ICU, with a few Chinese names set by hand.
struct Storefront {
    const char* code;
    int id;
};

// In catalogue order.
constexpr std::array<Storefront, 175> storefronts{{
    {"ae", 143481}, {"af", 143610}, {"ag", 143540}, {"ai", 143538}, {"al", 143575}, {"am", 143524},
    {"ao", 143564}, {"ar", 143505}, {"at", 143445}, {"au", 143460}, {"az", 143568}, {"ba", 143612},
    {"bb", 143541}, {"be", 143446}, {"bf", 143578}, {"bg", 143526}, {"bh", 143559}, {"bj", 143576},
    {"bm", 143542}, {"bn", 143560}, {"bo", 143556}, {"br", 143503}, {"bs", 143539}, {"bt", 143577},
    {"bw", 143525}, {"by", 143565}, {"bz", 143555}, {"ca", 143455}, {"cd", 143613}, {"cg", 143582},
    {"ch", 143459}, {"ci", 143527}, {"cl", 143483}, {"cm", 143574}, {"cn", 143465}, {"co", 143501},
    {"cr", 143495}, {"cv", 143580}, {"cy", 143557}, {"cz", 143489}, {"de", 143443}, {"dk", 143458},
    {"dm", 143545}, {"do", 143508}, {"dz", 143563}, {"ec", 143509}, {"ee", 143518}, {"eg", 143516},
    {"es", 143454}, {"fi", 143447}, {"fj", 143583}, {"fm", 143591}, {"fr", 143442}, {"ga", 143614},
    {"gb", 143444}, {"gd", 143546}, {"ge", 143615}, {"gh", 143573}, {"gm", 143584}, {"gr", 143448},
    {"gt", 143504}, {"gw", 143585}, {"gy", 143553}, {"hk", 143463}, {"hn", 143510}, {"hr", 143494},
    {"hu", 143482}, {"id", 143476}, {"ie", 143449}, {"il", 143491}, {"in", 143467}, {"iq", 143617},
    {"is", 143558}, {"it", 143450}, {"jm", 143511}, {"jo", 143528}, {"jp", 143462}, {"ke", 143529},
    {"kg", 143586}, {"kh", 143579}, {"kn", 143548}, {"kr", 143466}, {"kw", 143493}, {"ky", 143544},
    {"kz", 143517}, {"la", 143587}, {"lb", 143497}, {"lc", 143549}, {"lk", 143486}, {"lr", 143588},
    {"lt", 143520}, {"lu", 143451}, {"lv", 143519}, {"ly", 143567}, {"ma", 143620}, {"md", 143523},
    {"me", 143619}, {"mg", 143531}, {"mk", 143530}, {"ml", 143532}, {"mm", 143570}, {"mn", 143592},
    {"mo", 143515}, {"mr", 143590}, {"ms", 143547}, {"mt", 143521}, {"mu", 143533}, {"mv", 143488},
    {"mw", 143589}, {"mx", 143468}, {"my", 143473}, {"mz", 143593}, {"na", 143594}, {"ne", 143534},
    {"ng", 143561}, {"ni", 143512}, {"nl", 143452}, {"no", 143457}, {"np", 143484}, {"nr", 143606},
    {"nz", 143461}, {"om", 143562}, {"pa", 143485}, {"pe", 143507}, {"pg", 143597}, {"ph", 143474},
    {"pk", 143477}, {"pl", 143478}, {"pt", 143453}, {"pw", 143595}, {"py", 143513}, {"qa", 143498},
    {"ro", 143487}, {"rs", 143500}, {"ru", 143469}, {"rw", 143621}, {"sa", 143479}, {"sb", 143601},
    {"sc", 143599}, {"se", 143456}, {"sg", 143464}, {"si", 143499}, {"sk", 143496}, {"sl", 143600},
    {"sn", 143535}, {"sr", 143554}, {"st", 143598}, {"sv", 143506}, {"sz", 143602}, {"tc", 143552},
    {"td", 143581}, {"th", 143475}, {"tj", 143603}, {"tm", 143604}, {"tn", 143536}, {"to", 143608},
    {"tr", 143480}, {"tt", 143551}, {"tw", 143470}, {"tz", 143572}, {"ua", 143492}, {"ug", 143537},
    {"us", 143441}, {"uy", 143514}, {"uz", 143566}, {"vc", 143550}, {"ve", 143502}, {"vg", 143543},
    {"vn", 143471}, {"vu", 143609}, {"xk", 143624}, {"ye", 143571}, {"za", 143472}, {"zm", 143622},
    {"zw", 143605},
}};

// Listed in the order popular() returns them. Regions are made from these codes without a lookup,
// so each code must also appear in the storefront table above.
constexpr std::array<const char*, 16> popularStorefronts{"us", "cn", "hk", "tw", "jp", "kr", "sg", "gb",
                                                         "ca", "au", "de", "fr", "in", "br", "ae", "my"};

// Names that localizedName() prefers to ICU's for a few storefronts, and only when the language is
// exactly "zh-Hans" or "zh-Hant". They are stored as UTF-8 and must be read with fromUtf8().
struct ChineseAlias {
    const char* code;
    const char* simplified;
    const char* traditional;
};

constexpr std::array<ChineseAlias, 4> chineseAliases{{
    {"cn", "中国", "中國"},
    {"tw", "中国台湾", "中國台灣"},
    {"hk", "中国香港", "中國香港"},
    {"mo", "中国澳门", "中國澳門"},
}};

} // namespace

// The catalogue's table: the one place that makes a region.
struct StorefrontTable {
    std::vector<QString> codes;
    // Serves both as the id lookup and as the test of whether a code belongs to the catalogue.
    QHash<QString, int> ids;
    std::vector<StoreRegion> regions;
    std::vector<QString> popularCodes;
    std::vector<StoreRegion> popular;

    StorefrontTable() {
        // Takes in every slot of the array, so the declared size must equal the number of rows: a
        // shorter list would leave slots with null codes that would become regions too.
        for (const auto& storefront : storefronts) {
            const QString code = QString::fromLatin1(storefront.code);
            codes.push_back(code);
            ids.insert(code, storefront.id);
            regions.push_back(StoreRegion(code));
        }
        for (const char* code : popularStorefronts) {
            popularCodes.push_back(QString::fromLatin1(code));
            popular.push_back(StoreRegion(popularCodes.back()));
        }
    }
};

namespace {

// The local static is built on the first call, and C++ guarantees that this happens once even if
// threads race. Being const, its vectors never reallocate, which the returned spans depend on.
const StorefrontTable& catalogue() {
    static const StorefrontTable built;
    return built;
}

QString toQString(const icu::UnicodeString& text) {
    // ICU's buffer need not end in a null, so the length is passed along. Both sides use 16-bit
    // UTF-16 units, and QString copies them.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The region name that the locale of `languageCode` gives, or nothing when its data lack the region.
std::optional<QString> regionName(const QString& upperCode, const QString& languageCode) {
    QString localeID = languageCode;
    // Interface languages are written like "zh-Hans", while ICU's own locale ids use underscores,
    // as in "zh_Hans".
    localeID.replace(QLatin1Char('-'), QLatin1Char('_'));
    const icu::Locale displayLocale(localeID.toLatin1().constData());
    const icu::Locale region("", upperCode.toLatin1().constData());
    icu::UnicodeString name;
    region.getDisplayCountry(displayLocale, name);
    QString result = toQString(name);
    // ICU answers with the code itself when it knows no name. Treating that as nothing lets the
    // caller move on to another language.
    if (result.isEmpty() || result == upperCode)
        return std::nullopt;
    return result;
}

// The last resort for a name: without English data the upper case code is returned.
QString englishName(const QString& upperCode) {
    return regionName(upperCode, QStringLiteral("en_US")).value_or(upperCode);
}

} // namespace

// Accepts any letter case, so "US" gives the region "us", and gives nothing for a code outside the
// catalogue.
std::optional<StoreRegion> StoreRegion::of(const QString& code) {
    const QString lower = code.toLower();
    if (!catalogue().ids.contains(lower))
        return std::nullopt;
    return StoreRegion(lower);
}

// The fallback is built without a catalogue check because systemDefaultCode() returns only
// catalogue codes. It is worked out on each call, even when the given code is valid, since
// value_or() evaluates its argument first.
StoreRegion StoreRegion::orSystemDefault(const QString& code) {
    return of(code).value_or(StoreRegion(StoreRegionCatalog::systemDefaultCode()));
}

// Normalizes known codes and leaves others untouched: "GB" becomes "gb", while an unknown "XYZ"
// keeps its spelling.
QString StoreRegion::codeOrAsGiven(const QString& code) {
    const auto region = of(code);
    return region ? region->code() : code;
}

QString StoreRegion::flagOrCode(const QString& code) {
    const auto region = of(code);
    return region ? region->flag() : code.toUpper();
}

std::optional<QUrl> StoreRegion::storefrontSwitchURL(const QString& storeHost) const {
    const auto id = StoreRegionCatalog::storefrontID(code_);
    if (!id)
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("itms-apps"));
    url.setHost(storeHost);
    url.setPath(QStringLiteral("/WebObjects/MZStore.woa/wa/resetAndRedirect"));
    // For the region "us" the query reads "dsf=143441&cc=us".
    url.setQuery(QStringLiteral("dsf=%1&cc=%2").arg(*id).arg(code_));
    return url;
}

std::optional<QString> StoreRegion::flagEmoji() const {
    // These two get no emoji, so flag() shows "TW" and "XK" instead.
    if (code_ == QLatin1String("tw") || code_ == QLatin1String("xk"))
        return std::nullopt;
    QString flag;
    for (char32_t scalar : code_.toUpper().toUcs4()) {
        // Shifts a capital letter to its Unicode regional indicator; two of them side by side are
        // drawn as a flag. For "us", U is 85 and becomes 127482 (U+1F1FA), and S is 83 and becomes
        // 127480 (U+1F1F8). The code has to be in upper case first, because the offset fits only A
        // to Z.
        const char32_t shifted = scalar + 127397;
        if (shifted <= 0x10FFFF)
            flag.append(QString::fromUcs4(&shifted, 1));
    }
    if (flag.isEmpty())
        return std::nullopt;
    return flag;
}

QString StoreRegion::flag() const {
    return flagEmoji().value_or(code_.toUpper());
}

// Tries the hand-set Chinese name, then ICU's name in the requested language, then the English
// name, which itself falls back to the upper case code.
QString StoreRegion::localizedName(const QString& languageCode) const {
    for (const auto& alias : chineseAliases) {
        if (code_ != QLatin1String(alias.code))
            continue;
        // A hand-set storefront in any other language leaves the loop without a result and gets
        // its name from ICU like the rest.
        if (languageCode == QLatin1String("zh-Hans"))
            return QString::fromUtf8(alias.simplified);
        if (languageCode == QLatin1String("zh-Hant"))
            return QString::fromUtf8(alias.traditional);
    }
    const QString upper = code_.toUpper();
    if (auto name = regionName(upper, languageCode))
        return *name;
    return englishName(upper);
}

QString StoreRegion::localizedName() const {
    return localizedName(interfaceLanguage());
}

bool StoreRegion::matches(const QString& query) const {
    return matches(query, interfaceLanguage());
}

namespace {

// A name as a search compares it: lower case, without accents, with "St." read as "Saint", so that
// "saint" finds "St. Lucia" and "curacao" finds "Curaçao".
QString searchForm(const QString& text) {
    // The KD form splits "ç" into "c" and a combining cedilla, and the loop drops the combining
    // mark. Queries and names both have to pass through here, or the comparison would fail on case
    // or accents.
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c.toLower());
    // Works on the folded text, so the pattern needs only lower case. It requires a dot or white
    // space after "st", so "st. lucia" and "st lucia" both become "saint lucia" while a word that
    // merely begins with "st" is left alone.
    static const QRegularExpression saint(QStringLiteral("\\bst(\\.\\s*|\\s+)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return folded.replace(saint, QStringLiteral("saint "));
}

} // namespace

bool StoreRegion::matches(const QString& query, const QString& languageCode) const {
    const QString needle = searchForm(query.trimmed());
    // An empty query matches every region, so a blank search field shows the full list. The code
    // matches on any part of it: "u" finds "us" as well as "au".
    if (needle.isEmpty() || code_.contains(needle))
        return true;
    const QString upper = code_.toUpper();
    // English and Simplified Chinese names are searched whatever the interface language is. The
    // Chinese one is asked of regionName() directly, so ICU's name can be found even where
    // localizedName() would return the hand-set one. A missing name becomes an empty string, which
    // cannot contain the non-empty needle.
    for (const QString& name : {englishName(upper), localizedName(languageCode),
                                regionName(upper, QStringLiteral("zh_Hans_CN")).value_or(QString())})
        if (searchForm(name).contains(needle))
            return true;
    return false;
}

namespace StoreRegionCatalog {

std::span<const QString> allCodes() {
    return catalogue().codes;
}
// Expects the lower case spelling: unlike StoreRegion::of() it does not convert, so "US" finds
// nothing.
std::optional<int> storefrontID(const QString& code) {
    const auto& ids = catalogue().ids;
    const auto found = ids.constFind(code);
    return found == ids.constEnd() ? std::nullopt : std::optional<int>(*found);
}

std::span<const StoreRegion> all() {
    return catalogue().regions;
}
std::vector<StoreRegion> sorted() {
    return sorted(interfaceLanguage());
}

std::vector<StoreRegion> sorted(const QString& languageCode) {
    struct Named {
        QString name;
        StoreRegion region;
    };
    // Each name is looked up once and kept beside its region, because the sort compares an entry
    // many times and a lookup goes through ICU.
    std::vector<Named> named;
    for (const StoreRegion& region : all())
        named.push_back({region.localizedName(languageCode), region});
    // A stable sort, so regions whose names compare equal stay in catalogue order.
    std::stable_sort(named.begin(), named.end(), [&](const Named& a, const Named& b) {
        return compareLocalized(a.name, b.name, languageCode) < 0;
    });
    std::vector<StoreRegion> regions;
    regions.reserve(named.size());
    for (auto& entry : named)
        regions.push_back(std::move(entry.region));
    return regions;
}

std::span<const QString> popularCodes() {
    return catalogue().popularCodes;
}
std::span<const StoreRegion> popular() {
    return catalogue().popular;
}

QString systemDefaultCode() {
    const QLocale system = QLocale::system();
    const QString region = system.territory() == QLocale::AnyTerritory
                               ? QString()
                               : QLocale::territoryToCode(system.territory()).toLower();
    // A system territory of Germany gives "de". A system without a territory, or with one that has
    // no storefront, gets "us", which has to remain in the catalogue for this promise to hold.
    return catalogue().ids.contains(region) ? region : QStringLiteral("us");
}

} // namespace StoreRegionCatalog

namespace StorefrontLanguage {

namespace {

// One language and the storefronts that use it, as codes separated by spaces. The same two letters
// can mean different things in the two columns: "sv" is Swedish as a language but El Salvador as a
// storefront, and "ar" is Arabic or Argentina.
struct LanguageRow {
    const char* language;
    const char* englishName;
    const char* storefronts;
};

// Later rows win where a storefront is named twice.
constexpr std::array<LanguageRow, 60> rows{{
    {"en", "English",
     "ag ai au bb bm bs bw bz ca dm fj fm gb gd gh gm gy ie in jm ke kn ky lc lr ms mu mv mw na ng "
     "nr nz pg ph pk pw sb sc sg sl st sz tc to tt ug us vc vg vu za zm zw"},
    {"fr", "French", "bf bj cd cg ci cm ga lu ma mg ml ne sn td fr"},
    {"ar", "Arabic", "ae bh dz eg iq jo kw lb ly mr om qa sa tn ye"},
    {"es", "Spanish", "ar bo cl co cr do ec es gt hn mx ni pa pe py sv uy ve"},
    {"pt", "Portuguese", "ao br cv gw mz pt"},
    {"de", "German", "at ch de"},
    {"nl", "Dutch", "be nl sr"},
    {"ru", "Russian", "by kg ru"},
    {"zh-Hans", "Simplified Chinese", "cn"},
    {"zh-Hant", "Traditional Chinese", "hk mo tw"},
    {"ja", "Japanese", "jp"},
    {"ko", "Korean", "kr"},
    {"tr", "Turkish", "tr"},
    {"el", "Greek", "cy gr"},
    {"uk", "Ukrainian", "ua"},
    {"pl", "Polish", "pl"},
    {"cs", "Czech", "cz"},
    {"sk", "Slovak", "sk"},
    {"hu", "Hungarian", "hu"},
    {"ro", "Romanian", "ro md"},
    {"bg", "Bulgarian", "bg"},
    {"sv", "Swedish", "se"},
    {"nb", "Norwegian", "no"},
    {"da", "Danish", "dk"},
    {"fi", "Finnish", "fi"},
    {"is", "Icelandic", "is"},
    {"et", "Estonian", "ee"},
    {"lv", "Latvian", "lv"},
    {"lt", "Lithuanian", "lt"},
    {"sl", "Slovenian", "si"},
    {"hr", "Croatian", "hr"},
    {"sr", "Serbian", "rs me"},
    {"bs", "Bosnian", "ba"},
    {"mk", "Macedonian", "mk"},
    {"sq", "Albanian", "al xk"},
    {"ka", "Georgian", "ge"},
    {"hy", "Armenian", "am"},
    {"az", "Azerbaijani", "az"},
    {"kk", "Kazakh", "kz"},
    {"uz", "Uzbek", "uz"},
    {"mn", "Mongolian", "mn"},
    {"ne", "Nepali", "np"},
    {"si", "Sinhala", "lk"},
    {"my", "Burmese", "mm"},
    {"km", "Khmer", "kh"},
    {"lo", "Lao", "la"},
    {"rw", "Kinyarwanda", "rw"},
    {"sw", "Swahili", "tz"},
    {"mt", "Maltese", "mt"},
    {"he", "Hebrew", "il"},
    {"fa", "Persian", "af"},
    {"dz", "Dzongkha", "bt"},
    {"be", "Belarusian", "by"},
    {"dv", "Divehi", "mv"},
    {"tk", "Turkmen", "tm"},
    {"tg", "Tajik", "tj"},
    {"it", "Italian", "it"},
    {"id", "Indonesian", "id"},
    {"th", "Thai", "th"},
    {"vi", "Vietnamese", "vn"},
}};

struct Tables {
    // Keyed by lower case storefront code, with the language code as the value; that value is in
    // turn the key of the second table.
    QHash<QString, QString> languageOfStorefront;
    QHash<QString, QString> englishNameOfLanguage;

    Tables() {
        for (const auto& row : rows) {
            const QString language = QString::fromLatin1(row.language);
            englishNameOfLanguage.insert(language, QString::fromLatin1(row.englishName));
            // insert() replaces an earlier value, which is what makes the row order count: "by" is
            // first given "ru" and ends as "be", and "mv" goes from "en" to "dv". Sorting the rows
            // differently could change these results.
            for (const QString& code :
                 QString::fromLatin1(row.storefronts).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                languageOfStorefront.insert(code, language);
        }
    }
};

const Tables& tables() {
    static const Tables built;
    return built;
}

} // namespace

// Takes any letter case and answers "en" for a region that no row names, so the caller always gets
// a language.
QString languageCode(const QString& region) {
    return tables().languageOfStorefront.value(region.toLower(), QStringLiteral("en"));
}

// Resolves the region to its language first, so an unknown region is shown as "English", in line
// with languageCode(). For "at" the path is "de", then "German".
QString displayName(const QString& region) {
    return tables().englishNameOfLanguage.value(languageCode(region), QStringLiteral("English"));
}

} // namespace StorefrontLanguage

} // namespace tavlin
