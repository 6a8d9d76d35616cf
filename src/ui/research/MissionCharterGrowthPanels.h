// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The charter's blocks on how the first users arrive: a numbered list of marked rows (the audience
// segments and the go-to-market plays use it), and the first-screen store listing with one button that
// copies its texts.

#include "core/TaskScope.h"
#include "language/Localized.h"
#include "research/model/MissionCharter.h"

#include <QWidget>
#include <vector>

namespace tavlin {

namespace kit {
template <class T>
class Bound;
}

struct MissionCharterNumberedPanel {
    struct Row {
        QString headline; // a share such as "35%" is drawn as a pill, anything else as "3."
        QString title;
        QString detail;
        friend bool operator==(const Row&, const Row&) = default;
    };

    QString index;
    TextKey titleKey;
    std::vector<Row> rows; // drawn by position: a title may repeat

    static bool isPercentMark(const QString& headline) { return headline.contains(u'%'); }
    QWidget* build() const;
};

class MissionCharterASOPanel : public QWidget {
    Q_OBJECT
public:
    explicit MissionCharterASOPanel(MissionCharter::ASO aso, QWidget* parent = nullptr);
    ~MissionCharterASOPanel() override;

    // The title, subtitle and hook that are not empty, one per line, without labels.
    static QString copyText(const MissionCharter::ASO& aso);
    bool showsCopied() const { return copied_; }
    // Puts the texts on the clipboard; the button says "Copied" for two seconds.
    void copy();

private:
    void setCopied(bool copied);

    MissionCharter::ASO aso_;
    bool copied_ = false;
    kit::Bound<bool>* button_;
    TaskScope resets_;
};

} // namespace tavlin
