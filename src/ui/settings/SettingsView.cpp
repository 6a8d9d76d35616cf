// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/settings/SettingsView.h"

#include "language/AppLanguage.h"
#include "language/LanguageStore.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "platform/ReviewPromptService.h"
#include "platform/TavlinOnlineLinks.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "ui/kit/Bound.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Page.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/TileButton.h"
#include "ui/settings/AIEngineSettingsSection.h"
#include "ui/settings/CacheSettingsSection.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Builds the settings page as one scrolling column inside a navigation stack, along with the sheet
// for choosing a language. The constructor stores the services and the radar parts first, then
// content() hands them to the sections. Sections near the top are built at once; those inside
// Later wait for a following turn and read the page's members only then. A chosen language goes to
// the LanguageStore, whose change signal closes the sheet.
constexpr int contentWidth = 720;

// A section that is made only when the part holding it is built, so that a later part costs nothing before
// its turn.
struct MadeInItsTurn {
    // Called on each build(), and must return a new widget each time, which the caller places. It
    // must not be empty, or the call throws.
    std::function<QWidget*()> make;
    QWidget* build() const { return make(); }
};

View label(const QString& title, Symbol symbol) {
    return Row{{.spacing = 8, .align = Align::center},
               SymbolIcon{symbol, 14, Color::textSecondary},
               Text{title, Font::body}.lines(1)};
}

// Built right away instead of being handed on as a description, because the object name can only
// be set on a finished widget.
View linkRow(const QString& title, Symbol symbol, std::function<void()> action, const QString& name) {
    QWidget* row = FormLink{Row{{.spacing = 8, .align = Align::center}, label(title, symbol), Stretch{}},
                            std::move(action), title}
                       .build();
    row->setObjectName(name);
    return View(row);
}

// The rows that lead to the program's own pages are left out of a build that has no address for them.
std::vector<View> linkRows(ReviewPromptService& reviewPrompts, const DesktopServices& desktop) {
    // The returned handler refers to the link opener itself and copies the destination, so it
    // stays valid after this function and openLegal are gone. The opener must outlive the rows.
    const auto openLegal = [&links = desktop.links](SettingsView::LegalDestination destination) {
        return [&links, destination] { links.openWebAddress(SettingsView::legalAddress(destination)); };
    };
    std::vector<View> rows;
    // Only the privacy policy lives on the program's own site; the terms below have a fixed
    // address and are always listed.
    if (!TavlinOnlineLinks::website().isEmpty())
        rows.push_back(linkRow(localized("Privacy Policy"), "hand.raised",
                               openLegal(SettingsView::LegalDestination::privacy),
                               QStringLiteral("privacyPolicy")));
    rows.push_back(linkRow(localized("Terms of Use"), "doc.text",
                           openLegal(SettingsView::LegalDestination::terms), QStringLiteral("termsOfUse")));
    // Sharing and rating both depend on the store address. With a website but no store address the
    // result has two rows, with neither it has one, and with both it has four.
    if (TavlinOnlineLinks::appStore().isEmpty())
        return rows;
    // The items to share are put together on the click, not when the row is made.
    rows.push_back(linkRow(
        localized("Share with Friends"), "square.and.arrow.up",
        [&share = desktop.share] {
            share.present(
                {ShareItem::text(localized("Try Tavlin Online — live App Store charts for 175 regions.")),
                 ShareItem::link(TavlinOnlineLinks::appStore().toString())});
        },
        QStringLiteral("shareApp")));
    rows.push_back(linkRow(
        localized("Rate App"), "star",
        [&reviewPrompts] { reviewPrompts.present(QStringLiteral("settings")); }, QStringLiteral("rateApp")));
    return rows;
}

} // namespace

SettingsView::SettingsView(LanguageStore& language, AppCommandCenter& commands, HomeRegionSetting& homeRegion,
                           QString versionText, Services services, RadarParts radar, QWidget* parent)
    : Page(parent)
    , language_(language)
    , commands_(commands)
    , homeRegion_(homeRegion)
    , versionText_(std::move(versionText))
    , services_(services)
    , radar_(std::move(radar)) {
    setObjectName(QStringLiteral("settingsPage"));
    // Made in the body because content() reads services_ and radar_, which must be initialised by
    // then. stack_ itself is still unset while content() runs, so the radar section may call its
    // open handler only later, on a user's action.
    stack_ = new NavigationStack(content());
    // The toast lies over the stack, whichever screen is pushed on it.
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins({});
    layout->addWidget(stack_);
    setBody(body);
}

void SettingsView::openAutoRadar() {
    // The screen is asked for at each opening, not kept by this page.
    stack_->push(radar_.autoRadar());
}

QUrl SettingsView::legalAddress(LegalDestination destination) {
    switch (destination) {
    case LegalDestination::privacy: {
        // Keeps the scheme and host of the website and replaces its path. With an empty website
        // only a path without a host would remain, which is why linkRows() leaves that row out.
        QUrl address = TavlinOnlineLinks::website();
        address.setPath(QStringLiteral("/api/protocols/tavlin-online/privacy-policy"));
        return address;
    }
    case LegalDestination::terms:
        // Apple's standard licence agreement, so this address doesn't depend on the program's own
        // site.
        return QUrl(QStringLiteral("https://www.apple.com/legal/internet-services/itunes/dev/stdeula/"));
    }
    return {};
}

