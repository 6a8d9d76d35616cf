// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A text field for searching: a magnifying glass at the leading edge, a clear button, Escape clears. Down
// asks to move into the results below it (`movedDown`), Return or Enter to take the first or current one.
//
//   SearchField{localized("Search apps"), [=](const QString& text) { model.setQuery(text); }}

#include <QLineEdit>
#include <functional>

namespace tavlin::kit {

class SearchFieldView : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchFieldView(QString placeholder, QWidget* parent = nullptr);
    QSize sizeHint() const override;

Q_SIGNALS:
    void movedDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeTextBesideGlass();
};

class SearchField {
public:
    SearchField(QString placeholder, std::function<void(const QString&)> onChange, QString text = {})
        : placeholder_(std::move(placeholder))
        , onChange_(std::move(onChange))
        , text_(std::move(text)) {}
    SearchField& name(QString objectName) {
        name_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    QString placeholder_;
    std::function<void(const QString&)> onChange_;
    QString text_;
    QString name_;
};

} // namespace tavlin::kit
