#pragma once
// The prison centre (panel "JailCenter", middle layer): one frame over three pages, the
// production lines (page 0, FaCenter), prison marketing (page 1, JaCenter) and revenue data
// (page 2, DaCenter). It switches the pages and closes the panel. Every open starts with no page
// applied, so the first OnShowMe always switches.
//
// Looked up by others: the root's tag "JailCenter", page 0's tag "FaTab", page 1's tag "JaTab",
// the close button, child "btn_close".
#include "core/BasePanel.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class JailCenter : public BasePanel {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> fa_tab;
    engine::Ref<engine::GameObject> ja_tab;
    engine::Ref<engine::GameObject> da_tab;

    int currentTab = -1;  // the page shown; -1 until the first OnShowMe

    // Page 0 for 0, page 1 for 1, page 2 for anything else; nothing when already on `tabId`.
    void OnShowMe(int tabId) override;
    void OnHideMe() override;

    void OnCloseButtonClicked();
    void OnFaTabButtonClicked();
    void OnJaTabButtonClicked();
    void OnDaTabButtonClicked();

private:
    // The marketing page's prison-event hint ends when the player leaves the page.
    void EndActivityGuide();
};
