/*
 * Picks the panel a tap on the office opens. Four events from elsewhere switch two flags on and
 * off, and the tap only reads them.
 */
#include "simulation/stations/OfficeMgr.h"

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/UIManager.h"

void OfficeMgr::OnClickOfficeArea() {
    if (!UIManager::Instance) return;
    // A long line queue outranks selling: with both flags set, the production-line panel opens.
    if (isSelling && !isBuilding) UIManager::Instance->ShowYinShouPanel();
    else UIManager::Instance->ShowProductLineMgrPanel();
}

void OfficeMgr::Listen(bool on) {
    // Keeps adding and removing paired, so a destroy before the start step removes nothing.
    if (on == listening) return;
    listening = on;
    const struct {
        EventDefine key;
        void (OfficeMgr::*handler)();
    } hints[] = {
        {EventDefine::PLTotalDoubleThanPrisoner, &OfficeMgr::SetSelling},
        {EventDefine::PLTotalNotDoubleThanPrisoner, &OfficeMgr::ClearSelling},
        {EventDefine::ProLineWaitCountGT10, &OfficeMgr::SetBuilding},
        {EventDefine::ProLineWaitCountEQ10, &OfficeMgr::ClearBuilding},
    };
    for (const auto& hint : hints) {
        if (on) EventCenter::AddListener(hint.key, CallBack<>(this, hint.handler));
        else EventCenter::RemoveListener(hint.key, CallBack<>(this, hint.handler));
    }
}

void OfficeMgr::Awake() { Instance = this; }
void OfficeMgr::Start() { Listen(true); }
void OfficeMgr::OnDestroy() { Listen(false); }
