/*
 * Instantiates panels under four layer roots, either at once through ShowPanelSync or in the
 * background through LoadPanel; both finish in Place. Awake publishes the instance, subscribes to
 * wallet changes and picks the language, which the renovation tip started from Start relies on.
 * Wallet changes drive the prison-event hint, which waits for the key stored by the
 * permanent-upgrade hint and unsubscribes when it is shown. Stored settings keep the hints and the
 * renovation tip from repeating.
 */
#include "core/UIManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>

#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "core/LanguageText.h"
#include "core/ResMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/JailConfig.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/MainPanel.h"
#include "ui/PLPanelMgr.h"

namespace {
// Made once: the wallet listener asks for them at every change.
const std::string kPermanentHintKey = "HasShowGuidePermanent";
const std::string kActivityHintKey = "HasShowGuideActivity";

// The prison-event hint comes after the permanent-upgrade hint, once.
bool ActivityHintDue() {
    return engine::Settings::HasKey(kPermanentHintKey) && !engine::Settings::HasKey(kActivityHintKey);
}
}  // namespace

// Falls back to English while no manager exists. The stored value is passed on unchecked, so
// callers must allow for an index their table lacks.
int DisplayLanguage() { return UIManager::Instance ? static_cast<int>(UIManager::Instance->language) : ENGLISGH; }

// ------------------------------------------------------------------ lifecycle

void UIManager::Awake() {
    Instance = this;
    // Each RemoveListener call below rebuilds this callback from the same object and method, so a
    // change here has to be made there too.
    EventCenter::AddListener(EventDefine::PlayerDollarsChange,
                             CallBack<BigInteger>(this, &UIManager::OnPlayerDollarsChange));
    AudioMgr::getInstance()->PlayBgMusic("bgMusic");
    language = static_cast<E_LANGUAGE_UDEFINE>(StoredOrSystemLanguage());
}

void UIManager::Start() {
    // A missing flag reads as 0, the same as no renovation to announce.
    if (engine::Settings::GetInt("Reconstruct", 0) == 0) return;
    // Cleared before the tip is shown, so one renovation gives one tip even if the scene is loaded
    // again.
    engine::Settings::SetInt("Reconstruct", 0);
    ShowReconstructAnimationTip();
    if (MainPanel* hud = MainPanel::Instance; hud && hud->ResearchIcon) hud->ResearchIcon->SetActive(false);
}

void UIManager::OnDestroy() {
    // Leaves the pointer alone when a newer manager has already replaced this one.
    if (Instance == this) Instance = nullptr;
    // Raises the hub's removal error when the prison-event hint already took the listener away
    // and nobody else listens; the engine logs it and the destruction goes on.
    EventCenter::RemoveListener(EventDefine::PlayerDollarsChange,
                                CallBack<BigInteger>(this, &UIManager::OnPlayerDollarsChange));
}

// ------------------------------------------------------------------ panels

engine::Transform* UIManager::LayerRoot(E_UI_Layer layer) const {
    switch (layer) {
        case E_UI_Layer::System: return system.get();
        case E_UI_Layer::Mid: return mid.get();
        case E_UI_Layer::Bot: return bot.get();
        // Top lands here, as does any value outside the enum.
        default: return top.get();
    }
}

void UIManager::Place(engine::GameObject* panel, E_UI_Layer layer) const {
    // Panels from LoadPanel are instantiated without naming a layer and get their parent here; for
    // ShowPanelSync this repeats the parent already given.
    panel->transform()->SetParent(LayerRoot(layer), false);
    panel->transform()->localPosition = glm::vec3(0.0f);
    panel->transform()->localScale = glm::vec3(1.0f);
    // Zero offsets lay the panel's edges on its anchors. A panel without a RectTransform keeps
    // just the position and scale set above.
    if (engine::RectTransform* rect = panel->rectTransform()) {
        rect->SetOffsetMin(glm::vec2(0.0f));
        rect->SetOffsetMax(glm::vec2(0.0f));
    }
}

engine::GameObject* UIManager::ShowPanelSync(const std::string& panelName, E_UI_Layer layer, bool bAbsolutePath) {
    // "GatePanel" becomes "UI/GatePanel"; with bAbsolutePath the name is used as it stands.
    const std::string path = bAbsolutePath ? panelName : "UI/" + panelName;
    engine::GameObject* panel = engine::Resources::Instantiate(path, LayerRoot(layer));
    if (!panel) {
        engine::Debug::Log(path + ": no such panel");
        return nullptr;
    }
    Place(panel, layer);
    return panel;
}

void UIManager::LoadPanel(const std::string& panelName, E_UI_Layer layer,
                          std::function<void(engine::GameObject*)> arrived) {
    const std::string path = "UI/" + panelName;
    // The load ends a frame or more later, so the callback holds a checked reference to the
    // manager instead of a bare this.
    engine::Ref<UIManager> self(this);
    ResMgr::getInstance()->LoadAsync<engine::GameObject>(
        path, [self, layer, path, arrived = std::move(arrived)](engine::GameObject* panel) {
            // Unlike ShowPanelSync, which returns null, a background load has no caller left to
            // tell, so a missing panel is raised as an exception inside the routine.
            if (!panel) throw std::runtime_error(path + ": no such panel");
            if (!self) {  // the scene went while the panel was loading
                // The panel is already a live object that belongs to no layer, so it has to be
                // destroyed here or it would stay behind.
                engine::Destroy(panel);
                return;
            }
            // Placed before the callback runs, so OnShowMe and the caller's callback see the panel
            // in its layer.
            self->Place(panel, layer);
            if (arrived) arrived(panel);
        });
}

