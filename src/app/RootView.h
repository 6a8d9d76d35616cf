// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The content of the main window: the header across the top, the storage banners below it when saving
// needs a word, then the sidebar and the page of the selected
// section below. A page is built anew, and the old one deleted later, whenever the section or the
// interface language changes; the sidebar's visibility and the window's other state carry over.

#include "app/ShellSection.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QVBoxLayout;

namespace tavlin {

class AppInspectorView;
class AppServices;
class AppearanceSetting;
class GlobalToolbar;
class SidebarView;
class StorageNotices;

class RootView : public QWidget {
    Q_OBJECT
public:
    RootView(AppServices& services, LanguageStore& language, AppCommandCenter& commands,
             std::vector<ShellSection> sections, QWidget* parent = nullptr);
    ~RootView() override;

    bool hasSection(AppTab tab) const;

    QWidget* page() const { return page_; }
    bool isSidebarShown() const { return sidebarShown_; }
    void toggleSidebar();
    // Puts the focus in the detail area, so the window opens with nothing of the header focused.
    void focusDetail();
    InspectorStore& inspector() { return *inspector_; }
    FavoritesViewModel& favorites() { return *favorites_; }

Q_SIGNALS:
    // The search and the region picker open over the window; their sheets listen here.
    void searchRequested();
    void regionPickerRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shown when asked for and when it has an app to show or the window has room to spare for it empty.
    void refreshInspectorColumn();
    void buildChrome();
    void showPage();
    const ShellSection* sectionOf(AppTab tab) const;

    AppServices& services_;
    LanguageStore& language_;
    AppCommandCenter& commands_;
    std::vector<ShellSection> sections_;
    std::unique_ptr<InspectorStore> inspector_;
    std::unique_ptr<FavoritesViewModel> favorites_;
    AppearanceSetting& appearance_;
    QVBoxLayout* column_;
    QHBoxLayout* body_;
    QWidget* detail_;
    QPointer<GlobalToolbar> toolbar_;
    QPointer<SidebarView> sidebar_;
    QPointer<QWidget> page_;
    QPointer<AppInspectorView> inspectorColumn_; // beside the page: the inspector
    StorageNotices* storage_ = nullptr;          // what the window says about saving
    bool sidebarShown_ = true;
    bool emptyInspectorAsked_ = false; // shown empty in a narrow window, by the toolbar tile
};

} // namespace tavlin
