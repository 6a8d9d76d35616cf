// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMClientError.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "language/Localized.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <boost/json/parse.hpp>
#include <cmath>

namespace tavlin {

namespace {

namespace js = boost::json;

// Keeps what went wrong in an LLM call and words it for the user. The factories and the public
// constructor fill in the kind and its detail; httpStatus() also works out how long to wait, from
// the Retry-After header or else from the provider's JSON body. The texts are made only when asked
// for: description() picks one by kind, and for a status statusDescription() parses the kept body
// again through providerRefusal(). what() gives the same text as a C string.
constexpr qsizetype longestBodyShown = 280;

// What a provider's error body says, in the shapes the dialects use: {"error": {"message", "type", "code",
// "status", "details": [{"reason"}, {"retryDelay"}]}} (OpenAI, Anthropic, Gemini) or {"error": "…"}.
struct ProviderRefusal {
    QString message;
    QStringList codes; // type, code, status and the details' reasons
    std::optional<std::chrono::seconds> retryDelay;
};

QString qText(const js::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A missing key and a value of another type both give an empty string, so a numeric "code" such as
// 429 is passed over.
QString stringAt(const js::object& object, std::string_view key) {
    const js::value* found = object.if_contains(key);
    return found && found->is_string() ? qText(found->get_string()) : QString();
}

// "37s" or "1.5s", as Gemini gives a retry delay; rounded up to whole seconds.
std::optional<std::chrono::seconds> protobufDuration(const QString& text) {
    if (!text.endsWith(QLatin1Char('s')))
        return std::nullopt;
    const auto seconds = parseDouble(QStringView(text).chopped(1));
    // A negative delay or one above ten million seconds counts as none, whereas
    // retryAfterSeconds() cuts a large number down to that bound. "1.5" passes and becomes 2.
    if (!seconds || *seconds < 0 || *seconds > 1e7)
        return std::nullopt;
    return std::chrono::seconds(qint64(std::ceil(*seconds)));
}

// An entry may carry a reason, a delay, both or neither. Reasons add up in the codes; of several
// delays the last one stays.
void readDetails(const js::array& details, ProviderRefusal& refusal) {
    for (const js::value& detail : details) {
        if (!detail.is_object())
            continue;
        if (const QString reason = stringAt(detail.get_object(), "reason"); !reason.isEmpty())
            refusal.codes.push_back(reason);
        if (auto delay = protobufDuration(stringAt(detail.get_object(), "retryDelay")))
            refusal.retryDelay = delay;
    }
}

// Gives nothing unless the body is a JSON object whose "error" yields a message or a code; a delay
// by itself is not enough. An error with message "Quota exceeded", code 429 and status
// "RESOURCE_EXHAUSTED" gives that message and the single code "RESOURCE_EXHAUSTED".
std::optional<ProviderRefusal> providerRefusal(const QString& body) {
    const QByteArray utf8 = body.toUtf8();
    boost::system::error_code failure;
    const js::value parsed = js::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())), failure);
    if (failure || !parsed.is_object())
        return std::nullopt;
    const js::value* error = parsed.get_object().if_contains("error");
    if (!error)
        return std::nullopt;
    ProviderRefusal refusal;
    if (error->is_string()) {
        refusal.message = qText(error->get_string());
    } else if (error->is_object()) {
        const js::object& fields = error->get_object();
        refusal.message = stringAt(fields, "message");
        for (const char* key : {"type", "code", "status"})
            if (const QString code = stringAt(fields, key); !code.isEmpty())
                refusal.codes.push_back(code);
        if (const js::value* details = fields.if_contains("details"); details && details->is_array())
            readDetails(details->get_array(), refusal);
    }
    // Line breaks and runs of spaces become single spaces, so the message fits into one line of
    // text; a message of blanks alone ends up empty.
    refusal.message = refusal.message.simplified();
    if (refusal.message.isEmpty() && refusal.codes.isEmpty())
        return std::nullopt;
    return refusal;
}

