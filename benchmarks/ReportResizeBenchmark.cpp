// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// ReportResize: laying out and painting the whole report card of a finished mission (brief, charts, Kano,
// launches, sections, claims, audit and charter) at a new width. Floor: a QTextBrowser holding the same
// texts, resized and painted the same way.
#include "../tests/ui/research/MissionReportFixture.h"
#include "platform/LinkOpener.h"
#include "ui/kit/Text.h"
#include "ui/kit/View.h"
#include "ui/research/AIReportCard.h"

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QScrollArea>
#include <QStringList>
#include <QTextBrowser>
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

// The card with every part built, those it builds in later events too.
QWidget* builtReportCard() {
    static const tavlin::LinkOpener links;
    QWidget* card =
        tavlin::kit::View(tavlin::AIReportCard{links, tavlin::test::richMissionReport(), {}}).build();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return card;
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
}

void textBrowserFloor(benchmark::State& state) {
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(builtReportCard());
    QStringList texts;
    for (const auto* text : area.widget()->findChildren<tavlin::kit::TextView*>())
        texts << text->text().toHtmlEscaped();
    QTextBrowser browser;
    browser.setHtml(QStringLiteral("<p>") + texts.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>"));
    browser.show();
    resizeAndPaint(browser, state, [&](int) { browser.document()->adjustSize(); });
}

} // namespace

BENCHMARK(reportResize)->Name("ReportResize")->Unit(benchmark::kMillisecond);
BENCHMARK(textBrowserFloor)->Name("ReportResize/floor")->Unit(benchmark::kMillisecond);
