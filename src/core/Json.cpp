// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Json.h"

#include "core/Dates.h"
#include "core/Format.h"
#include "core/JsonCodec.h"
#include "core/Numbers.h"

#include <array>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>
#include <charconv>
#include <cmath>

namespace tavlin::json {
namespace {

// Builds the document like Boost's own parser, except that doubles are read from their text with
// std::from_chars: Boost 1.81 is off by one unit in the last place for about one double in ten.
class Builder {
public:
    // Boost's basic_parser needs these four limits from its handler and stops with an error when a
    // document passes one.
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    // Finished values wait here until the container around them closes. At the end of a
    // well-formed document exactly one is left, which parse() releases.
    boost::json::value_stack stack;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&) { return true; }
    // The top n key and value pairs become one object, which takes their place on the stack. When
    // a key is repeated, the last one wins: {"a":1,"a":2} keeps 2.
    bool on_object_end(std::size_t n, boost::json::error_code&) {
        stack.push_object(n);
        return true;
    }
    bool on_array_begin(boost::json::error_code&) { return true; }
    bool on_array_end(std::size_t n, boost::json::error_code&) {
        stack.push_array(n);
        return true;
    }
    // A key or string can come in pieces, for instance around an escape. The stack collects them,
    // and push_key or push_string joins them to the last piece.
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_chars(s);
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_key(s);
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_chars(s);
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_string(s);
        return true;
    }
    // The call that ends a number passes just its last piece, so earlier pieces are kept here for
    // on_double to read the whole text.
    bool on_number_part(boost::json::string_view s, boost::json::error_code&) {
        number_.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, boost::json::string_view, boost::json::error_code&) {
        // An integer is already exact, so its text is not needed. Pieces left behind would become
        // the first digits of the next double.
        number_.clear();
        stack.push_int64(i);
        return true;
    }
    bool on_uint64(std::uint64_t u, boost::json::string_view, boost::json::error_code&) {
        number_.clear();
        stack.push_uint64(u);
        return true;
    }
    bool on_double(double approximate, boost::json::string_view s, boost::json::error_code&) {
        number_.append(s.data(), s.size());
        double exact = approximate;
        // JSON's number grammar lies within what from_chars reads, so a number the parser let
        // through can fail here just by its range, as 1e400 does. from_chars then leaves `exact`
        // unchanged.
        const auto result = std::from_chars(number_.data(), number_.data() + number_.size(), exact);
        // Out of range: Boost has already given the nearest finite value or infinity; keep it finite.
        stack.push_double(result.ec == std::errc{} ? exact : finiteOr(approximate));
        number_.clear();
        return true;
    }
    bool on_bool(bool b, boost::json::error_code&) {
        stack.push_bool(b);
        return true;
    }
    bool on_null(boost::json::error_code&) {
        stack.push_null();
        return true;
    }
    // The parse options leave comments refused, but basic_parser requires its handler to have
    // these two.
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    std::string number_;
};

// Shared by parse() and arrayLength(), so both hold a text to the same rules. The depth limit also
// bounds how far appendValue recurses on a parsed document.
boost::json::parse_options parseOptions() {
    boost::json::parse_options options;
    options.max_depth = 64;
    return options;
}

