// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The New Launches page: the products launched today, this week, this month or this year as a ranked
// list, with the period to choose, a refresh, a menu on each row and a detail page for each launch. The
// list of the chosen period loads when the page is shown and whenever the period changes; the refresh
// button, the error's Retry and the app's Refresh command reload it, skipping the fresh cached copy.

#include "launches/LaunchPost.h"
#include "ui/kit/Page.h"
#include "ui/launches/NewLaunchesViewModel.h"
#include "ui/shared/DesktopServices.h"

#include <QWidget>
#include <memory>

namespace tavlin {

class AppCommandCenter;
namespace kit {
template <class T>
class Bound;
class NavigationStack;
} // namespace kit

class NewLaunchesView : public QWidget {
    Q_OBJECT
public:
    NewLaunchesView(AppCommandCenter& commands, DesktopServices desktop,
                    std::unique_ptr<NewLaunchesViewModel> viewModel, QWidget* parent = nullptr);
    ~NewLaunchesView() override;

    LaunchPeriod period() const { return period_; }
    void setPeriod(LaunchPeriod period);
    NewLaunchesViewModel& viewModel() { return *viewModel_; }
    kit::NavigationStack& navigation() { return *stack_; }
    const std::optional<QString>& toast() const { return root_->toast(); }
    void open(const LaunchPost& post);

    // "Trending new products…" until a list was shown, then "Last synced · <date and time>".
    static QString subtitle(const std::optional<QDateTime>& lastSyncedAt);
    static QString periodTitle(LaunchPeriod period);

private:
    struct Header;
    struct Content;

    void loadPeriod();
    void refresh();
    void refreshHeader();
    void refreshContent();
    kit::Page* buildRoot();

    AppCommandCenter& commands_;
    DesktopServices desktop_;
    std::unique_ptr<NewLaunchesViewModel> viewModel_;
    LaunchPeriod period_ = LaunchPeriod::today;
    kit::NavigationStack* stack_ = nullptr;
    kit::Bound<Header>* header_ = nullptr;
    kit::Bound<Content>* content_ = nullptr;
    kit::Page* root_ = nullptr;
};

} // namespace tavlin
