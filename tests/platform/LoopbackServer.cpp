// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/platform/LoopbackServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace tavlin::test {

namespace {

// Runs the server on the event loop of the thread that made it, so a test has to keep that loop
// turning to be answered. Bytes from a socket gather in its "buffer" property until takeRequest
// can cut a whole request from the front. The request is then recorded, handed to the responder,
// and the answer written after the delay. Connections are kept open after an answer, so several
// requests may come through one socket.
QByteArray reasonFor(int status) {
    return status < 400 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Error");
}

// One complete request from the front of `buffer`, removed from it; nothing while it is still partial.
std::optional<ReceivedRequest> takeRequest(QByteArray& buffer) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    ReceivedRequest request;
    // value() gives an empty array for a part that is not there, so a malformed request line
    // yields empty fields instead of an out-of-range access.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.emplace_back(lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing Content-Length reads as an empty value and so as 0, meaning no body. With the head
    // ending at 30 and a length of 5, the buffer must hold 39 bytes.
    const qsizetype length = request.header("Content-Length").toLongLong();
    if (buffer.size() < headEnd + 4 + length)
        return std::nullopt;
    request.body = buffer.mid(headEnd + 4, length);
    // The buffer is changed here and nowhere earlier, so a partial request stays whole and is
    // parsed again from its start when more arrives.
    buffer.remove(0, headEnd + 4 + length);
    return request;
}

} // namespace

// Returns the first match, ignoring case. An absent header and an empty one look the same here;
// hasHeader tells them apart.
QByteArray ReceivedRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool ReceivedRequest::hasHeader(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray httpAnswer(int status, const QByteArray& body,
                      const std::vector<std::pair<QByteArray, QByteArray>>& headers) {
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonFor(status) + "\r\n";
    for (const auto& [name, value] : headers)
        answer += name + ": " + value + "\r\n";
    // The length is counted from the body, so a client knows where the answer ends although the
    // connection stays open.
    answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return answer;
}

LoopbackServer::LoopbackServer() {
    responder_ = [](const ReceivedRequest&) { return httpAnswer(200, "ok"); };
    // With no port given the system picks a free one, which url() reads back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            accept(socket);
    });
}

LoopbackServer::~LoopbackServer() {
    server_.close();
    // The sockets are children of server_, which is destroyed after the other members. Closing
    // them then would emit disconnected, and the handler would touch a counter that is already
    // gone.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->disconnect();
}

QUrl LoopbackServer::url(const QString& pathAndQuery) const {
    // The path is appended after arg(), so a percent escape in it is not taken for a place marker.
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) + pathAndQuery);
}

void LoopbackServer::accept(QTcpSocket* socket) {
    ++open_;
    socket->setProperty("buffer", QByteArray());
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        --open_;
        socket->deleteLater();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readFrom(socket); });
}

void LoopbackServer::readFrom(QTcpSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    while (std::optional<ReceivedRequest> request = takeRequest(buffer)) {
        requests_.push_back(*request);
        std::optional<QByteArray> answer = responder_(*request);
        if (!answer)
            continue;
        // The bytes and the delay are fixed when the request is read; a later answerAfter affects
        // later requests. The socket is the timer's context, so an answer for a deleted socket is
        // dropped.
        QTimer::singleShot(delay_, socket, [socket = QPointer<QTcpSocket>(socket), bytes = *answer] {
            if (socket)
                socket->write(bytes);
        });
    }
    socket->setProperty("buffer", buffer);
}

} // namespace tavlin::test
