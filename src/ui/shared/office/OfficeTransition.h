// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A progress from 0 to 1 over a fixed time and curve, for the office's shift, selection and collapse. It
// runs only when asked to animate (the owner is on screen and motion is wanted); otherwise it jumps to 1 at
// once, so nothing hidden keeps a timer.

#include <QEasingCurve>
#include <QObject>

class QVariantAnimation;

namespace tavlin {

class OfficeTransition : public QObject {
    Q_OBJECT

public:
    OfficeTransition(int milliseconds, QEasingCurve curve, QObject* parent);

    // Starts again from 0, or ends at once.
    void start(bool animate);
    void finish();
    bool isRunning() const;
    // The eased progress; 1 when not running.
    double progress() const;

Q_SIGNALS:
    // Every step, the last one at 1.
    void advanced(double progress);

private:
    QVariantAnimation* animation_;
};

} // namespace tavlin
