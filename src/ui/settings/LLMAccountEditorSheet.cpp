// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/settings/LLMAccountEditorSheet.h"

#include "core/Clock.h"
#include "language/Localized.h"
#include "llm/LLMClient.h"
#include "llm/LLMClientError.h"
#include "llm/LLMKeychainStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Switch.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/TileButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Edits one LLM account in a form and hands the result to a callback. The constructor fills the
// fields and connects their signals, then starts reading the stored key of an existing account.
// Edits lead to refreshButtons(), which asks canSave() whether Save and Test may be used. A test's
// state passes through setConnection(), which also redraws the status. keyEdited_ and
// keyReadFailed_ together decide whether save() passes a key or leaves the stored one alone. The
// key read and the test run in work_, and both check for a stop after waiting, before they touch
// the form.
constexpr int sheetWidth = 520;

QString categoryHeader(LLMProviderCategory category) {
    switch (category) {
    case LLMProviderCategory::international:
        return localized("International");
    case LLMProviderCategory::aggregator:
        return localized("Aggregators & Accelerators");
    case LLMProviderCategory::china:
        return localized("China");
    case LLMProviderCategory::local:
        return localized("Local / Self-hosted");
    case LLMProviderCategory::custom:
        return localized("Custom");
    }
    // Reached only by a value outside the enumerators; the header is then empty.
    return {};
}

// Sets the order of the groups in the picker. A category left out here would drop its providers
// from the list, and an account using one of them would open with no provider selected.
constexpr std::array categories{LLMProviderCategory::international, LLMProviderCategory::aggregator,
                                LLMProviderCategory::china, LLMProviderCategory::local,
                                LLMProviderCategory::custom};

// The providers grouped under their category headers; a header can't be chosen.
QComboBox* providerPicker() {
    auto* picker = new QComboBox;
    picker->setObjectName(QStringLiteral("providerPicker"));
    picker->setAccessibleName(localized("Provider"));
    // The picker is the model's parent because setModel() doesn't take ownership; the two are
    // deleted together.
    auto* model = new QStandardItemModel(picker);
    for (const LLMProviderCategory category : categories) {
        auto* header = new QStandardItem(categoryHeader(category));
        // With no flags the row is neither enabled nor selectable. Headers take up rows too, so a
        // row number says nothing about the provider.
        header->setFlags(Qt::NoItemFlags);
        header->setData(toQFont(Font::caption.weighted(QFont::DemiBold)), Qt::FontRole);
        model->appendRow(header);
        for (const LLMProvider provider : llmProvider::providers(category)) {
            auto* item = new QStandardItem(llmProvider::displayName(provider));
            // The provider travels as an int in the user role: the constructor finds its row by
            // this value, and the activated handler casts it back.
            item->setData(int(provider), Qt::UserRole);
            model->appendRow(item);
        }
    }
    picker->setModel(model);
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return picker;
}

QLineEdit* field(const QString& name, const QString& accessibleName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setMinimumWidth(240);
    edit->setFont(toQFont(Font::body));
    return edit;
}

} // namespace

