// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's raw-intelligence feed: a card with four tab chips that carry their counts and a grid of the
// selected tab's signals, or a loading or empty line. The host owns the tab and the lists; the panel shows
// exactly what it is given and opens a signal's detail sheet on a click.

#include "radar/DailyRadarSignals.h"
#include "ui/kit/Pressable.h"
#include "ui/radar/DailyRadarEnvironment.h"

#include <QPointer>
#include <map>

namespace tavlin {

namespace kit {
template <class T>
class Bound;
class Sheet;
class View;
} // namespace kit

struct DailyRadarFeedState {
    DailyRadarFeedTab tab = DailyRadarFeedTab::all;
    std::map<DailyRadarFeedTab, std::size_t> counts; // a tab without an entry counts 0
    std::vector<DailyRadarSignal> signals;
    bool isLoading = false;
    // "Hacker News could not be read right now.", one line for each media source that failed.
    QStringList unreadNotes = {};

    friend bool operator==(const DailyRadarFeedState&, const DailyRadarFeedState&) = default;
};

// One tab chip: its symbol, title and count on a capsule that is dark when selected.
class DailyRadarFeedChip : public kit::PressableBase {
    Q_OBJECT
public:
    DailyRadarFeedChip(DailyRadarFeedTab tab, std::size_t count, bool selected, QWidget* parent = nullptr);

    // "Chart Cache Changes (12)".
    QString label() const;
    bool isSelected() const { return selected_; }
    static QString title(DailyRadarFeedTab tab);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DailyRadarFeedTab tab_;
    std::size_t count_;
    bool selected_;
};

class DailyRadarFeedPanel : public QWidget {
    Q_OBJECT
public:
    explicit DailyRadarFeedPanel(DailyRadarEnvironment environment, QWidget* parent = nullptr);
    ~DailyRadarFeedPanel() override;

    void setState(const DailyRadarFeedState& state);
    const DailyRadarFeedState& state() const { return state_; }
    // The signal whose sheet is open.
    std::optional<DailyRadarSignal> selectedSignal() const;
    void select(const DailyRadarSignal& signal);
    // What a chip asks for: the host hears of a tab other than the selected one.
    void choose(DailyRadarFeedTab tab);

Q_SIGNALS:
    void tabSelected(tavlin::DailyRadarFeedTab tab);

private:
    struct Heading;
    struct Listing;
    kit::View heading(const Heading& heading);
    kit::View listing(const Listing& listing);

    DailyRadarEnvironment environment_;
    DailyRadarFeedState state_;
    kit::Bound<Heading>* heading_;
    kit::Bound<Listing>* listing_;
    QPointer<kit::Sheet> sheet_;
    std::optional<DailyRadarSignal> selected_;
};

} // namespace tavlin