// Writes UTF-8 through unchanged apart from quotes, backslashes and control characters, which JSON
// does not allow bare in a string.
void appendEscaped(QByteArray& out, boost::json::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : text) {
        // Plain char may be signed; then the bytes of a non-ASCII letter, such as 0xC3, would be
        // negative and pass the test for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (byte < 0x20) {
                const char escaped[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
                out.append(escaped, sizeof escaped);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

template <class Number>
void appendNumber(QByteArray& out, Number number) {
    // Large enough that to_chars cannot fail: a 64-bit integer takes at most 20 characters and a
    // double in shortest form at most 24. A whole double loses its fraction, 5.0 becoming "5", and
    // comes back from parse() as an integer.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    out.append(buffer.data(), result.ptr - buffer.data());
}

void appendValue(QByteArray& out, const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        out.append("null");
        break;
    case boost::json::kind::bool_:
        out.append(value.get_bool() ? "true" : "false");
        break;
    case boost::json::kind::int64:
        appendNumber(out, value.get_int64());
        break;
    case boost::json::kind::uint64:
        appendNumber(out, value.get_uint64());
        break;
    case boost::json::kind::double_:
        // to_chars would write "inf" or "nan" here, which no JSON parser has to accept.
        appendNumber(out, finiteOr(value.get_double()));
        break;
    case boost::json::kind::string:
        appendEscaped(out, value.get_string());
        break;
    case boost::json::kind::array: {
        out.append('[');
        bool first = true;
        for (const boost::json::value& element : value.get_array()) {
            // The exchange returns the old flag and clears it, so the comma comes before each
            // element but the first, and an empty array stays "[]".
            if (!std::exchange(first, false))
                out.append(',');
            appendValue(out, element);
        }
        out.append(']');
        break;
    }
    case boost::json::kind::object: {
        out.append('{');
        bool first = true;
        // A Boost object is walked in the order its keys were inserted, so a record's members come
        // out in the order toValue added them.
        for (const auto& entry : value.get_object()) {
            if (!std::exchange(first, false))
                out.append(',');
            appendEscaped(out, entry.key());
            out.append(':');
            appendValue(out, entry.value());
        }
        out.append('}');
        break;
    }
    }
}

bool isIntegral(double number) {
    // The finite test is needed because trunc leaves an infinity equal to itself.
    return std::isfinite(number) && std::trunc(number) == number;
}

} // namespace

QString Error::description() const {
    return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason;
}

// The braces are found by position alone, not matched. In an answer with an earlier brace in its
// prose, such as "use {x}: {"a":1}", the cut starts at "{x" and the later parse refuses it.
std::optional<QByteArray> cutToObject(QStringView answer) {
    const qsizetype first = answer.indexOf(u'{');
    const qsizetype last = answer.lastIndexOf(u'}');
    // A missing "}" gives -1, which the second test catches too. For "Sure: {"a":1} ok" first is 6
    // and last is 12, so 7 characters are kept.
    if (first < 0 || last <= first)
        return std::nullopt;
    return answer.sliced(first, last - first + 1).toUtf8();
}