LLMAccountEditorSheet::LLMAccountEditorSheet(std::optional<LLMAccount> account, OnSave onSave,
                                             const LLMKeychainStore& keychain, HttpClient& http,
                                             QWidget* parent)
    : QWidget(parent)
    , account_(std::move(account))
    , onSave_(std::move(onSave))
    , http_(http)
    , provider_(account_ ? llmProvider::fromStoredId(account_->providerRaw) : LLMProvider::openAI)
    , providerPicker_(providerPicker())
    , baseURL_(field(QStringLiteral("baseURL"), localized("API Base URL")))
    , model_(field(QStringLiteral("model"), localized("Model")))
    , apiKey_(field(QStringLiteral("apiKey"), localized("API Key")))
    , enabled_(new SwitchView(account_ ? account_->isEnabled : true, localized("Enabled")))
    , save_(new KitButton(localized("Save"), ButtonKind::prominent))
    , test_(new KitButton(localized("Test Connection"), ButtonKind::secondary,
                          Symbol("bolt.horizontal.circle")))
    , status_(new Bound<Connection>([](const Connection& connection) -> View {
        // Draws the outcome beside the Test button, again on each set(). Idle draws nothing.
        switch (connection.kind) {
        case Connection::Kind::idle:
            return Nothing{};
        case Connection::Kind::testing:
            return Row{{.spacing = 4, .align = Align::center},
                       View(new Spinner(12)),
                       Text{localized("Testing"), Font::caption, Color::textSecondary}.lines(1)};
        case Connection::Kind::success:
            return Row{{.spacing = 4, .align = Align::center},
                       SymbolIcon{"checkmark.circle.fill", 11, Color::trendUp},
                       Text{localized("Connected"), Font::caption, Color::trendUp}.lines(1)};
        // The error text goes on its own lines under the heading, cut off after three so that a
        // long message can't stretch the sheet.
        case Connection::Kind::failure:
            return Column{{.spacing = 2},
                          Row{{.spacing = 4, .align = Align::center},
                              SymbolIcon{"xmark.circle.fill", 11, Color::danger},
                              Text{localized("Connection failed"), Font::caption, Color::danger}.lines(1),
                              Stretch{}},
                          Text{connection.message, Font::caption, Color::textSecondary}.lines(3)};
        }
        return Nothing{};
    })) {
    setObjectName(QStringLiteral("llmAccountEditor"));
    // An existing account shows what it has stored, even an empty value; a new one starts with the
    // defaults of its provider.
    baseURL_->setText(account_ ? account_->baseURL : llmProvider::defaultBaseURL(provider_));
    model_->setText(account_ ? account_->model : llmProvider::defaultModel(provider_));
    // A placeholder is only a hint: canSave() still counts a field that shows one as empty.
    baseURL_->setPlaceholderText(llmProvider::defaultBaseURL(provider_));
    model_->setPlaceholderText(llmProvider::defaultModel(provider_));
    apiKey_->setEchoMode(QLineEdit::Password);
    apiKey_->setPlaceholderText(localized("Paste your key"));
    save_->setObjectName(QStringLiteral("saveAccount"));
    test_->setObjectName(QStringLiteral("testConnection"));
    providerPicker_->setCurrentIndex(providerPicker_->findData(int(provider_), Qt::UserRole));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->addWidget(form());
    // Set directly, because setConnection() returns early when the state is unchanged, and
    // connection_ is already idle here.
    status_->set(connection_);

    // QComboBox emits activated only for a user's choice, so selecting the row above doesn't run
    // pickProvider(). It is also emitted when the same provider is chosen again, which refills an
    // empty address or model and clears the test result.
    connect(providerPicker_, &QComboBox::activated, this, [this](int index) {
        pickProvider(LLMProvider(providerPicker_->itemData(index, Qt::UserRole).toInt()));
    });
    for (QLineEdit* edit : {baseURL_, model_})
        connect(edit, &QLineEdit::textChanged, this, &LLMAccountEditorSheet::refreshButtons);
    // textChanged also follows setText(), so a key filled in from the keyring clears an earlier
    // test result just as typing does.
    connect(apiKey_, &QLineEdit::textChanged, this, [this] {
        setConnection({});
        refreshButtons();
    });
    // textEdited isn't emitted by setText(), which is how a key the user changed is told from one
    // that was read. The buttons are worked out again because keepsStoredKey() depends on the
    // flag.
    connect(apiKey_, &QLineEdit::textEdited, this, [this] {
        keyEdited_ = true;
        refreshButtons();
    });
    connect(save_, &QAbstractButton::clicked, this, &LLMAccountEditorSheet::save);
    connect(test_, &QAbstractButton::clicked, this, &LLMAccountEditorSheet::testConnection);
    refreshButtons();

    // A new account has no stored key to read. The read starts after the signals are connected, so
    // filling the field reaches the handlers above. The keychain is held by reference and must
    // outlive the read.
    if (account_)
        work_.spawn([this, &keychain, name = account_->keyName()](std::stop_token token) -> Task<void> {
            // The result has two levels: the outer one is empty when the read failed, the inner
            // one when the read worked but no key is stored.
            const auto stored = co_await keychain.readStored(name);
            throwIfStopped(token);
            // Both cases leave the field empty, but only a failed read sets the flag. Saving
            // untouched then passes no key after a failure, while with no key stored a provider
            // that needs one keeps Save disabled.
            keyReadFailed_ = !stored;
            // What the user typed while the key was being read wins over what was read.
            if (!keyEdited_)
                apiKey_->setText(stored ? stored->value_or(QString()) : QString());
            // Needed even after setText(): putting an empty text into an empty field emits no
            // signal, yet keyReadFailed_ may just have made saving possible.
            refreshButtons();
        });
}

