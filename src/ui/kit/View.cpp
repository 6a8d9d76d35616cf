// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/View.h"

#include <QBoxLayout>
#include <QWidget>

namespace tavlin::kit {

View::View(QWidget* widget) {
    // The widget is built once: a second build would hand the same widget to a second parent.
    make_ = std::make_shared<std::function<QWidget*()>>([widget, built = false]() mutable {
        Q_ASSERT_X(!built, "View", "a view of a made widget is built a second time");
        built = true;
        return widget;
    });
}

QWidget* View::build() const {
    return make_ ? (*make_)() : new QWidget;
}

void View::addTo(QBoxLayout& layout, Qt::Alignment alignment) const {
    if (nothing_)
        return;
    if (stretch_ > 0)
        layout.addStretch(stretch_);
    else if (space_ >= 0)
        layout.addSpacing(space_);
    else
        layout.addWidget(build(), 0, alignment);
}

} // namespace tavlin::kit
