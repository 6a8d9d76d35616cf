// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StorePageData.h"

#include <boost/json/value.hpp>

namespace tavlin::StorePageData {

// Gets from the raw HTML of a store page to the values inside its embedded JSON.
// serializedServerData() cuts the JSON text out, the caller parses it, pageObject() finds the
// object describing the page, and objectAt(), arrayAt() and textAt() step on from there. The
// object and array steps return pointers into the parsed document, so that document must outlive
// them; textAt() returns a copy.
std::optional<QByteArray> serializedServerData(QStringView html) {
    static constexpr QStringView marker = u"id=\"serialized-server-data\"";
    const qsizetype found = html.indexOf(marker);
    if (found < 0)
        return std::nullopt;
    // The search starts behind the id, so further attributes of the same tag are passed over
    // before the content begins.
    const qsizetype tagEnd = html.indexOf(u'>', found + marker.size());
    if (tagEnd < 0)
        return std::nullopt;
    const qsizetype scriptEnd = html.indexOf(u"</script>", tagEnd + 1);
    if (scriptEnd < 0)
        return std::nullopt;
    // Both offsets leave out the tag brackets. With tagEnd at 35 and scriptEnd at 39, the slice
    // starts at 36 and has 39 - 35 - 1 = 3 characters.
    return html.sliced(tagEnd + 1, scriptEnd - tagEnd - 1).toUtf8();
}

QString cleanPageText(QString text) {
    static const std::pair<QString, QString> references[] = {
        {QStringLiteral("&amp;"), QStringLiteral("&")}, {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},  {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("&#39;"), QStringLiteral("'")}, {QStringLiteral("&apos;"), QStringLiteral("'")},
    };
    for (const auto& [reference, character] : references)
        text.replace(reference, character);
    return text.trimmed();
}

const boost::json::object* objectAt(const boost::json::object& object, std::string_view key) {
    const boost::json::value* found = object.if_contains(boost::json::string_view(key.data(), key.size()));
    // if_object() gives null for a value of another type, so a wrong type and a missing key look
    // the same to the caller.
    return found ? found->if_object() : nullptr;
}

const boost::json::array* arrayAt(const boost::json::object& object, std::string_view key) {
    const boost::json::value* found = object.if_contains(boost::json::string_view(key.data(), key.size()));
    return found ? found->if_array() : nullptr;
}

std::optional<QString> textAt(const boost::json::object& object, std::string_view key) {
    const boost::json::value* found = object.if_contains(boost::json::string_view(key.data(), key.size()));
    if (!found || !found->is_string())
        return std::nullopt;
    const boost::json::string& text = found->get_string();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const boost::json::object* pageObject(const boost::json::value& document) {
    // Null unless the document itself is the array; for an object the next step replaces it with
    // the "data" array. Any other kind of document leaves it null and ends in the check below.
    const boost::json::array* elements = document.if_array();
    if (const boost::json::object* root = document.if_object())
        elements = arrayAt(*root, "data");
    if (!elements || elements->empty())
        return nullptr;
    const boost::json::object* first = elements->front().if_object();
    return first ? objectAt(*first, "data") : nullptr;
}

} // namespace tavlin::StorePageData
