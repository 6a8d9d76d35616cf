// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/DesktopNotifier.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tavlin {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
constexpr int defaultExpiry = -1; // the server decides
} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QString appName)
    : bus_(std::move(bus))
    , appName_(std::move(appName)) {}

void DesktopNotifier::notify(const QString& title, const QString& body) {
    if (!bus_.isConnected()) {
        qCWarning(logDesktop, "✕ notification not shown: no session bus");
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The server may read the body as markup, so it is escaped; the summary is plain text by definition.
    // Shown as a banner with the desktop's sound for a new message, also while the program is in front.
    const QVariantMap hints{{QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}};
    call << appName_ << 0u << QString() << title << body.toHtmlEscaped() << QStringList() << hints
         << defaultExpiry;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isError())
                qCWarning(logDesktop, "✕ notification not shown: %s", qUtf8Printable(reply.error().name()));
            finished->deleteLater();
        });
}

} // namespace tavlin
