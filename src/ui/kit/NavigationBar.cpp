// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/NavigationBar.h"

#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"

#include <QPointer>

namespace tavlin::kit {

// Builds a title bar whose back button pops the nearest navigation stack above it. The search
// starts at the parent, so a stack passed in is not its own answer, and a null widget or no stack
// gives null.
NavigationStack* enclosingStack(const QWidget* widget) {
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (auto* stack = qobject_cast<NavigationStack*>(parent))
            return stack;
    return nullptr;
}

QWidget* NavigationBar::build() const {
    auto* back = Button{localized("Back"), {}, ButtonKind::plain}
                     .symbol("chevron.left")
                     .name(QStringLiteral("navigationBack"))
                     .build();
    std::vector<View> children{View(back), Text{title_, Font::pageTitle}.lines(1), Stretch{}};
    for (const View& view : trailing_)
        children.push_back(view);
    QWidget* bar =
        Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(12, 8)}, std::move(children)}
            .build();
    QPointer<QWidget> guard = bar;
    // The stack is looked up at each click, not here, so the bar can be put into its stack after
    // it is built. Outside any stack a click does nothing. With `bar` as context, the connection
    // ends when the bar is destroyed.
    QObject::connect(qobject_cast<QAbstractButton*>(back), &QAbstractButton::clicked, bar, [guard] {
        if (NavigationStack* stack = enclosingStack(guard))
            stack->pop();
    });
    return bar;
}

} // namespace tavlin::kit
