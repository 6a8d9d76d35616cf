// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureReportView.h"

#include "ui/kit/NavigationBar.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/shared/treasure/ReviewTreasureViewModel.h"
#include "ui/shared/treasure/TreasureExportButton.h"
#include "ui/shared/treasure/TreasureReportContent.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Ties the saved report's screen to one history entry. The first constructor makes a model from
// the services and delegates to the second, which builds the page around a content widget that
// works on that same model. Neither constructor calls load: the report goes into the model with
// each show event that does not come from the window system. The model is shared by reference, so
// the view controls the order in which content and model go away. treasureReportPage puts the view
// under a navigation bar for pushing.
TreasureReportView::TreasureReportView(TreasureHistoryEntry entry, const TreasureReportServices& services,
                                       QWidget* parent)
    : TreasureReportView(std::move(entry),
                         std::make_unique<ReviewTreasureViewModel>(services.analyzer, services.defaults),
                         services.translating, services.desktop, parent) {}

TreasureReportView::TreasureReportView(TreasureHistoryEntry entry,
                                       std::unique_ptr<ReviewTreasureViewModel> model,
                                       Translating translating, DesktopServices desktop, QWidget* parent)
    : QWidget(parent)
    , entry_(std::move(entry))
    , model_(std::move(model)) {
    setObjectName(QStringLiteral("treasureReportView"));
    // The content gets the model by reference, so model_ must be filled before this line and must
    // outlive the content.
    content_ = new TreasureReportContent(*model_, std::move(translating));
    QWidget* page =
        ScrollPage{{.maxWidth = 720, .padding = {8, 0, 32, 0}, .name = QStringLiteral("treasureReportPage")},
                   Column{{.spacing = 0, .padding = {0, 16, 0, 16}},
                          PageHeader{entry_.report.app.name,
                                     {.trailing = View(new TreasureExportButton(entry_.report, desktop))}}},
                   View(content_)}
            .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(page);
}

TreasureReportView::~TreasureReportView() {
    // Members are destroyed before QWidget's destructor deletes the child widgets, so leaving the
    // content to Qt would let it outlive model_, which it refers to. Deleting it here also takes
    // it out of its parent's children, so it is not deleted twice.
    delete content_;
}

void TreasureReportView::showEvent(QShowEvent* event) {
    // Every showing starts over from the saved report: the quadrant filter is cleared again. A window
    // restored by the desktop is no new showing.
    if (!event->spontaneous())
        model_->load(entry_.report.app, TreasureScanMode::standard, entry_.report);
    QWidget::showEvent(event);
}

QWidget* treasureReportPage(TreasureHistoryEntry entry, const TreasureReportServices& services) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("savedTreasurePage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{QString()}.build());
    auto* report = new TreasureReportView(std::move(entry), services);
    // The stretch of 1 gives the report all the height the navigation bar leaves.
    layout->addWidget(report, 1);
    // Keyboard focus given to the page goes on to the report, as the page itself is only a
    // container.
    page->setFocusProxy(report);
    return page;
}

} // namespace tavlin
