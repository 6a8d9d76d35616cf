// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIMissionConsole.h"

#include "core/NumberText.h"
#include "language/Localized.h"
#include "research/model/AIResearchPreview.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Divider.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Switch.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Tooltip.h"
#include "ui/kit/TypedTextBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <cmath>

namespace tavlin {

using namespace kit;

// Puts together a research console: a text box, a row of suggestions with the review switch and
// the start button, a strip of numbered steps and a progress label. What depends on state is drawn
// by one bound part from a `Shown` value, the last `State` plus whether the box holds any text.
// Typing and `setState` both end in `refresh`, which hands that part a new value. The text box and
// the progress label stand outside it, so a rebuild leaves the typed text and the cursor alone.
// The label is changed through `setStepProgress` without passing through `Shown`.
struct AIMissionConsole::Shown {
    State state;
    bool hasRequest = false;
    friend bool operator==(const Shown&, const Shown&) = default;
};

namespace {

// The numbered circle of one step: a check once finished, else its number.
class StepBadge : public QWidget {
public:
    StepBadge(int number, bool reached, bool finished, bool current)
        : number_(number)
        , reached_(reached)
        , finished_(finished)
        , current_(current) {
        setFixedSize(20, 20);
        setObjectName(QStringLiteral("stepBadge%1").arg(number));
        setAccessibleName(finished ? localized("Finished") : QString::number(number));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // `progressStrip` sets the flags so that a reached step is either finished or current. The
        // accent fill here and the on-accent ink below therefore go together; a caller that passed
        // reached alone would get secondary ink on the accent fill.
        painter.setBrush(color(this, reached_ ? Color::accentFill : Color::chip));
        painter.drawEllipse(rect());
        QFont font = painter.font();
        // Sized in pixels, not points, to match the fixed 20-pixel circle: the digit does not grow
        // with the screen's font resolution.
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(color(this, finished_ || current_ ? Color::onAccent : Color::textSecondary));
        // U+2713 check mark stands in for the symbol at this size.
        painter.drawText(rect(), Qt::AlignCenter,
                         finished_ ? QStringLiteral("\u2713") : QString::number(number_));
    }

private:
    int number_;
    bool reached_, finished_, current_;
};

// The width of the widest word of `text` in `font`: a title wraps between words and never cuts one.
int widestWord(const QString& text, const FontSpec& font) {
    // Measured with the same font the title is drawn in; if the two differ, the minimum width no
    // longer fits the words. The split is at plain spaces, so words joined by a no-break space
    // count as one.
    const QFontMetrics metrics(toQFont(font));
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // One pixel of slack on top of the measured width; an empty title therefore gives 1, not 0.
    return widest + 1;
}

// One step of the strip: the columns share the strip's width, each at least as wide as its longest word.
QWidget* stepColumn(int number, bool reached, bool finished, bool current, const QString& title) {
    QWidget* column = Column{{.spacing = 4, .align = Align::leading},
                             View(new StepBadge(number, reached, finished, current)),
                             Text{title, Font::caption, reached ? Color::textPrimary : Color::textTertiary}}
                          .build();
    // Equal stretch shares out the spare width evenly between the steps, and height-for-width lets
    // a layout ask for more height once a title wraps in a narrow column.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setHeightForWidth(true);
    column->setSizePolicy(policy);
    column->setMinimumWidth(widestWord(title, Font::caption));
    return column;
}

View progressStrip(std::optional<int> current) {
    std::vector<View> entries;
    const auto steps = AIResearchPreview::steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int index = int(i);
        // Without a current step all three flags are false, and the check in front keeps the empty
        // optional from being read. With a current index of 2, steps 0 and 1 are finished and step
        // 2 is current, so the badges read ✓, ✓, 3, 4 and so on: the index counts from 0, the
        // badge from 1.
        const bool reached = current && index <= *current;
        const bool finished = current && index < *current;
        const bool isCurrent = current && index == *current;
        entries.emplace_back(stepColumn(index + 1, reached, finished, isCurrent, localized(steps[i].title)));
        // Arrows stand between steps, so the last step gets none. The padding of 6 brings the
        // 9-size symbol about level with the middle of the 20-pixel badge rather than with the
        // title below it.
        if (i + 1 < steps.size())
            entries.emplace_back(Column{{.spacing = 0, .padding = {.top = 6}},
                                        SymbolIcon{"chevron.right", 9, Color::textTertiary}});
    }
    return Row{{.spacing = 8, .align = Align::leading, .name = QStringLiteral("progressStrip")},
               std::move(entries)};
}

} // namespace

