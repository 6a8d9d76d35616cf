// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The appearance setting and the look it gives, observable: `effectiveChanged` fires when the drawn look
// changes, whether the user chose another mode or the desktop switched while the mode is "system".

#include "graphics/appearance/AppAppearance.h"

#include <QObject>

namespace tavlin {

class Defaults;
class DesktopColorScheme;

class AppearanceSetting : public QObject {
    Q_OBJECT
public:
    static inline const QString key = QStringLiteral("appearance.mode");

    AppearanceSetting(Defaults& defaults, DesktopColorScheme& desktop, QObject* parent = nullptr);

    // The stored text, "system" when nothing is stored.
    QString raw() const;
    void setRaw(const QString& raw);
    Appearance effective() const { return effective_; }
    // Stores the opposite of the look on screen, always an explicit "light" or "dark".
    void toggle();

Q_SIGNALS:
    void effectiveChanged(Appearance appearance);

private:
    void update();

    Defaults& defaults_;
    DesktopColorScheme& desktop_;
    Appearance effective_;
};

} // namespace tavlin
