// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The data a store web page carries for its own scripts: a JSON document inside
// <script id="serialized-server-data">. The in-app purchase list and the store semantics are read from it.

#include <QByteArray>
#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>

namespace tavlin::StorePageData {

// The text between the tag that carries the id and the next "</script>", as UTF-8; nothing when either
// is missing.
std::optional<QByteArray> serializedServerData(QStringView html);

// Decodes the six character references the page leaves in its texts and trims the ends.
QString cleanPageText(QString text);

// The object that describes the page. The document is either an object whose "data" array holds it in
// the "data" of its first element, or, as pages have been sent since late 2025, that array itself.
const boost::json::object* pageObject(const boost::json::value& document);

// Small steps into the page data: nothing when the key is missing or holds another type.
const boost::json::object* objectAt(const boost::json::object& object, std::string_view key);
const boost::json::array* arrayAt(const boost::json::object& object, std::string_view key);
std::optional<QString> textAt(const boost::json::object& object, std::string_view key);

} // namespace tavlin::StorePageData
