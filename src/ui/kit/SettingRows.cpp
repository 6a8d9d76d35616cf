// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/SettingRows.h"

#include "ui/kit/FormRow.h"
#include "ui/kit/Switch.h"

#include <QComboBox>

namespace tavlin::kit {

namespace {

// Builds form rows whose control mirrors a stored setting. Each control follows the setting's
// changed signal; a user's action writes to the setting and then reads it back, so the control
// ends on what is stored.
QWidget* formRow(const SettingRowParts& parts, QWidget* control) {
    FormRow row{parts.title, View(control)};
    if (parts.symbol)
        row.symbol(*parts.symbol);
    return row.build();
}

} // namespace

QWidget* SwitchRow::build() const {
    auto* view = new SwitchView(setting_.value(), parts_.title);
    view->setObjectName(parts_.objectName);
    // The lambdas capture the setting itself, not this row, which may be a temporary gone after
    // build.
    Setting<bool>& setting = setting_;
    QObject::connect(&setting, &SettingSignals::changed, view,
                     [view, &setting] { view->setChecked(setting.value()); });
    // A value the setting's rule refuses leaves the switch showing what is stored.
    QObject::connect(view, &QAbstractButton::toggled, view, [view, &setting](bool on) {
        if (on != setting.value())
            setting.set(on);
        // If on is refused while off is stored, this emits toggled(false); that nested call
        // matches the stored value and writes nothing.
        view->setChecked(setting.value());
    });
    return formRow(parts_, view);
}

QWidget* pickerRow(const SettingRowParts& parts, const std::vector<PickerChoice>& choices,
                   SettingSignals& changes, std::function<QVariant()> read,
                   std::function<void(const QVariant&)> write) {
    QComboBox* box = popUpField(parts.objectName, parts.title);
    for (const PickerChoice& choice : choices)
        box->addItem(choice.title, choice.value);
    // findData gives -1 for a value not among the choices, which clears the selection.
    const auto show = [box, read = std::move(read)] { box->setCurrentIndex(box->findData(read())); };
    show();
    QObject::connect(&changes, &SettingSignals::changed, box, show);
    // activated fires for user choices only, so show's setCurrentIndex cannot write back.
    QObject::connect(box, &QComboBox::activated, box, [box, show, write = std::move(write)](int index) {
        write(box->itemData(index));
        show();
    });
    return formRow(parts, box);
}

} // namespace tavlin::kit
