// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A screen's frame: a header above a body that takes the height left, a bar below it when there is one, and
// a toast over the body's bottom. The page owns the toast's message: `toast()` reads it while it shows,
// and it is none again once the toast has gone.
//
//   class FavoritesView : public kit::Page { ... };
//   headerSlot(QMargins(16, 12, 16, 8))->addWidget(bar);   setBody(body);
//   showToast(localized("Added to Favorites"));

#include "ui/kit/Toast.h"

#include <QMargins>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace tavlin::kit {

class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);

    // A fixed part of the header, under the parts added before it.
    void addHeader(QWidget* header);
    // A place in the header, inside `margins`, for a part the page puts in and replaces later.
    QVBoxLayout* headerSlot(QMargins margins);
    // The body, once; the toast lies over its bottom.
    void setBody(QWidget* body);
    // A place below the body for a bar the page puts in and takes away later.
    QVBoxLayout* footerSlot(QMargins margins = {});

    const std::optional<QString>& toast() const { return toast_; }
    void showToast(std::optional<QString> message, ToastKind kind = ToastKind::confirmation);

private:
    QVBoxLayout* column_;
    int headerParts_ = 0;
    QWidget* body_ = nullptr;
    ToastModifier* toastView_ = nullptr;
    std::optional<QString> toast_;
};

} // namespace tavlin::kit