// The path grows from the inside out as the exception passes up through the levels. "rank", then
// index 3, then "items" give "rank", "[3].rank" and "items[3].rank".
void Failure::prependKey(std::string_view key) {
    const bool joined = path_.isEmpty() || path_.startsWith(u'[');
    if (!joined)
        path_.prepend(u'.');
    path_.prepend(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

void Failure::prependIndex(std::size_t index) {
    // A bracket follows its neighbour without a dot, so nested arrays read "[0][1]"; a key after
    // an index needs one.
    const bool joined = path_.isEmpty() || path_.startsWith(u'[');
    if (!joined)
        path_.prepend(u'.');
    path_.prepend(format(u"[%lld]", saturatingCast<qint64>(index)));
}

// Never returns, which is why the readers below can end in it without a return value. The
// exception stays inside the codec as long as the decoding runs under tryFromValue().
void fail(const QString& reason) {
    throw Failure(reason);
}

namespace {

// Counts the elements of a top-level array as the parser passes them, keeping nothing else.
class ElementCounter {
public:
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    // Empty until the outermost container closes, and still empty afterwards when that is an
    // object. A bare number or string never sets it.
    std::optional<std::size_t> topLevelCount;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&) { return enter(); }
    // An object passes no count, so a top-level "{}" is not mistaken for an empty array.
    bool on_object_end(std::size_t, boost::json::error_code&) { return leave(std::nullopt); }
    bool on_array_begin(boost::json::error_code&) { return enter(); }
    bool on_array_end(std::size_t n, boost::json::error_code&) { return leave(n); }
    bool on_key_part(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_key(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_string_part(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_string(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_number_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_int64(std::int64_t, boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_uint64(std::uint64_t, boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_double(double, boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_bool(bool, boost::json::error_code&) { return true; }
    bool on_null(boost::json::error_code&) { return true; }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    bool enter() {
        ++depth_;
        return true;
    }
    bool leave(std::optional<std::size_t> arrayCount) {
        // Depth returns to 0 just at the outermost bracket. In [[1,2,3],4] the inner count of 3
        // arrives at depth 1 and is dropped; the outer count of 2 is kept.
        if (--depth_ == 0)
            topLevelCount = arrayCount;
        return true;
    }
    int depth_ = 0;
};

} // namespace

std::optional<std::int64_t> arrayLength(QByteArrayView json) {
    boost::json::basic_parser<ElementCounter> parser(parseOptions());
    boost::json::error_code error;
    // `false` says that no more input follows, so a text that breaks off is an error. Text after
    // the document is not: it shows as `used` falling short of the size.
    const auto used = parser.write_some(false, json.data(), static_cast<std::size_t>(json.size()), error);
    if (error || used != static_cast<std::size_t>(json.size()) || !parser.handler().topLevelCount)
        return std::nullopt;
    return static_cast<std::int64_t>(*parser.handler().topLevelCount);
}

// Two passes: arrayLength() proves the text well formed, then a scan that checks nothing itself
// finds the bounds. In [1, {"a":2}] the spans are (1,1) and (4,7); "[]" gives an empty list.
std::optional<std::vector<Span>> arrayElements(QByteArrayView json) {
    if (!arrayLength(json))
        return std::nullopt;
    // The text is one well-formed array: only strings and nesting need following.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::vector<Span> spans;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // -1 while no element is open.
    qsizetype start = -1;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // This comes before the depth changes: an element that is itself an array or object is
        // then still seen at depth 1, and its span includes its opening bracket. The outer "[" is
        // met at depth 0 and starts nothing.
        if (depth == 1 && start < 0 && !isSpace(c) && c != ',' && c != ']')
            start = i;
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
        // A comma between the array's elements, or the bracket that closes it.
        const bool ends = (depth == 1 && c == ',') || (depth == 0 && c == ']');
        // The depth is already lowered here, so the closing bracket of the outer array is the one
        // seen at 0. An empty array reaches this with no element open.
        if (ends && start >= 0) {
            qsizetype end = i;
            // Drops space before the comma: "[1 , 2]" gives (1,1) for its first element. The loop
            // stops at the element's first character at the latest, which is not a space.
            while (end > start && isSpace(json[end - 1]))
                --end;
            spans.push_back({start, end - start});
            start = -1;
        }
    }
    return spans;
}

Expected<boost::json::value, Error> parse(QByteArrayView json) {
    boost::json::basic_parser<Builder> parser(parseOptions());
    boost::json::error_code error;
    const auto used = parser.write_some(false, json.data(), static_cast<std::size_t>(json.size()), error);
    // write_some stops quietly after one complete document, so leftover text such as the second
    // object in "{} {}" has to be made an error here.
    if (!error && used != static_cast<std::size_t>(json.size()))
        error = boost::json::error::extra_data;
    if (error)
        return Unexpected(Error{{},
                                format(u"not valid JSON at byte %lld: %@", saturatingCast<qint64>(used),
                                       QString::fromStdString(error.message()))});
    // The stack holds one finished value only after a parse without error, so the error return has
    // to come first.
    return parser.handler().stack.release();
}

std::optional<boost::json::value> parseAnswer(QStringView answer) {
    const auto object = cutToObject(answer);
    if (!object)
        return std::nullopt;
    auto parsed = parse(*object);
    if (!parsed)
        return std::nullopt;
    return std::move(parsed).value();
}

QByteArray serialize(const boost::json::value& value) {
    QByteArray out;
    appendValue(out, value);
    return out;
}

namespace detail {

// Boost holds an integer as int64 when it fits and as uint64 above that. Whole doubles count as
// integers too, so 3.0 and 1e3 are taken and 3.5 is refused.
qint64 readInt64(const boost::json::value& value) {
    if (const auto* number = value.if_int64())
        return *number;
    if (const auto* number = value.if_uint64()) {
        if (!std::in_range<qint64>(*number))
            failOutOfRange();
        return static_cast<qint64>(*number);
    }
    if (const auto* number = value.if_double(); number && isIntegral(*number)) {
        // The upper test is >= because 2^63 is a double but no qint64, while the largest qint64
        // has no exact double to compare with. -2^63 fits. Casting a double outside the range
        // would be undefined behaviour.
        if (*number < -0x1p63 || *number >= 0x1p63)
            failOutOfRange();
        return static_cast<qint64>(*number);
    }
    fail(QStringLiteral("expected an integer"));
}

quint64 readUInt64(const boost::json::value& value) {
    if (const auto* number = value.if_uint64())
        return *number;
    if (const auto* number = value.if_int64()) {
        if (*number < 0)
            failOutOfRange();
        return static_cast<quint64>(*number);
    }
    if (const auto* number = value.if_double(); number && isIntegral(*number)) {
        // The same bounds for an unsigned target, 0 up to but not including 2^64. -0.0 is not
        // below 0, so it passes and gives 0.
        if (*number < 0 || *number >= 0x1p64)
            failOutOfRange();
        return static_cast<quint64>(*number);
    }
    fail(QStringLiteral("expected an integer"));
}

// Integers must be taken as well, since serialize() writes 5.0 as "5". Beyond 2^53 the conversion
// may round.
double readDouble(const boost::json::value& value) {
    if (const auto* number = value.if_double())
        return *number;
    if (const auto* number = value.if_int64())
        return static_cast<double>(*number);
    if (const auto* number = value.if_uint64())
        return static_cast<double>(*number);
    fail(QStringLiteral("expected a number"));
}

bool readBool(const boost::json::value& value) {
    if (const auto* flag = value.if_bool())
        return *flag;
    fail(QStringLiteral("expected a boolean"));
}

QString readString(const boost::json::value& value) {
    // The length is passed along, so a zero character inside the text does not cut it short.
    if (const auto* text = value.if_string())
        return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
    fail(QStringLiteral("expected a string"));
}

QDateTime readDate(const boost::json::value& value) {
    // Takes integers as well as doubles, because a date on a whole second is written without a
    // fraction.
    if (value.is_number())
        return dateFromReferenceSeconds(readDouble(value));
    fail(QStringLiteral("expected a date (seconds since 2001)"));
}

QUuid readUuid(const boost::json::value& value) {
    static constexpr std::string_view nil = "00000000-0000-0000-0000-000000000000";
    // The size test keeps out the form with braces, two characters longer, which QUuid would read
    // as well. Lower-case digits are accepted.
    if (const auto* text = value.if_string(); text && text->size() == nil.size()) {
        const std::string_view view(text->data(), text->size());
        const QUuid uuid =
            QUuid::fromString(QAnyStringView(QByteArrayView(view.data(), qsizetype(view.size()))));
        // QUuid returns the null UUID for text it cannot read, so only the comparison tells a
        // genuine all-zero UUID from a failure.
        if (!uuid.isNull() || view == nil)
            return uuid;
    }
    fail(QStringLiteral("expected a UUID"));
}

// The result refers into `value` and is good just as long as that value lives unchanged; the same
// goes for readArray() and readRawValue().
const boost::json::object& readObject(const boost::json::value& value) {
    if (const auto* object = value.if_object())
        return *object;
    fail(QStringLiteral("expected an object"));
}

const boost::json::array& readArray(const boost::json::value& value) {
    if (const auto* array = value.if_array())
        return *array;
    fail(QStringLiteral("expected an array"));
}

std::string_view readRawValue(const boost::json::value& value) {
    if (const auto* text = value.if_string())
        return {text->data(), text->size()};
    fail(QStringLiteral("expected a string"));
}

void failUnknownRawValue() {
    fail(QStringLiteral("not one of the known values"));
}

// readInteger() calls this too, for narrower types: 300 passes readInt64() and then fails for an
// 8-bit member.
void failOutOfRange() {
    fail(QStringLiteral("integer out of range"));
}

// appendValue() makes the same replacement again, since a type's own toJson() can build a double
// without coming through here.
boost::json::value writeDouble(double value) {
    return finiteOr(value);
}

boost::json::value writeString(const QString& value) {
    // The bytes need a name of their own so that they live until the Boost string has copied them.
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

boost::json::value writeDate(const QDateTime& value) {
    return secondsSinceReferenceDate(value);
}

boost::json::value writeUuid(const QUuid& value) {
    return writeString(value.toString(QUuid::WithoutBraces).toUpper());
}

} // namespace detail
} // namespace tavlin::json
