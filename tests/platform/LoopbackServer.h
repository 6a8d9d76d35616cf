// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Test-only: a tiny HTTP/1.1 server on 127.0.0.1 that answers with whatever the test's responder
// returns, answers late, or stays silent; it records every request and every closed connection.

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTcpSocket;

namespace tavlin::test {

struct ReceivedRequest {
    QByteArray method;
    QByteArray target; // path and query as sent
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

QByteArray httpAnswer(int status, const QByteArray& body = {},
                      const std::vector<std::pair<QByteArray, QByteArray>>& headers = {});

class LoopbackServer {
public:
    // The raw bytes to send back, or nothing to stay silent.
    using Responder = std::function<std::optional<QByteArray>(const ReceivedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    void respond(Responder responder) { responder_ = std::move(responder); }
    void answerAfter(std::chrono::milliseconds delay) { delay_ = delay; }

    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;
    const std::vector<ReceivedRequest>& requests() const { return requests_; }
    int openConnections() const { return open_; }

private:
    void accept(QTcpSocket* socket);
    void readFrom(QTcpSocket* socket);

    QTcpServer server_;
    Responder responder_;
    std::chrono::milliseconds delay_{0};
    std::vector<ReceivedRequest> requests_;
    int open_ = 0;
};

} // namespace tavlin::test
