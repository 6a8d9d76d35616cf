// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Stack.h"

#include <QBoxLayout>
#include <QWidget>

namespace tavlin::kit {

namespace {

// Builds rows and columns as plain widgets with a QBoxLayout. Both build methods hand their
// direction, options and children to one helper, which works out the cross alignment once and then
// lets the children add themselves to the layout in order.
Qt::Alignment crossAlignment(Align align, bool horizontal) {
    switch (align) {
    case Align::fill:
        // In a box layout an item without an alignment flag fills its cell, so a flag here would
        // stop children from stretching.
        return {};
    case Align::leading:
        return horizontal ? Qt::AlignTop : Qt::AlignLeading;
    case Align::center:
        return horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
    case Align::trailing:
        return horizontal ? Qt::AlignBottom : Qt::AlignTrailing;
    }
    return {};
}

// The widget is returned without a parent, so the caller has to place it or delete it.
QWidget* buildStack(QBoxLayout::Direction direction, const StackOptions& options,
                    const std::vector<View>& children) {
    auto* widget = new QWidget;
    widget->setObjectName(options.name);
    auto* layout = new QBoxLayout(direction, widget);
    layout->setContentsMargins(options.padding.margins());
    layout->setSpacing(options.spacing);
    const Qt::Alignment alignment = crossAlignment(options.align, direction == QBoxLayout::LeftToRight);
    for (const View& child : children)
        child.addTo(*layout, alignment);
    return widget;
}

} // namespace

QWidget* Row::build() const {
    return buildStack(QBoxLayout::LeftToRight, options_, children_);
}

QWidget* Column::build() const {
    return buildStack(QBoxLayout::TopToBottom, options_, children_);
}

} // namespace tavlin::kit
