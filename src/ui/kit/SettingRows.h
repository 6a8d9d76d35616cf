// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Rows of a settings form that show one `Setting<T>`. The title is written once: it labels the row and
// names its control for assistive technology. The control follows the setting's `changed`, whoever wrote
// it, and a choice the user makes is stored through the setting only when it differs from the value read.
//
//   SwitchRow{crowdSharing, localized("Sync Server Data")}.symbol("arrow.triangle.2.circlepath")
//   PickerRow<qint64>{concurrency, {{u"2"_s, 2}, {u"4"_s, 4}}, localized("Concurrent Requests")}
//       .name(u"concurrencyPicker"_s)

#include "graphics/Symbol.h"
#include "platform/Setting.h"
#include "ui/kit/Picker.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace tavlin::kit {

// What every setting row has besides its control: the title, an optional symbol before it and the
// control's object name.
struct SettingRowParts {
    QString title;
    std::optional<Symbol> symbol = {};
    QString objectName = {};
};

// What a setting row is told besides its setting, returning the row itself.
template <class Row>
class SettingRowBuilder {
public:
    // A symbol before the title.
    Row& symbol(Symbol symbol) {
        parts_.symbol = symbol;
        return static_cast<Row&>(*this);
    }
    Row& name(QString objectName) {
        parts_.objectName = std::move(objectName);
        return static_cast<Row&>(*this);
    }

protected:
    SettingRowParts parts_;

private:
    friend Row;
    explicit SettingRowBuilder(QString title)
        : parts_{.title = std::move(title)} {}
};

// The row of a setting that is on or off.
class SwitchRow : public SettingRowBuilder<SwitchRow> {
public:
    SwitchRow(Setting<bool>& setting, QString title)
        : SettingRowBuilder(std::move(title))
        , setting_(setting) {}
    QWidget* build() const;

private:
    Setting<bool>& setting_;
};

// The pop-up of a setting with a fixed set of values. A stored value that is none of them shows no choice
// as chosen, and stays stored until the user picks one.
QWidget* pickerRow(const SettingRowParts& parts, const std::vector<PickerChoice>& choices,
                   SettingSignals& changes, std::function<QVariant()> read,
                   std::function<void(const QVariant&)> write);

template <class T>
class PickerRow : public SettingRowBuilder<PickerRow<T>> {
public:
    struct Choice {
        QString title;
        T value;
    };

    PickerRow(Setting<T>& setting, std::vector<Choice> choices, QString title)
        : SettingRowBuilder<PickerRow<T>>(std::move(title))
        , setting_(setting)
        , choices_(std::move(choices)) {}

    QWidget* build() const {
        std::vector<PickerChoice> shown;
        shown.reserve(choices_.size());
        for (const Choice& choice : choices_)
            shown.push_back({choice.title, QVariant::fromValue(choice.value)});
        Setting<T>& setting = setting_;
        return pickerRow(
            this->parts_, shown, setting, [&setting] { return QVariant::fromValue(setting.value()); },
            [&setting](const QVariant& picked) {
                const T value = picked.value<T>();
                if (value != setting.value())
                    setting.set(value);
            });
    }

private:
    Setting<T>& setting_;
    std::vector<Choice> choices_;
};

} // namespace tavlin::kit
