// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The texts with which an app describes itself on its store page in one storefront. An empty text means
// the page did not give it; the promotional text is never read from the page and stays empty.

#include <QByteArrayView>
#include <QString>

namespace tavlin {

struct StoreSemantics {
    QString subtitle;
    QString promotionalText;
    QString descriptionText;

    friend bool operator==(const StoreSemantics&, const StoreSemantics&) = default;
};

// Each text on its own: a missing or mistyped step leaves that one empty.
StoreSemantics parseStoreSemantics(QByteArrayView pageData);

} // namespace tavlin
