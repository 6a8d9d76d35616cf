// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A group of a settings form: an optional header above, the rows on a card with hairlines between them,
// and optional footer lines below.
//
//   FormSection{{.header = localized("AI Engine"), .footer = {localized("Keys stay on this device.")}},
//               {accountRows..., addRow, SwitchRow{autoAudit, localized("Auto Review")}}}

#include "ui/kit/View.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tavlin::kit {

struct FormSectionParts {
    QString header = {};
    QStringList footer = {};
    QString name = {};
};

class FormSection {
public:
    FormSection(FormSectionParts parts, std::vector<View> rows)
        : parts_(std::move(parts))
        , rows_(std::move(rows)) {}
    QWidget* build() const;

private:
    FormSectionParts parts_;
    std::vector<View> rows_;
};

// One row of a form drawn as a pressable line: its content, then a chevron; the whole row takes the click.
struct FormLink {
    View content;
    std::function<void()> action;
    QString accessibleName;
    QWidget* build() const;
};

} // namespace tavlin::kit
