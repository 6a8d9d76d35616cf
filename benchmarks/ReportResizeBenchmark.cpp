// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// ReportResize: laying out and painting the whole report card of a finished mission (brief, charts, Kano,
// launches, sections, claims, audit and charter) at a new width. Floor: a QTextBrowser holding the same
// texts, every one the card shows, resized and painted the same way.
#include "../tests/ui/research/MissionReportFixture.h"
#include "platform/LinkOpener.h"
#include "ui/kit/FramePaced.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Text.h"
#include "ui/kit/View.h"
#include "ui/research/AIReportCard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QScrollArea>
#include <QStringList>
#include <QTextBrowser>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int widths[] = {760, 600};
constexpr int viewHeight = 800;

// Lays out the content at each width in turn, as a window resize does, and paints what a reader sees.
template <class Relayout>
void resizeAndPaint(QWidget& view, benchmark::State& state, Relayout relayout) {
    QImage frame(QSize(widths[0], viewHeight), QImage::Format_ARGB32_Premultiplied);
    std::size_t step = 0;
    for (auto _ : state) {
        const int width = widths[++step % std::size(widths)];
        view.resize(width, viewHeight);
        relayout(width);
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The card with every part built, those it builds in later turns too.
QWidget* builtReportCard() {
    static const tavlin::LinkOpener links;
    QWidget* card =
        tavlin::kit::View(tavlin::AIReportCard{links, tavlin::test::richMissionReport(), {}}).build();
    tavlin::kit::finishFramePaced();
    return card;
}

// Every text the card shows in words: its texts, pills and buttons (the charts draw theirs as pictures).
QStringList shownTexts(const QWidget& card) {
    QStringList texts;
    for (const QWidget* widget : card.findChildren<QWidget*>()) {
        if (const auto* text = qobject_cast<const tavlin::kit::TextView*>(widget))
            texts << text->text();
        else if (const auto* pill = qobject_cast<const tavlin::kit::PillView*>(widget))
            texts << pill->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            texts << button->text();
    }
    return texts;
}

// What the report says in its lower parts, each of which the card must show: a card whose later parts
// were never built would make a floor of its upper texts alone.
QStringList reportTexts() {
    const tavlin::MissionReport report = tavlin::test::richMissionReport();
    QStringList texts;
    for (const auto& section : report.sections)
        texts << section.heading << section.body;
    for (const auto& assertion : report.assertions)
        texts << assertion.statement;
    for (const auto& verdict : report.verdicts)
        texts << verdict.assertion;
    return texts;
}

void reportResize(benchmark::State& state) {
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(builtReportCard());
    area.show();
    resizeAndPaint(area, state, [&](int width) {
        QWidget* card = area.widget();
        card->resize(width, card->heightForWidth(width));
        card->layout()->activate();
    });
    state.counters["texts"] = double(shownTexts(*area.widget()).size());
}

void textBrowserFloor(benchmark::State& state) {
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(builtReportCard());
    const QStringList texts = shownTexts(*area.widget());
    const QStringList expected = reportTexts();
    const auto missing =
        std::ranges::count_if(expected, [&](const QString& text) { return !texts.contains(text); });
    if (missing > 0) {
        const std::string message = QStringLiteral("the card shows %1 of the report's %2 texts")
                                        .arg(expected.size() - missing)
                                        .arg(expected.size())
                                        .toStdString();
        state.SkipWithError(message.c_str());
        return;
    }
    QStringList paragraphs;
    for (const QString& text : texts)
        paragraphs << text.toHtmlEscaped();
    QTextBrowser browser;
    browser.setHtml(QStringLiteral("<p>") + paragraphs.join(QStringLiteral("</p><p>")) +
                    QStringLiteral("</p>"));
    browser.show();
    resizeAndPaint(browser, state, [&](int) { browser.document()->adjustSize(); });
    state.counters["texts"] = double(texts.size());
}

} // namespace

BENCHMARK(reportResize)->Name("ReportResize")->Unit(benchmark::kMillisecond);
BENCHMARK(textBrowserFloor)->Name("ReportResize/floor")->Unit(benchmark::kMillisecond);
