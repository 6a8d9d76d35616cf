// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's own backend, as the stand-ins play it under /backend: it registers devices, checks the
// signature of every signed POST for real, answers 401 "invalid_key" for a key it does not know (or no
// longer knows), and serves the scan configuration and the launch lists. Tests reach its state through
// BackendStandIn::of(server).

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <map>
#include <vector>

namespace tavlin::standins {

class StandInServer;
struct ReceivedRequest;
struct Reply;

class BackendStandIn final : public QObject {
    Q_OBJECT
public:
    struct Upload {
        QString path; // "/api/snapshot", without the /backend in front
        QString keyId;
        QJsonObject body;
    };

    explicit BackendStandIn(StandInServer& server);
    static BackendStandIn* of(StandInServer& server);

    // Forgets every key issued so far: the next signed request is answered 401 "invalid_key".
    void revokeKeys();
    // Issues this key id (and a secret) at the next registration, as a misbehaving backend might.
    void issueKeyIdOnce(QString keyId);
    void setConfig(QJsonObject config) { config_ = std::move(config); }

    int registrations() const { return registrations_; }
    const std::vector<Upload>& uploads() const { return uploads_; }

    Reply answer(const ReceivedRequest& request);

private:
    Reply registerDevice();
    Reply signedPost(const ReceivedRequest& request, const QString& path);
    Reply launches(const ReceivedRequest& request) const;

    StandInServer& server_;
    std::map<QString, QString> secrets_; // key id to secret
    QString nextKeyId_;
    int registrations_ = 0;
    std::vector<Upload> uploads_;
    QJsonObject config_;
};

} // namespace tavlin::standins
