// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Local notifications through the desktop's notification service on the session bus. Title and body are
// shown as plain text, with the sound of a new message. A notification that cannot be shown is logged and
// otherwise ignored.

#include <QDBusConnection>
#include <QString>

namespace tavlin {

class DesktopNotifier {
public:
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                             QString appName = QStringLiteral("Tavlin Online"));

    void notify(const QString& title, const QString& body);

private:
    QDBusConnection bus_;
    QString appName_;
};

} // namespace tavlin
