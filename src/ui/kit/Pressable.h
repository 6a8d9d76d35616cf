// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What can be pressed: by mouse, by Space, Enter or Return when focused, with an accessible name. The
// kit's buttons, chips, switches and pressable rows share it.
//
//   Pressable{Row{...}, [=] { open(app); }, displayName(app)}

#include "ui/kit/View.h"

#include <QAbstractButton>
#include <QString>

namespace tavlin::kit {

class PressableBase : public QAbstractButton {
    Q_OBJECT
public:
    explicit PressableBase(QString accessibleName, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Pressed, hovered and focused, for painting.
    bool isHovered() const { return underMouse(); }
    void paintFocusRing(class QPainter& painter, const QRectF& shape, qreal radius) const;
    void changeEvent(QEvent* event) override;
};

// A pressable area around any content; hover and focus are drawn behind and around it.
class PressableArea : public PressableBase {
    Q_OBJECT
public:
    PressableArea(QWidget* content, QString accessibleName, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Pressable {
public:
    Pressable(View content, std::function<void()> action, QString accessibleName)
        : content_(std::move(content))
        , action_(std::move(action))
        , name_(std::move(accessibleName)) {}
    Pressable& name(QString objectName) {
        objectName_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    View content_;
    std::function<void()> action_;
    QString name_;
    QString objectName_;
};

} // namespace tavlin::kit
