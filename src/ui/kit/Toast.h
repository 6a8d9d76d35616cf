// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A short confirmation over the bottom of a screen. The screen owns the message; the toast shows it and
// clears it 1.6 s after it last changed (setting the same text again does not restart the wait). When the
// toast goes away first, the message is left as it is.
//
//   toast_ = new ToastModifier(page, [=] { model.clearToast(); });
//   connect(&model, &Model::toastChanged, toast_, [=] { toast_->setMessage(model.toast()); });

#include "core/TaskScope.h"

#include <QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace tavlin::kit {

// A confirmation carries a check mark; a failure a warning sign, so it never reads as done.
enum class ToastKind { confirmation, failure };

// The capsule: its sign and the message, shown as written.
class ToastBanner : public QWidget {
    Q_OBJECT
public:
    explicit ToastBanner(QString message, QWidget* parent = nullptr);
    const QString& message() const { return message_; }
    void setMessage(const QString& message, ToastKind kind = ToastKind::confirmation);
    ToastKind kind() const { return kind_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString message_;
    ToastKind kind_ = ToastKind::confirmation;
};

class ToastModifier : public QWidget {
    Q_OBJECT
public:
    // Lays itself over the bottom centre of `content`; `clear` sets the owner's message to none.
    ToastModifier(QWidget* content, std::function<void()> clear);

    void setMessage(const std::optional<QString>& message, ToastKind kind = ToastKind::confirmation);
    std::optional<QString> message() const { return message_; }
    // Whether the banner has finished coming in and stands at its place.
    bool isFullyShown() const { return isVisible() && shown_ >= 1; }

    static constexpr std::chrono::milliseconds showFor{1600};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void animateTo(qreal end);

    std::function<void()> clear_;
    std::optional<QString> message_;
    ToastBanner* banner_;
    QVariantAnimation* reveal_;
    qreal shown_ = 0; // 0 hidden .. 1 fully in
    TaskScope wait_;
};

} // namespace tavlin::kit
