// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/settings/AIEngineSettingsSection.h"

#include "core/Text.h"
#include "language/Localized.h"
#include "llm/AutoAuditSetting.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SettingRows.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Switch.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/settings/LLMAccountEditorSheet.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// The store, keychain, HTTP client and setting are kept by reference, so they must outlive the
// section. The callback builds the account rows from the Shown it is given and reads neither store
// nor keychain itself; reload() gathers that data beforehand.
AIEngineSettingsSection::AIEngineSettingsSection(LLMAccountStore& store, const LLMKeychainStore& keychain,
                                                 HttpClient& http, AutoAuditSetting& autoAudit,
                                                 QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , keychain_(keychain)
    , http_(http)
    , autoAudit_(autoAudit) {
    setObjectName(QStringLiteral("aiEngineSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    list_ = new Bound<Shown>([this](const Shown& shown) -> View {
        std::vector<View> rows;
        if (shown.accounts.empty())
            rows.emplace_back(
                Row{{.spacing = 0, .padding = Insets::symmetric(0, 8)},
                    Text{localized("No API configurations yet."), Font::body, Color::textSecondary}});
        for (const LLMAccount& account : shown.accounts) {
            const LLMProvider provider = llmProvider::fromStoredId(account.providerRaw);
            // reload() records a preview just for a key that was found and is not empty, so an
            // account missing from the hash is marked "No Key".
            const auto preview = shown.keyPreviews.find(account.id);
            const View key = preview != shown.keyPreviews.end()
                                 ? View(Text{*preview, Font::caption.digits(), Color::textSecondary}.lines(1))
                                 : View(Text{localized("No Key"), Font::caption, Color::danger}.lines(1));
            // Built to a plain widget here, since the object name and the context menu are set on
            // the widget itself. The click handler holds a copy of the account, so the editor
            // opens with the values this row was built from.
            QWidget* open =
                Pressable{Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 8)},
                              SymbolIcon{"cpu", 15, Color::textSecondary},
                              Column{{.spacing = 2},
                                     Text{llmProvider::displayName(provider), Font::body}.lines(1),
                                     Row{{.spacing = 4, .align = Align::center},
                                         Text{account.model, Font::caption, Color::textSecondary}.lines(1),
                                         key,
                                         Stretch{}}},
                              Spacer{8},
                              SymbolIcon{"chevron.right", 11, Color::textTertiary}},
                          [this, account] { openEditor(account); }, llmProvider::displayName(provider)}
                    .build();
            open->setObjectName(QStringLiteral("account-") + account.keyName());
            // The handlers capture the account or its id by value, because the loop's reference is
            // gone by the time a menu item is chosen.
            attachContextMenu(open, [this, account] {
                return std::vector<MenuItem>{
                    {localized("Edit"), "pencil", [this, account] { openEditor(account); }},
                    {localized("Remove"), "trash",
                     [this, id = account.id] { runThenReload([this, id]() { return store_.remove(id); }); }}};
            });
            // The switch starts from the stored state. Flipping it writes to the store first and
            // then reloads, so the row's dimming follows what was stored rather than the click.
            QWidget* toggle =
                Switch{account.isEnabled,
                       [this, id = account.id](bool on) {
                           runThenReload([this, id, on]() { return store_.setEnabled(on, id); });
                       },
                       localized("Enabled")}
                    .build();
            QWidget* row = Row{{.spacing = 8, .align = Align::center}, View(open), View(toggle)}.build();
            if (!account.isEnabled) {
                // Dims the whole row, switch included, without disabling it, so a disabled account
                // can still be edited or turned on again. The row takes ownership of the effect.
                auto* dim = new QGraphicsOpacityEffect(row);
                dim->setOpacity(0.55);
                row->setGraphicsEffect(dim);
            }
            rows.emplace_back(row);
        }
        // Passing no account is what tells openEditor() that a new configuration is wanted.
        QWidget* add =
            Pressable{Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 8)},
                          SymbolIcon{"plus.circle", 15, Color::accent},
                          Text{localized("Add Configuration"), Font::body}.lines(1),
                          Stretch{}},
                      [this] { openEditor(std::nullopt); }, localized("Add Configuration")}
                .build();
        add->setObjectName(QStringLiteral("addConfiguration"));
        rows.emplace_back(add);
        rows.emplace_back(SwitchRow{autoAudit_, localized("Auto Review")}.symbol("checkmark.seal"));
        return FormSection{
            {.header = localized("AI Engine"),
             .footer = {localized("Used for on-demand competitor analysis. Keys stay on this device "
                                  "and are never uploaded."),
                        localized("Keys rotate automatically across enabled configurations.")}},
            std::move(rows)};
    });
    layout->addWidget(list_);
    // Hands over the still empty Shown, whose rows are the "No API configurations yet." text, the
    // add button and the switch. Accounts come with the first reload() from showEvent().
    list_->set(shown_);
}

