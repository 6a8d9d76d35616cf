// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/launches/LaunchDetailView.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/WebAddress.h"
#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Page.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/TileButton.h"
#include "ui/launches/LaunchLinks.h"
#include "ui/launches/LaunchMediaGallery.h"
#include "ui/shared/AppIcon.h"

#include <QStringList>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Limits the scrolled sections only; the top bar does not use it.
constexpr int pageWidth = 720;

// The stretch pushes the value to the far end of the row. `digits` picks the font's digits
// variant, used for the counts and not for the release date.
View labelled(const QString& label, const QString& value, bool digits) {
    return Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(0, 4)},
               Text{label, Font::subheadline, Color::textSecondary}.lines(1),
               Stretch{},
               Text{value, digits ? Font::subheadline.digits() : Font::subheadline}.lines(1)};
}

// Built here rather than left as a piece, because the object name has to be set on the finished
// widget. The View returned therefore wraps a made widget and can be built only once.
View linkRow(const QString& title, Symbol symbol, std::function<void()> action, const QString& name) {
    QWidget* row = Pressable{Row{{.spacing = 10, .align = Align::center, .padding = Insets::symmetric(8, 8)},
                                 SymbolIcon{symbol, 13, Color::accent},
                                 Text{title, Font::subheadline}.lines(1),
                                 Stretch{}},
                             std::move(action), title}
                       .build();
    row->setObjectName(name);
    return row;
}

View section(const QString& title, View content) {
    return Column{
        {.spacing = 8}, SectionLabel{title}, Card{{.padding = Insets::all(12)}, std::move(content)}};
}

// Collects the parts in vectors, since several depend on the post: an empty tagline or topic list
// adds no piece and so no gap either.
View headerSection(ImageMemoryCache& images, const LaunchPost& post) {
    std::vector<View> titles{Text{post.name, Font::detailTitle}.lines(2).name(QStringLiteral("launchName"))};
    if (!post.tagline.isEmpty())
        titles.emplace_back(Text{post.tagline, Font::subheadline, Color::textSecondary});
    // The age is worked out once, while the header is built, and is not refreshed as time passes.
    titles.emplace_back(
        Row{{.spacing = 4, .align = Align::center},
            SymbolIcon{"calendar", 10, Color::textTertiary},
            Text{relativeAgeText(post.createdAt, Clock::shared().now()), Font::caption, Color::textTertiary}
                .lines(1),
            Stretch{}});
    std::vector<View> block{
        Row{{.spacing = 16, .align = Align::leading},
            AppIcon{images, post.thumbnailURLString.value_or(QString()), 80, 12, post.name},
            Column{{.spacing = 4}, std::move(titles)}}};
    if (!post.topics.empty()) {
        QStringList topics;
        for (const QString& topic : post.topics)
            topics.append(topic);
        block.emplace_back(Text{topics.join(QStringLiteral(" · ")), Font::caption, Color::textTertiary});
    }
    std::vector<View> rows;
    // Tests whether a count is known, not whether it is above zero: a known count of 0 still gets
    // its row.
    if (post.votesCount)
        rows.push_back(labelled(localized("Votes"), integerText(*post.votesCount), true));
    if (post.commentsCount)
        rows.push_back(labelled(localized("Comments"), integerText(*post.commentsCount), true));
    if (const auto reviews = LaunchLinks::reviewsText(post))
        rows.push_back(labelled(localized("Reviews"), *reviews, true));
    // Added without a condition, so the block of rows is never empty. It gives the exact date
    // behind the relative age shown above.
    rows.push_back(labelled(localized("Released"), dateText(post.createdAt, DateStyle::abbreviated), false));
    block.emplace_back(Column{{.spacing = 0, .padding = {.top = 4}}, std::move(rows)});
    return Card{{.padding = Insets::all(16), .name = QStringLiteral("launchHeader")},
                Column{{.spacing = 12}, std::move(block)}};
}

} // namespace

