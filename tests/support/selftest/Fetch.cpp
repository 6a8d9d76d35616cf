// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/selftest/Fetch.h"

#include "tests/support/RunTask.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <gtest/gtest.h>

namespace tavlin::test {

// Sends one request through a manager of its own and spins until the reply finishes, then copies
// what the tests need into an Answer.
Answer fetch(const QUrl& url, const QByteArray& method, const QByteArray& body, int transferTimeoutMs) {
    QNetworkAccessManager manager;
    // Keeps a proxy set on the computer from coming between the test and the local server.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    request.setRawHeader("X-Probe", "yes");
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    EXPECT_TRUE(spinUntil([&] { return reply->isFinished(); }));
    // With no HTTP answer the attribute is empty and the status becomes 0. The body and headers
    // are read here because the reply is deleted next.
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                  reply->error(), clock.elapsed(),
                  reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    delete reply;
    return answer;
}

} // namespace tavlin::test
