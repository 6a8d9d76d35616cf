// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Coffee & Code": the three tips with their store prices, a quantity for each, buying one, thanks when it
// went through and an alert when it did not. It keeps nothing: each opening has a store of its own.

#include "core/TaskScope.h"
#include "tips/TipStore.h"

#include <QMap>
#include <QWidget>
#include <memory>
#include <optional>

namespace tavlin {

namespace kit {
template <class T>
class Bound;
class Sheet;
class ToastModifier;
} // namespace kit

class TipJarView : public QWidget {
    Q_OBJECT
public:
    explicit TipJarView(InAppStore& store, QWidget* parent = nullptr);
    ~TipJarView() override;
    QSize sizeHint() const override;
    // Over the window of `anchor`, on `store` (the program's: "Tips Unavailable").
    static kit::Sheet* present(QWidget* anchor, InAppStore& store);

    TipStore& store() { return *store_; }
    int quantity(TipTier tier) const;
    void setQuantity(TipTier tier, int quantity);
    // One purchase at a time, whichever card asks.
    void purchase(TipTier tier);
    const std::optional<QString>& toast() const { return toast_; }

Q_SIGNALS:
    void dismissRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Shown;
    void refresh();
    void showError();

    // Shared with purchases under way, which finish even when the sheet has closed.
    std::shared_ptr<TipStore> store_;
    QMap<TipTier, int> quantities_;
    std::optional<QString> toast_;
    kit::Bound<Shown>* content_;
    kit::ToastModifier* toastView_;
    TaskScope shown_;  // the load and the listener, while the sheet is shown
    TaskScope buying_; // purchases and retries
};

} // namespace tavlin
