// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The "Research Reports" page: the saved research missions and the saved Treasure reports, newest first,
// each opening its own screen over the page. It owns no data: it reads and edits the two history stores
// and follows every change of either at once. Rows can be removed one by one, or everything at once from
// the header's menu, without confirmation.

#include "core/TaskScope.h"
#include "research/model/MissionHistoryEntry.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QWidget>
#include <vector>

namespace tavlin {

class MissionHistoryStore;
class TreasureHistoryStore;
namespace kit {
template <class T>
class Bound;
class NavigationStack;
} // namespace kit

class ResearchReportsView : public QWidget {
    Q_OBJECT
public:
    struct Stores {
        MissionHistoryStore& missions;
        TreasureHistoryStore& treasures;
        // What a saved report's screen reads and shares with.
        TreasureReportServices reports;
        // Where a saved mission's exports run, so that they end after its page has gone.
        TaskScope& exports;
    };

    explicit ResearchReportsView(Stores stores, QWidget* parent = nullptr);
    ~ResearchReportsView() override;

    // "1,234 Reviews · 12 Regions"; the words stay the same for one of either.
    static QString summaryLine(const TreasureReport& report);
    // The quadrants of a row's dots: those of the report's first three tags, in report order.
    static std::vector<TreasureQuadrant> dotQuadrants(const TreasureReport& report);

    int totalCount() const;
    kit::NavigationStack& stack() const { return *stack_; }
    // Pushes the saved mission's report, or the saved Treasure report, over the library.
    void open(const ReportLibraryRoute& route);
    // Empties the Treasure history, then the mission history.
    void clearAll();

private:
    struct MissionLine;
    struct TreasureLine;
    struct Shown;
    Shown shown() const;
    void refresh();
    QWidget* clearMenu();
    QWidget* missionRow(const MissionLine& line);
    QWidget* treasureRow(const TreasureLine& line);
    void openMission(const QUuid& id);
    void openTreasure(const QUuid& id);

    Stores stores_;
    kit::NavigationStack* stack_;
    kit::Bound<int>* header_;
    kit::Bound<Shown>* content_;
    // The saved report being decoded to be opened.
    TaskScope opening_;
};

} // namespace tavlin
