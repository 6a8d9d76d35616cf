// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The XML walk under both readers of the launch site's Atom feed. It hands each event to a handler with
// element names exactly as the document writes them (no namespace processing), character data and CDATA
// blocks told apart, and says at the end whether the document was well formed. What an event means is
// the handler's business: the new-launches list and the launch radar read the same feed by different rules.

#include <QByteArrayView>
#include <QStringView>
#include <QXmlStreamAttributes>
#include <optional>

namespace tavlin {

class AtomHandler {
public:
    virtual ~AtomHandler() = default;
    virtual void elementStarted(QStringView name, const QXmlStreamAttributes& attributes) = 0;
    virtual void characters(QStringView text) = 0;
    virtual void cdata(QStringView text) = 0;
    virtual void elementEnded(QStringView name) = 0;
};

namespace AtomReader {

// Events up to the end or the first error; false when the XML broke off or was malformed.
bool read(QByteArrayView xml, AtomHandler& handler);

// The value of an attribute named exactly `name`; none when it is absent.
std::optional<QString> attribute(const QXmlStreamAttributes& attributes, QStringView name);

} // namespace AtomReader

} // namespace tavlin
