// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The bar at the top of a page pushed on a navigation stack: a back button that pops the stack the page
// is on, the page's title, and what the page puts at the trailing side.
//
//   Column{{.spacing = 0}, NavigationBar{localized("Ratings & Reviews")}, content}
//   NavigationBar{displayName(app), {favoriteButton}}

#include "ui/kit/View.h"

#include <QString>
#include <vector>

class QWidget;

namespace tavlin::kit {

class NavigationStack;

// The navigation stack `widget` is shown in, or none.
NavigationStack* enclosingStack(const QWidget* widget);

class NavigationBar {
public:
    explicit NavigationBar(QString title, std::vector<View> trailing = {})
        : title_(std::move(title))
        , trailing_(std::move(trailing)) {}
    QWidget* build() const;

private:
    QString title_;
    std::vector<View> trailing_;
};

} // namespace tavlin::kit