// Members are destroyed in reverse order, so work_ goes first, while the flags and connection_
// that its tasks use still exist. Keep new members that tasks use above it.
LLMAccountEditorSheet::~LLMAccountEditorSheet() = default;

Sheet* LLMAccountEditorSheet::present(QWidget* anchor, std::optional<LLMAccount> account, OnSave onSave,
                                      const LLMKeychainStore& keychain, HttpClient& http) {
    auto* editor = new LLMAccountEditorSheet(std::move(account), std::move(onSave), keychain, http);
    Sheet* sheet = Sheet::present(anchor, {.width = sheetWidth, .name = QStringLiteral("llmAccountSheet")},
                                  View(editor));
    // Without a sheet nothing has taken over the editor, so it is deleted here and the caller gets
    // null. Otherwise Save and Cancel both close the sheet through dismissRequested.
    if (sheet)
        connect(editor, &LLMAccountEditorSheet::dismissRequested, sheet, &Sheet::close);
    else
        delete editor;
    return sheet;
}

QWidget* LLMAccountEditorSheet::form() {
    auto* eye = new TileButtonView("eye", localized("Show Key"), false);
    eye->setObjectName(QStringLiteral("showKey"));
    connect(eye, &QAbstractButton::clicked, this, [this, eye] {
        // The state after this click, so the symbol and the name offer the opposite action: once
        // the key is visible, the button reads "Hide Key".
        const bool visible = apiKey_->echoMode() == QLineEdit::Password;
        apiKey_->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
        eye->setSymbol(visible ? Symbol("eye.slash") : Symbol("eye"));
        eye->setAccessibleName(visible ? localized("Hide Key") : localized("Show Key"));
        eye->setToolTip(eye->accessibleName());
    });
    QWidget* cancel =
        Button{localized("Cancel"), [this] { Q_EMIT dismissRequested(); }, ButtonKind::secondary}
            .name(QStringLiteral("cancelAccount"))
            .build();
    const QString title = account_ ? localized("Edit Configuration") : localized("Add Configuration");
    return Column{{.spacing = 14},
                  Text{title, Font::title3.weighted(QFont::DemiBold)}.lines(1),
                  FormSection{{},
                              {FormRow{localized("Provider"), View(providerPicker_)}.symbol("cpu"),
                               FormRow{localized("API Base URL"), View(baseURL_)},
                               FormRow{localized("Model"), View(model_)},
                               FormRow{localized("API Key"),
                                       Row{{.spacing = 8, .align = Align::center}, View(apiKey_), View(eye)}},
                               FormRow{localized("Enabled"), View(enabled_)}.symbol("checkmark.circle"),
                               Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 8)},
                                   View(test_),
                                   View(status_),
                                   Stretch{}}}},
                  Row{{.spacing = 8, .align = Align::center}, Stretch{}, View(cancel), View(save_)}}
        .build();
}

// Gates both Save and Test. Spaces alone count as empty, matching the trimmed values that are
// handed on.
bool LLMAccountEditorSheet::canSave() const {
    if (baseURL_->text().trimmed().isEmpty() || model_->text().trimmed().isEmpty())
        return false;
    return !llmProvider::requiresAPIKey(provider_) || !apiKey_->text().trimmed().isEmpty() ||
           keepsStoredKey();
}

// keyEdited_ is never set back, so typing a character and deleting it again counts as an edit: the
// empty field is then a real value and no longer stands for the stored key.
bool LLMAccountEditorSheet::keepsStoredKey() const {
    return account_.has_value() && keyReadFailed_ && !keyEdited_;
}