// The last four characters say which key it is; a key that short would be shown whole, so it is not.
QString AIEngineSettingsSection::keyPreview(const QString& key) {
    // For "abcd1234" the tail is "1234", shorter than the key, so the result is "••••1234". For
    // "abcd" the tail is the key itself and just the dots are returned; an empty key gives the
    // dots too.
    const QString tail = graphemeSuffix(key, 4);
    return QStringLiteral("••••") + (tail.size() < key.size() ? tail : QString());
}

void AIEngineSettingsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

void AIEngineSettingsSection::reload() {
    // Collects everything in a local Shown and replaces shown_ once all keys are read, so the list
    // never shows accounts whose previews are still being fetched.
    work_.spawn([this](std::stop_token token) -> Task<void> {
        Shown next;
        next.accounts = co_await store_.accounts();
        // Checked after each wait, so that a stopped reload leaves shown_ and the list as they
        // were.
        throwIfStopped(token);
        for (const LLMAccount& account : next.accounts) {
            const std::optional<QString> key = co_await keychain_.read(account.keyName());
            throwIfStopped(token);
            if (key && !key->isEmpty())
                next.keyPreviews.insert(account.id, keyPreview(*key));
        }
        shown_ = std::move(next);
        list_->set(shown_);
        // Sent after shown_ and the list are updated, so a receiver that calls shown() gets the
        // new accounts.
        Q_EMIT reloaded();
    });
}

// Opens the sheet for an existing account, or for a new one when given none. The sheet hands back
// the edited account and an optional key; storing them and reloading the list happen here.
void AIEngineSettingsSection::openEditor(std::optional<LLMAccount> account) {
    LLMAccountEditorSheet::present(
        this, std::move(account),
        [this](const LLMAccount& saved, const std::optional<QString>& key) {
            runThenReload([this, saved, key]() { return store_.save(saved, key); });
        },
        keychain_, http_);
}

// The two overloads are told apart by the type of task the given lambda returns: std::function
// accepts a callable only if its result converts to the declared one.
void AIEngineSettingsSection::runThenReload(std::function<Task<void>()> change) {
    // The change is moved into the task's lambda, because the parameter is destroyed when this
    // function returns, possibly before the task has finished.
    work_.spawn([this, change = std::move(change)](std::stop_token token) -> Task<void> {
        co_await change();
        // A stop noticed here skips the reload; the change awaited above has already finished.
        throwIfStopped(token);
        reload();
    });
}

// A key the keyring would not take is said, not passed over: the list then shows what is stored.
void AIEngineSettingsSection::runThenReload(std::function<Task<Expected<void, KeychainError>>()> change) {
    work_.spawn([this, change = std::move(change)](std::stop_token token) -> Task<void> {
        // Waits for the outcome before deciding on the alert. Success and failure both go on to
        // reload(), so after a failed change the rows are rebuilt from the store instead of
        // keeping what the user entered.
        const Expected<void, KeychainError> outcome = co_await change();
        throwIfStopped(token);
        if (!outcome)
            Alert::present(this, localized("Unable to Save"), outcome.error().message,
                           {{localized("OK"), AlertRole::cancel}});
        reload();
    });
}

} // namespace tavlin