QWidget* SettingsView::content() {
    // Built ahead of the page so that it can be given its object name; the section below then
    // takes the finished widget.
    QWidget* languageRow =
        FormLink{
            Row{{.spacing = 8, .align = Align::center},
                label(localized("Language"), "globe"),
                Stretch{},
                Text{AppLanguage::displayName(language_.code()), Font::body, Color::textSecondary}.lines(1)},
            [this] { presentLanguages(); }, localized("Language")}
            .build();
    languageRow->setObjectName(QStringLiteral("languageRow"));
    return ScrollPage{
        {.maxWidth = contentWidth,
         .padding = Insets::symmetric(16, 16),
         .spacing = 18,
         .name = QStringLiteral("settingsScroll")},
        PageHeader{localized("Settings"),
                   {.subtitle = localized("Language, chart cache, legal and app info.")}},
        FormSection{{}, {View(languageRow)}},
        CrowdshareSettingsSection{services_.crowdSharing},
        View(new AIEngineSettingsSection(services_.llmAccounts, services_.llmKeys, services_.http,
                                         services_.autoAudit)),
        View(radar_.section([this] { openAutoRadar(); })),
        // Below the first screen: built in the turn after the page's first frame.
        Later{Column{
            {.spacing = 18},
            RequestSafetySettingsSection{services_.requestConcurrency, services_.snapshotHour},
            MadeInItsTurn{[this] {
                // Runs in the later turn, so `this` must still exist then. The clearing scope is
                // passed in and not owned by the section, and messages come back to the page,
                // whose toast lies over whichever screen is showing.
                return new CacheSettingsSection(services_.chartRefreshInterval, services_.caches,
                                                services_.clearing,
                                                [this](const QString& message) { showToast(message); });
            }},
            // Its rows are widgets, so they are made in the section's turn too: made now, they would be
            // lost if the page went before that turn.
            MadeInItsTurn{[this] {
                // The click handlers made here keep references to the review prompts and the
                // desktop services, which must live as long as the rows.
                return FormSection{{}, linkRows(services_.reviewPrompts, services_.desktop)}.build();
            }},
            FormSection{{},
                        {FormRow{localized("App Version"),
                                 Text{versionText_, Font::body.digits(), Color::textSecondary}.lines(1)}
                             .symbol("info.circle")}},
            Column{
                {.spacing = 4, .padding = {.leading = 4}},
                Text{localized("About"), Font::headline},
                Text{localized("Tavlin Online shows live App Store charts for 175 regions. Chart data comes "
                               "directly from Apple; favorites, regions and language stay on your device. "
                               "Anonymous usage events help us improve the app."),
                     Font::callout, Color::textSecondary}}}}}
        .build();
}

// Returns null when no sheet could be shown.
Sheet* SettingsView::presentLanguages() {
    auto* list = new LanguageListView(language_);
    Sheet* sheet = Sheet::present(this, {.width = 420, .name = QStringLiteral("languageSheet")}, View(list));
    // The list was made without a parent and no sheet has taken it, so it would leak if it weren't
    // deleted here.
    if (!sheet) {
        delete list;
        return nullptr;
    }
    // The sheet is the receiver of both connections, so they end with it. That matters for the
    // second one: the language store lives on, and a later change of language must not reach a
    // closed sheet.
    connect(list, &LanguageListView::dismissRequested, sheet, &Sheet::close);
    connect(&language_, &LanguageStore::codeChanged, sheet, &Sheet::close);
    return sheet;
}

LanguageListView::LanguageListView(LanguageStore& language, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("languageList"));
    std::vector<View> rows;
    for (const AppLanguage::Option& option : AppLanguage::options()) {
        // Worked out once per row. It needn't be updated, because a change of language closes the
        // sheet and the next opening makes a new list.
        const bool current = option.code == language.code();
        QWidget* row =
            Pressable{Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 7)},
                          Text{option.name, Font::body}.lines(1),
                          Stretch{},
                          current ? View(SymbolIcon{"checkmark", 13, Color::accent}) : View(Nothing{})},
                      [&language, code = option.code, current] {
                          // Choosing the language already in use calls nothing, so no change is
                          // signalled and the sheet stays open. The code is copied into the
                          // handler because `option` ends with the loop; the store is held by
                          // reference and must outlive the list.
                          if (!current)
                              language.select(code);
                      },
                      option.name}
                .build();
        // The language code makes each name distinct: a code of "en" gives "language-en".
        row->setObjectName(QStringLiteral("language-") + option.code);
        // The check mark is only a picture, so the selection is also given as text for assistive
        // technology.
        if (current)
            row->setAccessibleDescription(localized("Selected"));
        rows.emplace_back(row);
    }
    auto* close = new TileButtonView("xmark", localized("Close"), false);
    close->setObjectName(QStringLiteral("closeLanguages"));
    // Passed on as a signal, since the list doesn't know the sheet; presentLanguages() connects it
    // to the closing.
    connect(close, &QAbstractButton::clicked, this, &LanguageListView::dismissRequested);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    // The rows are moved into the section, so `rows` must not be used after this.
    layout->addWidget(Column{{.spacing = 12},
                             Row{{.spacing = 8, .align = Align::center},
                                 Text{localized("Language"), Font::title3.weighted(QFont::DemiBold)}.lines(1),
                                 Stretch{},
                                 View(close)},
                             FormSection{{}, std::move(rows)}}
                          .build());
}

} // namespace tavlin
