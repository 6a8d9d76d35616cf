// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/JsonCodec.h"

#include <QTimeZone>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>
#include <random>

namespace fixture {

// Without an enumRawValue overload, the enumerator's own name is the JSON text, so renaming one
// changes the format. Matching is case-sensitive: "Free" is refused.
enum class Pricing { free, paid, unknown };
BOOST_DESCRIBE_ENUM(Pricing, free, paid, unknown)

enum class IntentMode { explore, specific, macro };
BOOST_DESCRIBE_ENUM(IntentMode, explore, specific, macro)

constexpr std::string_view enumRawValue(IntentMode mode) {
    // These strings replace the enumerator names in JSON, in both directions: "macro" is no longer
    // a raw value that fromRawValue accepts.
    switch (mode) {
    case IntentMode::explore:
        return "EXPLORE_NICHE_OPPORTUNITY";
    case IntentMode::specific:
        return "SPECIFIC_PRODUCT_ANALYSIS";
    case IntentMode::macro:
        return "MACRO_MARKET_DISCOVERY";
    }
    // Reached only by a value outside the three enumerators, since each case returns.
    return {};
}

// Codes itself as "#rrggbb".
struct Colour {
    int rgb = 0;

    // Padding to six digits keeps leading zeros: 0x0a84ff becomes "#0a84ff", and 0 becomes
    // "#000000", which the length check in fromJson relies on.
    boost::json::value toJson() const {
        return tavlin::json::toValue(QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')));
    }
    static Colour fromJson(const boost::json::value& json) {
        const QString text = tavlin::json::fromValue<QString>(json);
        bool ok = false;
        // The minimum keeps the slice within an empty text, which then fails to parse and reaches
        // the check below instead of breaking the precondition of sliced.
        const int rgb = text.sliced(std::min<qsizetype>(1, text.size())).toInt(&ok, 16);
        // A successful hex parse alone isn't enough: "red" loses its first letter and "ed" reads
        // as 0xed, so the leading sign and the full length are tested as well.
        if (!text.startsWith(u'#') || text.size() != 7 || !ok)
            tavlin::json::fail(QStringLiteral("expected a colour"));
        return {rgb};
    }
    bool operator==(const Colour&) const = default;
};

// Only the rating may be missing or null. A missing name fails with "missing value", a null one
// with "expected a string".
struct Row {
    qint64 rank = 0;
    QString name;
    std::optional<double> rating;
    bool operator==(const Row&) const = default;
};
// The order listed here is the order of the keys in the encoded text.
BOOST_DESCRIBE_STRUCT(Row, (), (rank, name, rating))

struct Stamp {
    // Travels as a number of seconds since the start of 2001 in UTC, fractions included, and not
    // as an ISO text.
    QDateTime fetchedAt;
    bool operator==(const Stamp&) const = default;
};
BOOST_DESCRIBE_STRUCT(Stamp, (), (fetchedAt))

struct Chart : Stamp {
    QUuid id;
    std::vector<Row> items;
    // A sorted map, so the encoded keys come out in key order whatever the order of insertion.
    std::map<QString, quint64> counts;
    Pricing pricing = Pricing::unknown;
    IntentMode mode = IntentMode::explore;
    Colour tint;
    bool complete = false;
    int pages = 0;
    // When empty, the key is left out of the encoded text altogether. Decoding takes a missing key
    // and a null alike as empty.
    std::optional<QString> note;
    // The two levels of optional are written differently: an empty outer one drops the key, while
    // an empty element is written as null, because dropping it would shift the elements after it.
    std::optional<std::vector<std::optional<int>>> gaps;
    bool operator==(const Chart&) const = default;
};
// Naming Stamp as a base brings in its fields, which are written before those of Chart, so
// "fetchedAt" leads the document.
BOOST_DESCRIBE_STRUCT(Chart, (Stamp), (id, items, counts, pricing, mode, tint, complete, pages, note, gaps))

// A member its description leaves out would never reach a file: the codec refuses to compile it.
struct Forgetful {
    qint64 rank = 0;
    QString name;
    std::optional<double> forgotten;
};
BOOST_DESCRIBE_STRUCT(Forgetful, (), (rank, name))

static_assert(tavlin::json::detail::describesEveryField<Chart>(), "a base counts as one field");
// Proves that the check can fail. If it held for every type, the assertion on Chart would pass
// without meaning anything.
static_assert(!tavlin::json::detail::describesEveryField<Forgetful>());

} // namespace fixture

TAVLIN_JSON_INSTANTIATE(fixture::Chart);

using namespace tavlin;
using fixture::Chart;

namespace {

QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

// Each field holds a value that a careless codec would damage: integers beyond the exact range of
// a double, quotes, control characters and joined emoji in a name, a double that needs 17 digits,
// and an empty element between two full ones.
Chart fullChart() {
    Chart chart;
    chart.fetchedAt = utc("2025-03-01T08:30:00.250Z");
    chart.id = QUuid::fromString(QStringLiteral("{6f1c2a9e-0b4d-4e8a-9c3f-1a2b3c4d5e6f}"));
    chart.items = {{std::numeric_limits<qint64>::max(),
                    QStringLiteral("Notes \"Pro\" ✍️ 👩‍👩‍👧 \\ \n\t\x01"), 4.25},
                   {std::numeric_limits<qint64>::min(), QStringLiteral("日本語"), std::nullopt},
                   {0, QString(), 0.1 + 0.2}};
    chart.counts = {{QStringLiteral("us"), std::numeric_limits<quint64>::max()}, {QStringLiteral("de"), 0}};
    chart.pricing = fixture::Pricing::paid;
    chart.mode = fixture::IntentMode::macro;
    chart.tint = {0x0a84ff};
    chart.complete = true;
    chart.pages = -2;
    // The "%1" would be lost or replaced if the text ever went through QString::arg on its way.
    chart.note = QStringLiteral("%1 stays as it is");
    chart.gaps = std::vector<std::optional<int>>{1, std::nullopt, 3};
    return chart;
}

// Success returns "decoded", which is none of the expected messages, so input that is wrongly
// accepted shows up as an ordinary mismatch. The view ends at the first NUL.
QString decodeError(const char* json) {
    const auto decoded = json::decode<Chart>(QByteArrayView(json));
    return decoded ? QStringLiteral("decoded") : decoded.error().description();
}

// A minimal valid chart with `items` in place.
std::string chartWith(std::string_view items, std::string_view extra = {}) {
    // Both parts are pasted in unchecked, so a test can put in the wrong type. The extra text
    // follows the last member and must therefore bring its own leading comma. It may repeat a key:
    // a second "pages" takes the place of the first, which is how the range test reaches that
    // field.
    return std::string(R"({"fetchedAt":0,"id":"6F1C2A9E-0B4D-4E8A-9C3F-1A2B3C4D5E6F","items":)") +
           std::string(items) +
           R"(,"counts":{},"pricing":"free","mode":"EXPLORE_NICHE_OPPORTUNITY","tint":"#000000",)" +
           R"("complete":false,"pages":1)" + std::string(extra) + "}";
}

} // namespace

TEST(JsonCodec, RecordRoundTripsExtremeValuesExactly) {
    const Chart chart = fullChart();
    const auto decoded = json::decode<Chart>(json::encode(chart));
    ASSERT_TRUE(decoded) << decoded.error().description().toStdString();
    EXPECT_EQ(*decoded, chart);
    // A detour through double would turn this rank into 9223372036854775808, one more than qint64
    // can hold.
    EXPECT_EQ(decoded->items[0].rank, std::numeric_limits<qint64>::max());
    EXPECT_EQ(decoded->counts.at(QStringLiteral("us")), std::numeric_limits<quint64>::max());
}

TEST(JsonCodec, EncodesInDeclaredOrderWithItsOwnForms) {
    Chart chart;
    chart.fetchedAt = utc("2001-01-02T00:00:01.500Z");
    chart.id = QUuid::fromString(QStringLiteral("6f1c2a9e-0b4d-4e8a-9c3f-1a2b3c4d5e6f"));
    chart.items = {{7, QStringLiteral("a"), std::numeric_limits<double>::quiet_NaN()},
                   {8, QStringLiteral("b"), std::numeric_limits<double>::infinity()}};
    chart.counts = {{QStringLiteral("us"), 2}, {QStringLiteral("de"), 1}};
    chart.tint = {0xff0000};
    chart.gaps = std::vector<std::optional<int>>{std::nullopt};
    // One day and 1.5 seconds after the start of 2001 make 86400 + 1.5 = 86401.5. The UUID is
    // written in capitals without braces, and NaN and infinity, which JSON can't express, become
    // 0. The unset note is absent, yet fields at their defaults, such as pages, are still written.
    EXPECT_EQ(json::encode(chart).toStdString(),
              R"({"fetchedAt":86401.5,"id":"6F1C2A9E-0B4D-4E8A-9C3F-1A2B3C4D5E6F",)"
              R"("items":[{"rank":7,"name":"a","rating":0},{"rank":8,"name":"b","rating":0}],)"
              R"("counts":{"de":1,"us":2},"pricing":"unknown","mode":"EXPLORE_NICHE_OPPORTUNITY",)"
              R"("tint":"#ff0000","complete":false,"pages":0,"gaps":[null]})");
}

TEST(JsonCodec, AcceptsWhatTheFormAllows) {
    // Blanks around the document, unknown keys, null and missing optionals, an integer for a double and an
    // integral double for an integer.
    const auto decoded = json::decode<Chart>(QByteArray::fromStdString(
        "\n " +
        chartWith(
            R"([{"rank":3.0,"name":"x","rating":4,"extra":[1,{"a":null}]},{"rank":-1e2,"name":"y","rating":null}])",
            R"(,"note":null,"future":{"v":1})") +
        " \r\n"));
    ASSERT_TRUE(decoded) << decoded.error().description().toStdString();
    // An integer may be written with a fraction or exponent as long as its value is whole: 3.0
    // gives 3 and -1e2 gives -100.
    EXPECT_EQ(decoded->items,
              (std::vector<fixture::Row>{{3, QStringLiteral("x"), 4.0}, {-100, QStringLiteral("y"), {}}}));
    EXPECT_FALSE(decoded->note);
    EXPECT_FALSE(decoded->gaps);
    EXPECT_EQ(decoded->fetchedAt, utc("2001-01-01T00:00:00Z"));
}

// A path joins member names with dots and adds array positions in brackets, counted from 0; a
// failure at the root has no path. Fields are checked in declared order and the first failure is
// reported, so a document holding only a bad "fetchedAt" names that field and not the missing
// "id". A fractional number is "expected an integer", while a whole one that is too large, even
// 1e300, is "out of range".
TEST(JsonCodec, FailsWrongTypesAndNamesThePath) {
    const struct {
        std::string json;
        const char* error;
    } cases[] = {
        {chartWith(R"([{"rank":1,"name":"a"},{"rank":1.5,"name":"b"}])"),
         "items[1].rank: expected an integer"},
        {chartWith(R"([{"rank":"3","name":"a"}])"), "items[0].rank: expected an integer"},
        {chartWith(R"([{"rank":true,"name":"a"}])"), "items[0].rank: expected an integer"},
        {chartWith(R"([{"rank":9223372036854775808,"name":"a"}])"), "items[0].rank: integer out of range"},
        {chartWith(R"([{"rank":1e300,"name":"a"}])"), "items[0].rank: integer out of range"},
        {chartWith(R"([{"rank":1}])"), "items[0].name: missing value"},
        {chartWith(R"([{"rank":1,"name":null}])"), "items[0].name: expected a string"},
        {chartWith(R"([{"rank":1,"name":"a","rating":"4.5"}])"), "items[0].rating: expected a number"},
        {chartWith(R"({"rank":1})"), "items: expected an array"},
        {chartWith("[]", R"(,"pages":2147483648)"), "pages: integer out of range"},
        {chartWith("[]", R"(,"gaps":[1,"2"])"), "gaps[1]: expected an integer"},
        {chartWith("[]", R"(,"gaps":[[1]])"), "gaps[0]: expected an integer"},
        {R"({"fetchedAt":"2025-01-01T00:00:00Z"})", "fetchedAt: expected a date (seconds since 2001)"},
        {R"({"fetchedAt":0,"id":"{6F1C2A9E-0B4D-4E8A-9C3F-1A2B3C4D5E6F}"})", "id: expected a UUID"},
        {R"({"fetchedAt":0,"id":"not-a-uuid-at-all-but-thirty-six-ch"})", "id: expected a UUID"},
        {R"([1])", "expected an object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeError(c.json.c_str()).toStdString(), c.error) << c.json;

    std::string counts = chartWith("[]");
    // The lengths passed to replace here and below must match the searched text, quotes included:
    // 11, 6 and 9 characters. If chartWith changes its spelling, find returns npos and replace
    // throws.
    counts.replace(counts.find(R"("counts":{})"), 11, R"("counts":{"us":-1})");
    EXPECT_EQ(decodeError(counts.c_str()).toStdString(), "counts.us: integer out of range");
    std::string pricing = chartWith("[]");
    pricing.replace(pricing.find(R"("free")"), 6, R"("Free")");
    EXPECT_EQ(decodeError(pricing.c_str()).toStdString(), "pricing: not one of the known values");
    std::string tint = chartWith("[]");
    tint.replace(tint.find(R"("#000000")"), 9, R"("red")");
    EXPECT_EQ(decodeError(tint.c_str()).toStdString(), "tint: expected a colour");
}

TEST(JsonCodec, RejectsMalformedDocuments) {
    // The whole text has to parse before any field is looked at, so the path stays empty.
    // Otherwise an object followed by a stray "x" would be reported as lacking a rank.
    for (const char* text : {"", "{", R"({"a":1} x)", R"({"a":1}{"b":2})", R"({"a":NaN})", "{'a':1}",
                             "{\"a\":\"\xff\"}", R"({"a":1,})"}) {
        const auto decoded = json::decode<fixture::Row>(QByteArrayView(text));
        ASSERT_FALSE(decoded) << text;
        EXPECT_TRUE(decoded.error().path.isEmpty());
        EXPECT_TRUE(decoded.error().reason.startsWith(u"not valid JSON"))
            << decoded.error().reason.toStdString();
    }
    // Correctly balanced, so it is the nesting depth of 200 that gets refused, not the syntax.
    std::string deep(200, '[');
    deep += std::string(200, ']');
    EXPECT_FALSE(json::parse(QByteArrayView(deep.data(), qsizetype(deep.size()))));
}

TEST(JsonCodec, DoublesSurviveTheRoundTripBitForBit) {
    // The fixed seed repeats the same generator sequence on each run, so a failure can be
    // reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> everyday(0, 1e9);
    std::vector<double> numbers = {0.1 + 0.2, 5e-324, 1.7976931348623157e308, -2.2250738585072014e-308};
    for (int i = 0; i < 2000; ++i) {
        numbers.push_back(everyday(random));
        // Random bits reach exponents of every size, which the everyday range doesn't. Those that
        // form NaN or infinity are skipped, because the codec writes them as 0 and they couldn't
        // come back.
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any))
            numbers.push_back(any);
    }
    const auto decoded = json::decode<std::vector<double>>(json::encode(numbers));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), numbers.size());
    // Comparing bits also tells -0.0 from 0.0, which compare equal as doubles.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(std::bit_cast<quint64>((*decoded)[i]), std::bit_cast<quint64>(numbers[i])) << numbers[i];
}

TEST(JsonCodec, LenientHelpersForModelAnswers) {
    using fixture::IntentMode;
    // The first rule whose text occurs anywhere in the answer wins, not the one that occurs
    // earliest in it. The last argument is the result when no rule matches.
    const auto mode = [](QStringView text) {
        return lenientEnum(text, {{u"SPECIFIC", IntentMode::specific}, {u"MACRO", IntentMode::macro}},
                           IntentMode::explore);
    };
    EXPECT_EQ(mode(u"MACRO_MARKET_DISCOVERY"), IntentMode::macro);
    EXPECT_EQ(mode(u"SPECIFIC_PRODUCT_ANALYSIS"), IntentMode::specific);
    EXPECT_EQ(mode(u"MACRO or SPECIFIC"), IntentMode::specific); // rules apply in their order
    EXPECT_EQ(mode(u"a macro view"), IntentMode::explore);       // substrings are case-sensitive
    EXPECT_EQ(mode(u""), IntentMode::explore);
    EXPECT_EQ(fromRawValue<IntentMode>(QStringView(u"macro")), std::nullopt);
    EXPECT_EQ(rawValue(fixture::Pricing::paid), "paid");

    // The object is held by value because the parse result is a temporary that is gone after this
    // statement.
    const auto object = json::parse(R"({"n":"x","list":[1,"2"],"ok":[1,2],"gone":null})")->as_object();
    EXPECT_EQ(json::memberOr<int>(object, "n", 5), 5);
    // One element of the wrong type discards the whole list in favour of the default; the valid 1
    // is not kept.
    EXPECT_EQ(json::memberOr<std::vector<int>>(object, "list", {}), std::vector<int>{});
    EXPECT_EQ(json::memberOr<std::vector<int>>(object, "ok", {}), (std::vector<int>{1, 2}));
    EXPECT_EQ(json::memberOr<QString>(object, "gone", QStringLiteral("d")), u"d");
    EXPECT_EQ(json::memberOr<QString>(object, "absent", QStringLiteral("d")), u"d");
}

// The cut runs from the first opening brace to the last closing one and doesn't check what lies
// between. Two objects in one answer therefore come back as a single piece, which only the decoder
// rejects, as the last line shows.
TEST(JsonCodec, CutsTheAnswerToItsOutermostBraces) {
    const struct {
        const char16_t* answer;
        std::optional<const char*> cut;
    } cases[] = {
        {u"Here is the plan: {\"a\":{\"b\":1}} Thanks", R"({"a":{"b":1}})"},
        {u"```json\n{\"a\":\"é\"}\n```", "{\"a\":\"\xc3\xa9\"}"},
        {u"{\"a\":1} and {\"b\":2}", R"({"a":1} and {"b":2})"},
        {u"no braces", std::nullopt},
        {u"} before {", std::nullopt},
        {u"only {", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto cut = json::cutToObject(QStringView(c.answer));
        // Has to stop the test on a mismatch, since the expected text is dereferenced below
        // whenever a cut exists.
        ASSERT_EQ(cut.has_value(), c.cut.has_value()) << QString::fromUtf16(c.answer).toStdString();
        if (cut)
            EXPECT_EQ(cut->toStdString(), *c.cut);
    }
    EXPECT_FALSE(json::decode<fixture::Row>(*json::cutToObject(u"{\"a\":1} and {\"b\":2}")));
}

// Only the outermost elements count: an object, a string, a nested array and a null make 4. Empty
// input, an unclosed array or a second document after the first gives no count, which differs from
// the 0 of "[]".
TEST(JsonCodec, CountsTheElementsOfAnArrayWithoutDecodingThem) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"[]", 0},
        {R"([{"a":[1,2,3]},"x",[[]],null])", 4},
        {" [ 1 , 2 ] ", 2},
        {"{\"a\":1}", std::nullopt},
        {"[1,2", std::nullopt},
        {"[1] [2]", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(json::arrayLength(QByteArray(text)), expected) << text;
}

// Commas and brackets inside strings don't separate elements, and an escaped quote doesn't end a
// string. Blanks around an element stay outside its span.
TEST(JsonCodec, FindsWhereEachElementOfAnArrayLies) {
    const std::pair<const char*, std::optional<std::vector<QByteArray>>> cases[] = {
        {"[]", std::vector<QByteArray>{}},
        {R"([{"a":[1,2,"],["]}, "x,\"]" ,[[]],null])",
         std::vector<QByteArray>{R"({"a":[1,2,"],["]})", R"("x,\"]")", "[[]]", "null"}},
        {" [ 1 ,\n2 ] ", std::vector<QByteArray>{"1", "2"}},
        {"{\"a\":1}", std::nullopt},
        {"[1,2", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const QByteArray json(text);
        const auto spans = json::arrayElements(json);
        ASSERT_EQ(spans.has_value(), expected.has_value()) << text;
        if (!spans)
            continue;
        std::vector<QByteArray> elements;
        // Spans are offsets into the original bytes, so they only make sense together with the
        // very text they were found in.
        for (const json::Span& span : *spans)
            elements.push_back(json.sliced(span.offset, span.length));
        EXPECT_EQ(elements, *expected) << text;
    }
}