// A field still holding the old provider's default (or nothing) takes the new one's; typed values stay.
void LLMAccountEditorSheet::pickProvider(LLMProvider provider) {
    // Kept before provider_ changes, since the fields are compared with the old provider's
    // defaults.
    const LLMProvider old = provider_;
    provider_ = provider;
    const auto adopt = [](QLineEdit* edit, const QString& oldDefault, const QString& newDefault) {
        // Trimmed, so a default followed by a stray space still counts as the default. A typed
        // model such as "my-model" stays, and only its placeholder changes.
        const QString typed = edit->text().trimmed();
        if (typed.isEmpty() || typed == oldDefault)
            edit->setText(newDefault);
        edit->setPlaceholderText(newDefault);
    };
    adopt(baseURL_, llmProvider::defaultBaseURL(old), llmProvider::defaultBaseURL(provider));
    adopt(model_, llmProvider::defaultModel(old), llmProvider::defaultModel(provider));
    // A result belongs to the provider it was obtained with. Going back to idle also makes a
    // running test drop its outcome.
    setConnection({});
    // setConnection() skips this when the state was already idle, but the new provider may differ
    // in whether it needs a key.
    refreshButtons();
}

void LLMAccountEditorSheet::save() {
    if (!canSave())
        return;
    // Editing starts from a copy of the account, so its id, creation time and whatever else the
    // form doesn't show carry over.
    LLMAccount account = account_.value_or(LLMAccount{});
    if (!account_) {
        account.id = QUuid::createUuid();
        account.createdAt = Clock::shared().now();
    }
    account.providerRaw = llmProvider::rawValue(provider_);
    account.baseURL = baseURL_->text().trimmed();
    account.model = model_->text().trimmed();
    account.isEnabled = enabled_->isChecked();
    // No value means "keep the stored key", while an empty string is a key value of its own,
    // passed when a provider without a key has an empty field. The callback runs before the sheet
    // is told to close and must not delete the editor, which is still used afterwards.
    onSave_(account, keepsStoredKey() ? std::nullopt : std::optional(apiKey_->text().trimmed()));
    Q_EMIT dismissRequested();
}

// One "ping" with the values as they are now; only the latest test's outcome is shown.
void LLMAccountEditorSheet::testConnection() {
    if (!canSave() || connection_.kind == Connection::Kind::testing)
        return;
    setConnection({Connection::Kind::testing, {}});
    // A copy of the trimmed fields, so edits made during the test don't change what is being
    // tested.
    const LLMConfiguration configuration{provider_, baseURL_->text().trimmed(), model_->text().trimmed(),
                                         apiKey_->text().trimmed()};
    const std::uint64_t generation = ++testGeneration_;
    work_.spawn([this, configuration, generation](std::stop_token token) -> Task<void> {
        Connection outcome{Connection::Kind::success, {}};
        try {
            co_await LLMClient(configuration, http_).ping(token);
        } catch (const LLMClientError& error) {
            outcome = {Connection::Kind::failure, error.description()};
        }
        // Placed outside the try, so a stop ends the task and isn't turned into an outcome.
        throwIfStopped(token);
        // Both checks are needed. If test 1 is running, the key is edited and test 2 starts, test
        // 1 returns with generation 1 against 2 and is dropped. If no second test was started, the
        // generation still matches, but the state is idle.
        if (generation == testGeneration_ && connection_.kind == Connection::Kind::testing)
            setConnection(outcome);
    });
}

// Does nothing when the state is unchanged, so callers that changed something else as well must
// call refreshButtons() themselves.
void LLMAccountEditorSheet::setConnection(Connection connection) {
    if (connection == connection_)
        return;
    connection_ = std::move(connection);
    status_->set(connection_);
    refreshButtons();
}

void LLMAccountEditorSheet::refreshButtons() {
    save_->setEnabled(canSave());
    test_->setEnabled(canSave() && connection_.kind != Connection::Kind::testing);
}

} // namespace tavlin
