// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The app shown in the inspector beside the workspace, the storefront to show it in (none: the home
// storefront), and whether the inspector is shown. One per main window, GUI thread only. Each property
// signals only when a write changes it. The window empties the selection when another section is shown.

#include "store/RankingApp.h"
#include "store/StoreRegion.h"

#include <QObject>
#include <optional>

namespace tavlin {

class InspectorStore : public QObject {
    Q_OBJECT

public:
    explicit InspectorStore(QObject* parent = nullptr);

    const std::optional<RankingApp>& selection() const { return selection_; }
    const std::optional<StoreRegion>& selectionRegion() const { return selectionRegion_; }
    bool isPresented() const { return isPresented_; }

    void setSelection(std::optional<RankingApp> app);
    void setSelectionRegion(std::optional<StoreRegion> region); // compared by code
    void setPresented(bool presented);

    // A pick from a chart or the radar: the app, the home storefront, the inspector shown.
    void inspect(const RankingApp& app);
    // A pick from the favourites: the app in the favourite's own storefront.
    void inspect(const RankingApp& app, const StoreRegion& region);

Q_SIGNALS:
    void selectionChanged();
    void selectionRegionChanged();
    void presentedChanged(bool presented);

private:
    std::optional<RankingApp> selection_;
    std::optional<StoreRegion> selectionRegion_;
    bool isPresented_ = true;
};

} // namespace tavlin
