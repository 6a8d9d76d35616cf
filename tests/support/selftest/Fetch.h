// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Test-only: one HTTP request to the stand-ins, answered before it returns.

#include <QByteArray>
#include <QNetworkReply>
#include <QUrl>

namespace tavlin::test {

struct Answer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    qint64 elapsedMs = 0;
    QByteArray contentType;
};

Answer fetch(const QUrl& url, const QByteArray& method = "GET", const QByteArray& body = {},
             int transferTimeoutMs = 5000);

} // namespace tavlin::test