void UIManager::ShowPanel(const std::string& panelName, E_UI_Layer layer) { LoadPanel(panelName, layer, {}); }

// ------------------------------------------------------------------ shortcuts

void UIManager::ShowGatePanel() { ShowPanelSync("GatePanel", E_UI_Layer::Mid); }
void UIManager::ShowJailCeilPanel() { ShowPanelSync("CeilPanel", E_UI_Layer::Mid); }
// This shortcut and the next two load the same panel in the background and differ only in the tab
// index given to OnShowMe.
void UIManager::ShowProductLineMgrPanel() { ShowPanel<BasePanel>("JailCenter", 0, {}, E_UI_Layer::Mid); }
void UIManager::ShowJiJianPanel() { ShowPanel<BasePanel>("JailCenter", 1, {}, E_UI_Layer::Mid); }
void UIManager::ShowYinShouPanel() { ShowPanel<BasePanel>("JailCenter", 2, {}, E_UI_Layer::Mid); }
void UIManager::ShowGuideGatePanel() { ShowPanelSync("Guide/GuideGatePanel", E_UI_Layer::Mid); }
void UIManager::ShowGuideCeilPanel() { ShowPanelSync("Guide/GuideCeilPanel", E_UI_Layer::Mid); }
void UIManager::ShowPrisonIdlePanel() { ShowPanelSync("Guide/GuidePrisonIdle", E_UI_Layer::Mid); }
void UIManager::ShowProductLineDetailPanel(int lineNo) { PLPanelMgr::getInstance()->CreatePLPanel(lineNo); }

void UIManager::ShowGuidePermanetPanel() {
    if (engine::Settings::HasKey(kPermanentHintKey)) return;
    // Written before the panel is opened, so the hint counts as shown even when the panel cannot
    // be loaded. The same key is what lets the prison-event hint become due.
    engine::Settings::SetInt(kPermanentHintKey, 1);
    ShowPanelSync("Guide/GuidePermanent1", E_UI_Layer::System);
}

void UIManager::ShowGuideJailActivityPanel() {
    if (!ActivityHintDue()) return;
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    // With a first event cost of 1000 the wallet needs 1500; exactly 1500 passes. Returning here
    // stores nothing, so a later wallet change tries again.
    if (game->GetPlayerDollars() < BigFromDouble(game->GetJailActivityCost(0) * 1.5)) return;
    // Once the key below is stored, the listener would return at its first check every time, so it
    // is dropped here.
    EventCenter::RemoveListener(EventDefine::PlayerDollarsChange,
                                CallBack<BigInteger>(this, &UIManager::OnPlayerDollarsChange));
    engine::Settings::SetInt(kActivityHintKey, 1);
    ShowPanelSync("Guide/GuideJailActivity1", E_UI_Layer::System);
}

void UIManager::OnPlayerDollarsChange(const BigInteger& /*dollars*/) {
    // Wallet changes come often: the stored keys are cheaper to ask than the scene's canvases,
    // and the hint asks them first anyway.
    if (!ActivityHintDue()) return;
    GameDataMgr* game = GameDataMgr::Instance;
    // An open panel only postpones the hint: no key is written, and the next wallet change asks
    // again.
    if (game && !game->IsUIPanelExist()) ShowGuideJailActivityPanel();
}

// ------------------------------------------------------------------ game flow

void UIManager::SkipNewUserGuide() {
    engine::Analytics::TrackEvent("2917wq");
    // Stored first and unconditionally; the two steps below are skipped when their managers do not
    // exist.
    engine::Settings::SetInt("UserGuideComplete", 1);
    if (PLDataMgr::Instance) PLDataMgr::Instance->BuildAProductLine(0);  // nothing when already built
    if (GameDataMgr::Instance) GameDataMgr::Instance->bInGuideUIStage = false;
}

void UIManager::ShowReconstructAnimationTip() {
    const auto& rows = JailConfig::reConstructConfig();
    const int level = GameDataMgr::Instance ? GameDataMgr::Instance->GetJailConstructLv() : 0;
    // Levels past the table use its last row: with 5 rows, level 7 gives row 4, and a negative
    // level gives row 0. The table needs at least one row.
    const JailReConstructConfig& row = rows[static_cast<size_t>(std::clamp<int>(level, 0, int(rows.size()) - 1))];
    const int l = static_cast<int>(language);
    // The stage title stands outside the color tags, so it keeps the label's own color while the
    // fixed words around it are tinted.
    txt_rtip1->text = "<color=#fffffd>" + ByLanguage(strUpgrades, l) + "</color>" + ByLanguage(row.title, l) +
                      "\n<color=#fffffd><size=100>" + ByLanguage(strProfit, l) + "</size></color>";
    txt_rtip2->text = fmt::format("x{}", row.rewardAdditionRatio);

    // The tip is inactive when idle and has to be switched on before its scale is animated.
    ReConstructTip->SetActive(true);
    engine::Transform* tips = ReConstructTip->transform()->Find("Tips");
    if (!tips) tips = ReConstructTip->transform();  // a tip without its inner part shakes whole
    // One second of shaking and one of waiting make up the tip's two seconds. The closing callback
    // uses this, hence the link to the component.
    engine::Sequence shake = engine::Sequence::Create();
    shake.Append(engine::Tweens::ShakeScale(tips, 1.0f, 1.0f, 10, 90.0f, true))
        .AppendInterval(1.0f)
        .AppendCallback([this] { HideReConstructTip(); })
        .SetLink(this);
}

void UIManager::HideReConstructTip() {
    // Checked because this method is public and may be called when no tip is set.
    if (ReConstructTip) ReConstructTip->SetActive(false);
}
