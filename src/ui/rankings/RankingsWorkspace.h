// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The body of the top charts page once a chart has rows: hero cards for the first three apps above a
// table of every app. It shows what it is given and reports what the user asks for; the only thing it
// keeps is the table's measured width, which decides the columns shown.

#include "ui/kit/Bound.h"
#include "ui/rankings/RankingsTableModel.h"

#include <QWidget>
#include <optional>

class QTableView;

namespace tavlin {

class RankingsWorkspace : public QWidget {
    Q_OBJECT
public:
    explicit RankingsWorkspace(ImageMemoryCache& images, QWidget* parent = nullptr);

    void setInput(RankingsTableInput input);
    const RankingsTableInput& input() const { return model_->input(); }

    const std::optional<QString>& selection() const { return selection_; }
    // A new value that names an app of the chart shows it in the inspector; the same value is no change.
    void setSelection(std::optional<QString> appId);

    QTableView& table() const { return *table_; }
    RankingsTableModel& model() const { return *model_; }
    // The width the columns were last chosen for; infinite until the table is first laid out.
    qreal tableWidth() const { return tableWidth_; }
    void setTableWidth(qreal width);

Q_SIGNALS:
    void selectionChanged(const std::optional<QString>& appId);
    void inspectRequested(const tavlin::RankingApp& app);
    void openRequested(const tavlin::RankingApp& app);
    void favoriteToggleRequested(const tavlin::RankingApp& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Heroes {
        std::vector<RankingApp> apps;
        std::vector<std::optional<RankChange>> changes;
        bool showsReleaseDate = false;
        friend bool operator==(const Heroes&, const Heroes&) = default;
    };
    kit::View heroRow(const Heroes& heroes);
    void applyColumns();
    void showRowMenu(const QPoint& position);
    void takeSelectionFromTable();
    void selectRowOf(const std::optional<QString>& appId);
    std::optional<RankingApp> appOf(const QString& appId) const;

    ImageMemoryCache& images_;
    RankingsTableModel* model_;
    QTableView* table_;
    kit::Bound<Heroes>* heroes_;
    std::optional<QString> selection_;
    qreal tableWidth_;
    bool syncing_ = false;
};

} // namespace tavlin