// The order matters: the text box exists before the bound part, both exist before the text signal
// is connected, and `refresh` needs the two of them. The callbacks are stored first because the
// builder hands them to the switch and the button.
AIMissionConsole::AIMissionConsole(std::function<void()> onStart, std::function<void(bool)> onAutoAudit,
                                   QWidget* parent)
    : QWidget(parent)
    , onStart_(std::move(onStart))
    , onAutoAudit_(std::move(onAutoAudit))
    , editor_(new TypedTextBox(localized("Describe a market, paste an App Store link, or name a rival."))) {
    setObjectName(QStringLiteral("missionConsole"));
    editor_->setObjectName(QStringLiteral("researchPrompt"));
    editor_->setAccessibleName(localized("Research request"));
    editor_->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the box.
    editor_->setTabChangesFocus(true);
    // The box is between three and five text lines high, plus 24 pixels: at a line spacing of 16
    // that is 72 to 104 pixels. A longer request scrolls inside it.
    const int line = editor_->fontMetrics().lineSpacing();
    editor_->setMinimumHeight(line * 3 + 24);
    editor_->setMaximumHeight(line * 5 + 24);

    actions_ = new Bound<Shown>([this](const Shown& shown) -> View {
        // Both arrangements carry the same names, so that a pressed chip keeps the focus when the part is
        // rebuilt for the request it filled in.
        std::vector<View> chips;
        for (const TextKey& inspiration : AIResearchPreview::inspirations()) {
            const QString text = localized(inspiration);
            // The button keeps its own copy of the text, since the click comes long after this
            // loop has ended. The name uses the size before the new chip is added, so numbering
            // starts at `inspiration1`.
            chips.emplace_back(Button{text, [this, text] { setPrompt(text); }, ButtonKind::secondary}.name(
                QStringLiteral("inspiration%1").arg(chips.size() + 1)));
        }
        // These are lambdas because both arrangements below need a full set of views of their own.
        // `chips` is copied for each row; moving it would leave the second arrangement empty. They
        // capture locals by reference and must not be kept beyond this builder call.
        auto chipRow = [&] { return Row{{.spacing = 8, .align = Align::center}, chips}; };
        auto audit = [&] {
            return Tooltip{
                localized("Audit the report before showing it"),
                Row{{.spacing = 6, .align = Align::center},
                    Tooltip{localized("Audit the report before showing it"),
                            Switch{shown.state.autoAudit, onAutoAudit_, localized("Auto Review")}.name(
                                QStringLiteral("autoReview"))},
                    Text{localized("Auto Review"), Font::caption}.lines(1)}};
        };
        auto start = [&] {
            return Button{localized("Start Research"), onStart_}
                .symbol("paperplane.fill")
                .enabled(shown.state.canStart && shown.hasRequest)
                .name(QStringLiteral("startResearch"));
        };
        return Column{
            {.spacing = 12},
            FirstThatFits{
                Row{{.spacing = 8, .align = Align::center}, chipRow(), Stretch{}, audit(), start()},
                Column{{.spacing = 8},
                       Row{{.spacing = 8, .align = Align::center}, chipRow(), Stretch{}},
                       Row{{.spacing = 8, .align = Align::center, .name = QStringLiteral("consoleTrailing")},
                           Stretch{},
                           audit(),
                           start()}}},
            Divider{},
            progressStrip(shown.state.currentStepIndex)};
    });

    stepProgress_ = Text{QString(), Font::digit, Color::textSecondary}
                        .lines(1)
                        .align(Qt::AlignTrailing)
                        .name(QStringLiteral("stepProgress"))
                        .build();
    // Stays hidden until `setStepProgress` receives a share above zero.
    stepProgress_->hide();
    auto* editorPanel = Panel{{.cornerRadius = 12, .padding = Insets::all(0)}, View(editor_)}.build();
    QWidget* card = Card{{.cornerRadius = 12, .glow = true},
                         Column{{.spacing = 12},
                                Row{{.spacing = 8, .align = Align::center},
                                    SymbolLabel{"brain.head.profile", localized("Research Console")},
                                    Stretch{}},
                                View(editorPanel),
                                View(actions_),
                                View(stepProgress_)}}
                        .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(card);
    // The refresh comes first, so a listener to `promptEdited` finds the console already in step
    // with the new text. The signal also fires when `setPrompt` changes the text, for instance
    // from a suggestion chip, not just on typing.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        refresh();
        Q_EMIT promptEdited();
    });
    // Gives the bound part its first value; the text box was filled before the connection was
    // made, so no signal has done it.
    refresh();
}

void AIMissionConsole::setStepProgress(std::optional<double> share) {
    // The cast is unchecked and relies on the constructor having built this label from a `Text`;
    // replacing the label there means changing this line too.
    auto* label = static_cast<TextView*>(stepProgress_);
    // An absent, infinite, NaN, zero or negative share hides the label, and this test has to
    // precede the clamp, which cannot order a NaN. Of the rest, 0.456 is shown as 46 percent and
    // 1.4 is cut to 100.
    const bool shown = share && std::isfinite(*share) && *share > 0;
    if (shown)
        label->setText(percentText(std::round(std::clamp(*share, 0.0, 1.0) * 100), 0));
    label->setVisible(shown);
}

QString AIMissionConsole::prompt() const {
    return editor_->toPlainText();
}

void AIMissionConsole::setPrompt(const QString& prompt) {
    // Setting the same text again would put the cursor back to the start, clear the undo history
    // and report an edit, so an equal prompt is ignored. A different one runs through the text
    // signal, which refreshes the console.
    if (editor_->toPlainText() != prompt)
        editor_->setPlainText(prompt);
}

void AIMissionConsole::setState(State state) {
    // Replaces the whole state, so the caller passes every field each time. Unlike a text change,
    // this emits no `promptEdited`.
    state_ = state;
    refresh();
}

void AIMissionConsole::refresh() {
    // A request made of spaces or line breaks counts as none: " \n" leaves the start button
    // disabled. The trimming serves this test alone, and `prompt` returns the text as typed.
    actions_->set(Shown{state_, !prompt().trimmed().isEmpty()});
}

} // namespace tavlin
