// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Select Region": the sheet that writes one storefront into a code its host binds to it. Recent
// storefronts, the popular ones and all of them, a search by name or code, a check mark on the bound one.
// A choice is recorded in the region history, closes the sheet and, a little later, may ask for a rating.
//
//   RegionPickerView::present(this, RegionBinding{[=] { return home(); }, [=](auto& code) { setHome(code);
//   }}, services);

#include "store/RegionBinding.h"
#include "store/StoreRegion.h"

#include <QStringList>
#include <QWidget>

namespace tavlin {

class RegionHistoryStore;
class RegionSearch;
class ReviewPromptService;

namespace kit {
class Sheet;
template <class T>
class Bound;
} // namespace kit

class RegionPickerView : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds ratingDelay{800};

    // Where a choice is recorded, and who may ask for a rating after it.
    struct Services {
        RegionHistoryStore& history;
        ReviewPromptService& prompts;
    };

    RegionPickerView(RegionBinding selectedCode, Services services, QWidget* parent = nullptr);

    // Shows a fresh picker as a sheet over the window of `anchor`.
    static kit::Sheet* present(QWidget* anchor, RegionBinding selectedCode, Services services);

    void select(const StoreRegion& region);

Q_SIGNALS:
    void dismissRequested();

private:
    struct Shown {
        QString query;
        QStringList history;
        QString selected;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    void refresh();
    QWidget* content(const Shown& shown);

    RegionBinding selectedCode_;
    RegionHistoryStore& history_;
    ReviewPromptService& prompts_;
    RegionSearch* search_;
    kit::Bound<Shown>* list_;
};

} // namespace tavlin
