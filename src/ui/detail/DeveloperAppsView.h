// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "More by This Developer": the developer's other apps in one storefront; a row opens that app's detail
// on the same stack.

#include "store/StoreRegion.h"

#include <QWidget>
#include <memory>

class QStackedLayout;

namespace tavlin {

class AppRowList;
class DeveloperAppsViewModel;
class ImageMemoryCache;
class TavlinOnlineAPIService;

class DeveloperAppsView : public QWidget {
    Q_OBJECT
public:
    DeveloperAppsView(std::int64_t artistId, QString regionCode, QString currentAppId,
                      TavlinOnlineAPIService& service, ImageMemoryCache& images, QWidget* parent = nullptr);
    ~DeveloperAppsView() override;
    DeveloperAppsViewModel& model() const { return *model_; }

private:
    void refresh();
    void reload();

    std::int64_t artistId_;
    QString regionCode_;
    StoreRegion region_;
    QString currentAppId_;
    std::unique_ptr<DeveloperAppsViewModel> model_;
    QStackedLayout* pages_;
    QWidget* state_ = nullptr;
    AppRowList* list_;
};

} // namespace tavlin
