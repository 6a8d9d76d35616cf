// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A whole number changed one step at a time between two bounds.
//
//   Stepper{concurrency, {1, 8}, [=](int value) { settings.setConcurrency(value); }, localized("Requests")}

#include <QWidget>
#include <functional>

namespace tavlin::kit {

class KitButton;
class TextView;

class StepperView : public QWidget {
    Q_OBJECT
public:
    StepperView(int value, int minimum, int maximum, QString accessibleName, QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int value);
    // Names the stepper and its two buttons after it, so that a rebuilt part finds a focused button again.
    void setName(const QString& name);

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    int value_, minimum_, maximum_;
    KitButton* down_;
    KitButton* up_;
    TextView* shown_;
};

struct StepRange {
    int minimum = 0;
    int maximum = 100;
};

class Stepper {
public:
    Stepper(int value, StepRange range, std::function<void(int)> onChange, QString accessibleName)
        : value_(value)
        , range_(range)
        , onChange_(std::move(onChange))
        , name_(std::move(accessibleName)) {}
    Stepper& name(QString objectName) {
        objectName_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    int value_;
    StepRange range_;
    std::function<void(int)> onChange_;
    QString name_;
    QString objectName_;
};

} // namespace tavlin::kit
