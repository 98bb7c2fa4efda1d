#pragma once
// The permanent-upgrade page of a line detail panel: "Trader" (2 % more income per level, ten
// levels) and "Technician" (the line's production time cut once), both paid in diamonds and
// kept through renovations. The line panel hands it the line when it initialises.
//
// The page is created with its line panel and follows the diamonds from then on, shown or not,
// so a buy button is interactable exactly when the diamonds cover its price; a purchase the
// diamonds do not cover is refused.
//
// It also runs the last step of the one-time permanent-upgrade hint on line 0's ordinary panel:
// a hand points at the Trader button until the player buys, goes back to the normal page,
// closes the panel or 3.5 s pass; then every line panel closes and the prison-event hint is
// tried.
#include <string>

#include "core/BasePanel.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/Tween.h"
#include "ui/panels/PanelText.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class PLinePanel;

class PLYongJiuPanel : public BasePanel {
public:
    using Texts = panel_text::Texts;
    using Sprites = panel_text::Sprites;

    // ---- set by the template
    engine::Ref<engine::Text> txt_sySudu;  // the line panel's income text
    engine::Ref<engine::GameObject> go_ptTab;
    engine::Ref<engine::GameObject> go_yjTab;
    engine::Ref<engine::GameObject> go_zy_sjBtn;  // Trader: buy button (with a clip)
    engine::Ref<engine::GameObject> go_zy_sjCom;  // Trader: all levels bought
    engine::Ref<engine::Text> txt_zy_sj_miaoshu;
    engine::Ref<engine::Text> txt_zy_ts;
    engine::Ref<engine::Text> txt_e1_cost;
    engine::Ref<engine::GameObject> go_zj_sjBtn;  // Technician: buy button (with a clip)
    engine::Ref<engine::GameObject> go_zj_sjCom;  // Technician: bought
    engine::Ref<engine::Text> txt_zj_sj_miaoshu;
    engine::Ref<engine::Text> txt_zj_ts;
    engine::Ref<engine::Text> txt_e2_cost;
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Image> icon2;

    // ---- state
    int lineNo = 0;
    std::string lineName;
    int effect1Lv = -1;  // Trader level, -1 none
    int effect2Lv = -1;  // Technician, -1 not bought
    int costzy = 0;      // diamonds for the next Trader level
    int costzj = 0;      // diamonds for the Technician

    engine::Ref<engine::GameObject> go_fx_ui_YJ_sj1_saoguang;
    engine::Ref<engine::GameObject> go_fx_ui_YJ_sj2_saoguang;
    engine::Ref<engine::GameObject> go_fx_ui_sj_anniu_ZS1_circleLight;
    engine::Ref<engine::GameObject> go_fx_ui_sj_anniu_ZS2_circleLight;
    engine::Ref<engine::Transform> tr_hand;
    // The ordinary line panel holding this page; the hint runs only when set.
    engine::Ref<PLinePanel> plPanel;
    float utime = 0.0f;  // seconds the hint has run while the page is shown; never reset

    Texts strNormal{"Normal", "普通"};
    Texts stryongjiu{"Permanent", "永久效果"};
    Texts strTitleTip{"Effective permanently for upgraded operation!", "升级操作永久有效！"};
    Texts strTrade{"Trader", "贸易专员"};
    Texts strTech{"Technician", "技术专家"};
    Texts strpm{"/min", "/分钟"};

    engine::Ref<engine::Text> txt_Normal;
    engine::Ref<engine::Text> txt_yongjiu;
    engine::Ref<engine::Text> txt_TitleTip;
    engine::Ref<engine::Text> txt_Trade;
    engine::Ref<engine::Text> txt_Tech;

    Sprites sprs_btn_en, sprs_btn_dn;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // tabId is the line number.
    void OnShowMe(int tabId) override;

    // ---- the hint
    void DoStartYJGuide();
    // Ends a running hint: every line panel closes and the prison-event hint is tried.
    // Harmless outside the hint.
    void DoEndYJGuide();
    // Stops the hand's pointing motion.
    void StopHand();

    // ---- handlers bound in the template
    void OnEffect1SJButtonClicked();
    void OnEffect2SJButtonClicked();
    void OnPLTabButtonClicked();
    void OnYJTabButtonClicked();

    void OnPlayerDiamondsChange(int diamonds);

private:
    void RefreshTraderBlock();
    void RefreshTechnicianBlock();
    // Interactable, with its look, exactly when the diamonds cover `cost`.
    void RefreshBuyButton(engine::GameObject* button, int cost) const;
    // Nothing left to buy: the button and the tip line go, the mark shows.
    static void ShowBought(engine::GameObject* button, engine::GameObject* mark, engine::Text* tip);
    void AfterPurchase(engine::GameObject* sweep, engine::GameObject* ring, engine::GameObject* button);
    int Language() const;
    static int Diamonds();

    engine::Tween handTween;
};
