// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "launches/AtomReader.h"

#include <QXmlStreamReader>
#include <optional>

namespace tavlin::AtomReader {

// Pulls tokens from a stream reader and passes element starts, element ends and text to the
// handler in document order, on the caller's thread. Events sent before an error are not taken
// back, so the caller has to check the result before using what the handler gathered. The views
// handed over are only good during the call; a handler that keeps text must copy it.
bool read(QByteArrayView xml, AtomHandler& handler) {
    QXmlStreamReader reader(xml.toByteArray());
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            handler.elementStarted(reader.qualifiedName(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            handler.elementEnded(reader.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                handler.cdata(reader.text());
            else
                handler.characters(reader.text());
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the reader does not know stands for nothing.
            break;
        // Comments, processing instructions and the document's start and end are passed over. An
        // invalid token also lands here, and atEnd() then ends the loop.
        default:
            break;
        }
    }
    return !reader.hasError();
}

// An attribute that is present but empty gives an empty string, not none.
std::optional<QString> attribute(const QXmlStreamAttributes& attributes, QStringView name) {
    for (const QXmlStreamAttribute& item : attributes)
        if (item.qualifiedName() == name)
            return item.value().toString();
    return std::nullopt;
}

} // namespace tavlin::AtomReader