// Retry-After is either whole seconds or an HTTP date.
std::optional<std::chrono::seconds> retryAfterSeconds(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Tried before the date. 99999999 is cut to 10000000, and a negative number is not taken as
    // seconds.
    if (const auto seconds = parseInteger(trimmed); seconds && *seconds >= 0)
        return std::chrono::seconds(std::min<qint64>(*seconds, 10'000'000));
    const QDateTime when = QDateTime::fromString(trimmed, Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    // A date already past means no wait, not a negative one.
    return std::chrono::seconds(std::max<qint64>(0, Clock::shared().now().secsTo(when)));
}

// Looks for part of a word in the message and the codes, so "model" is also found in the code
// "model_not_found".
bool mentions(const ProviderRefusal& refusal, QLatin1StringView word) {
    if (refusal.message.contains(word, Qt::CaseInsensitive))
        return true;
    return std::any_of(refusal.codes.begin(), refusal.codes.end(),
                       [&](const QString& code) { return code.contains(word, Qt::CaseInsensitive); });
}

// A 401 is enough by itself, so the refusal may be null. Under another status the code has to
// match exactly: a 400 whose details give the reason "API_KEY_INVALID" counts as a refused key.
bool refusesKey(int status, const ProviderRefusal* refusal) {
    if (status == 401)
        return true;
    return refusal && (refusal->codes.contains(QLatin1String("API_KEY_INVALID")) ||
                       refusal->codes.contains(QLatin1String("invalid_api_key")));
}

// Minutes are rounded up, so that the user is not told to come back too early: 119 stays "119 s",
// 120 gives 2 min and 121 gives 3 min. A wait of 0 is shown as 1 s.
QString waitText(std::chrono::seconds delay) {
    if (delay.count() >= 120)
        return formatLocalized(localized("Try again in %d min."), (delay.count() + 59) / 60);
    return formatLocalized(localized("Try again in %d s."), std::max<qint64>(1, delay.count()));
}

// Reasons of several dialects share this one list and are compared exactly, case included. One
// that is not listed gets the general sentence at the end.
QString blockText(const QString& reason) {
    if (reason == QLatin1String("refusal"))
        return localized("The model declined to answer.");
    if (reason == QLatin1String("SAFETY") || reason == QLatin1String("IMAGE_SAFETY") ||
        reason == QLatin1String("content_filter"))
        return localized("The provider blocked this answer under its safety rules.");
    if (reason == QLatin1String("RECITATION"))
        return localized("The provider blocked this answer because it repeats protected text.");
    if (reason == QLatin1String("PROHIBITED_CONTENT"))
        return localized("The provider blocked this answer as prohibited content.");
    if (reason == QLatin1String("BLOCKLIST"))
        return localized("The provider blocked this answer because it contains a blocked term.");
    if (reason == QLatin1String("SPII"))
        return localized("The provider blocked this answer because it contains personal information.");
    return localized("The provider blocked this answer.");
}

} // namespace

LLMClientError::LLMClientError(Kind kind)
    : LLMClientError(kind, 0, QString()) {}

LLMClientError::LLMClientError(Kind kind, int status, QString detail)
    : kind_(kind)
    , status_(status)
    , detail_(std::move(detail)) {}

LLMClientError LLMClientError::httpStatus(int status, QString body, QString retryAfter) {
    LLMClientError error(Kind::httpStatus, status, std::move(body));
    error.retryDelay_ = retryAfterSeconds(retryAfter);
    // The header wins; the body is parsed only when the header gave no usable delay. It is read
    // from detail_, since `body` has been moved from by now. With no header and a "retryDelay" of
    // "37s" the delay is 37 seconds.
    if (!error.retryDelay_)
        if (const auto refusal = providerRefusal(error.detail_))
            error.retryDelay_ = refusal->retryDelay;
    return error;
}

LLMClientError LLMClientError::transport(QString message) {
    return LLMClientError(Kind::transport, 0, std::move(message));
}

LLMClientError LLMClientError::blocked(QString reason) {
    return LLMClientError(Kind::blocked, 0, std::move(reason));
}

// The provider's own message where its body carries one, after what the status means for the user; a
// refused key is said alone, since some providers quote part of the key in their message.
QString LLMClientError::statusDescription() const {
    const auto refusal = providerRefusal(detail_);
    QString text;
    if (refusesKey(status_, refusal ? &*refusal : nullptr)) {
        text = localized("The provider refused the API key.");
    } else if (!refusal) {
        // The body has no error in a known form, such as an HTML page from a proxy, so it is shown
        // as it came.
        text = detail_.trimmed();
    } else {
        // The parts go from general to particular. A 429 with a delay of 37 seconds and the
        // message "Quota exceeded" reads "HTTP 429: The provider is limiting requests. Try again
        // in 37 s. Quota exceeded".
        QStringList parts;
        if (status_ == 404 && mentions(*refusal, QLatin1String("model")))
            parts.push_back(localized("The model was not found."));
        if (status_ == 429) {
            parts.push_back(localized("The provider is limiting requests."));
            if (retryDelay_)
                parts.push_back(waitText(*retryDelay_));
        }
        // A body of codes alone still says more than the status does.
        parts.push_back(refusal->message.isEmpty() ? refusal->codes.join(QStringLiteral(", "))
                                                   : refusal->message);
        text = parts.join(QLatin1Char(' '));
    }
    // The limit applies to the text alone; the "HTTP 404: " in front is added on top.
    return QStringLiteral("HTTP ") + QString::number(status_) + QStringLiteral(": ") +
           graphemePrefix(text, longestBodyShown);
}

QString LLMClientError::description() const {
    switch (kind_) {
    case Kind::httpStatus:
        return statusDescription();
    case Kind::transport:
        return detail_;
    case Kind::missingAPIKey:
        return localized("API key is required for this provider.");
    case Kind::invalidBaseURL:
        return localized("The base URL is invalid.");
    case Kind::emptyModel:
        return localized("The model name is required.");
    case Kind::malformedResponse:
        return localized("The provider returned an unexpected response.");
    case Kind::truncated:
        return localized("The model used up its token limit before it wrote an answer.");
    case Kind::blocked:
        return blockText(detail_);
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // enum switches can report a new kind without a text.
    return QString();
}

// The text is kept in the mutable member so that the returned pointer outlives the call; it holds
// until the next what() or the end of the error. Building the text may throw, which noexcept would
// turn into termination, hence the fixed literal.
const char* LLMClientError::what() const noexcept {
    try {
        what_ = description().toStdString();
    } catch (...) {
        return "LLM request failed";
    }
    return what_.c_str();
}

} // namespace tavlin
