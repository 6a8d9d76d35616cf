// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The favourites page's add bar: the storefront a new favourite is saved under, a field for a name, an app
// id or a store link, and Add. It keeps nothing of its own: the host sets the region, the progress and
// whether adding is possible, and answers its signals.

#include "store/StoreRegion.h"

#include <QWidget>

namespace tavlin {

namespace kit {
class KitButton;
class SearchFieldView;
class Spinner;
} // namespace kit
class FavoritesRegionMenu;

class FavoritesAddBar : public QWidget {
    Q_OBJECT
public:
    explicit FavoritesAddBar(QWidget* parent = nullptr);

    // The code shown: `code` in lower case when it is a storefront, else the system's storefront.
    void setRegionCode(const QString& code);
    void setAdding(bool adding);
    // The only rule for Add and for Return.
    void setCanAdd(bool canAdd);
    void setInput(const QString& text);
    QString input() const;

    // The storefront the menu shows for a bound code.
    static StoreRegion shownRegion(const QString& code);

Q_SIGNALS:
    void inputEdited(const QString& text);
    void regionPicked(const QString& code);
    void addRequested();
    void allRegionsRequested();

private:
    void submit();

    FavoritesRegionMenu* region_;
    kit::SearchFieldView* field_;
    kit::KitButton* add_;
    kit::Spinner* progress_;
    bool canAdd_ = false;
    bool settingInput_ = false;
};

} // namespace tavlin
