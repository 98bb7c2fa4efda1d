/*
 * Shows one of the prison centre's three pages at a time and closes the whole panel, ending the
 * marketing page's event hint first when the player closes it or picks another page.
 */
#include "ui/centre/JailCenter.h"

#include "core/AudioMgr.h"
#include "ui/centre/JaCenter.h"

void JailCenter::OnShowMe(int tabId) {
    BasePanel::OnShowMe(tabId);
    if (tabId == currentTab) return;
    if (fa_tab) fa_tab->SetActive(tabId == 0);
    if (ja_tab) ja_tab->SetActive(tabId == 1);
    if (da_tab) da_tab->SetActive(tabId != 0 && tabId != 1);
    currentTab = tabId;
}

void JailCenter::OnHideMe() { BasePanel::OnHideMe(); }

void JailCenter::EndActivityGuide() {
    if (JaCenter* page = ja_tab ? ja_tab->GetComponent<JaCenter>() : nullptr) page->DoEndActivityGuide();
}

void JailCenter::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    EndActivityGuide();
    engine::Destroy(gameObject());
}

void JailCenter::OnFaTabButtonClicked() {
    EndActivityGuide();
    AudioMgr::getInstance()->PlaySound("btnClicked");
    OnShowMe(0);
}

// Does not end the hint, unlike the other handlers: the hint belongs to the page this press leads
// to.
void JailCenter::OnJaTabButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    OnShowMe(1);
}

void JailCenter::OnDaTabButtonClicked() {
    EndActivityGuide();
    AudioMgr::getInstance()->PlaySound("btnClicked");
    OnShowMe(2);
}