// The parameter is moved from first, so everything after reads post_. Both topBar() and body() use
// post_ and desktop_ while they build, so the two members must be set before either is called.
LaunchDetailView::LaunchDetailView(LaunchPost post, DesktopServices desktop, QWidget* parent)
    : Page(parent)
    , post_(std::move(post))
    , desktop_(desktop) {
    setObjectName(QStringLiteral("launchDetail"));
    setAccessibleName(post_.name);
    addHeader(topBar());
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    // No margins here, so the padding the scroll page sets for itself is the only space around the
    // sections.
    contentLayout->setContentsMargins({});
    contentLayout->addWidget(body());
    setBody(content);
}

// Kept as a method because the confirmation needs this page's toast; the Copy Link row calls it.
void LaunchDetailView::copyLink() {
    LaunchLinks::copyDiscussionLink(post_);
    showToast(localized("Copied"));
}

// Back only emits a signal and leaves the navigation to whoever listens. The stretch after the
// title holds the primary button, when the post has one, at the far end.
QWidget* LaunchDetailView::topBar() {
    std::vector<View> parts{
        TileButton{"chevron.left", localized("Back"), [this] { Q_EMIT backRequested(); }}.name(
            QStringLiteral("launchBack")),
        Text{post_.name, Font::pageTitle}.lines(1), Stretch{}};
    // The address is copied into the click handler because `primary` ends with this block, while
    // the links service is held by reference and must outlive the button. The same split is used
    // for the link rows in body().
    if (const auto primary = LaunchLinks::primaryLink(post_))
        parts.emplace_back(Button{
            primary->title, [&links = desktop_.links, url = primary->url] { LaunchLinks::open(links, url); },
            ButtonKind::secondary}
                               .symbol(primary->symbol)
                               .name(QStringLiteral("launchPrimary")));
    return Row{{.spacing = 10, .align = Align::center, .padding = {16, 16, 12, 16}}, std::move(parts)}
        .build();
}

// Sections appear in the order they are pushed: header, screenshots, about, links. A section
// without content is left out together with its title.
QWidget* LaunchDetailView::body() {
    std::vector<View> sections{headerSection(desktop_.images, post_)};
    if (!post_.screenshotURLStrings.empty())
        sections.push_back(section(localized("Screenshots"),
                                   LaunchMediaGallery{desktop_.images, post_.screenshotURLStrings}));
    if (!post_.summary.isEmpty())
        sections.push_back(section(
            localized("About"), Text{post_.summary, Font::subheadline, Color::textSecondary}.selectable()));

    // Website first, then the post's extra links, the discussion and copying. The copy row is
    // always added, so the section below never stands empty.
    std::vector<View> links;
    if (const auto url = LaunchLinks::website(post_))
        links.push_back(linkRow(
            localized("Visit Website"), "safari",
            [&links = desktop_.links, url = *url] { LaunchLinks::open(links, url); },
            QStringLiteral("launchWebsite")));
    // Numbers the object names in the order of the extra links, from launchLink-0 on. It counts
    // those links alone, so having a website row or not does not shift the names.
    int index = 0;
    for (const LaunchProductLink& link : LaunchLinks::extraLinks(post_))
        links.push_back(linkRow(
            LaunchLinks::linkTitle(link.type), "link",
            [&links = desktop_.links, address = link.url] {
                // The address is still plain text here and is parsed on the click; one that
                // webAddress cannot read opens nothing.
                if (const auto url = webAddress(address))
                    LaunchLinks::open(links, *url);
            },
            QStringLiteral("launchLink-%1").arg(index++)));
    if (const auto url = LaunchLinks::discussion(post_))
        links.push_back(linkRow(
            localized("Open on Product Hunt"), "bubble.left.and.bubble.right",
            [&links = desktop_.links, url = *url] { LaunchLinks::open(links, url); },
            QStringLiteral("launchDiscussion")));
    links.push_back(
        linkRow(localized("Copy Link"), "doc.on.doc", [this] { copyLink(); }, QStringLiteral("launchCopy")));
    // Moves the rows out, so a new link row has to be pushed before this.
    sections.push_back(section(localized("Links"), Column{{.spacing = 0}, std::move(links)}));

    // The top padding is 0 because the bar above already leaves 12 px beneath itself.
    return ScrollPage{{.maxWidth = pageWidth,
                       .padding = {.top = 0, .leading = 16, .bottom = 24, .trailing = 16},
                       .spacing = 16,
                       .name = QStringLiteral("launchDetailScroll")},
                      std::move(sections)}
        .build();
}

} // namespace tavlin
