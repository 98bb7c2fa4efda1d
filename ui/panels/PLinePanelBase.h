#pragma once
// What the two line detail panels share: a built line's level, production time and units, each
// bought from the wallet, the line's income and looks, the arrows to the built neighbours and
// the permanent-upgrade page. `PLinePanel` shows ordinary lines (a milestone ring), and
// `PLinePanelSE` special lines (a milestone bar, and the rest time beside the production time).
//
// Made only by PLPanelMgr, which calls InitPanel once right after loading. From its creation a
// panel keeps its three buttons current with the wallet, hidden or not; its texts are those of
// its last refresh. Buttons are interactable exactly when the wallet covers the price with its
// fraction dropped; the level and time buttons repeat while held (ButtonExtension), and their
// handlers check the interactable flag themselves.
#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/panels/PanelText.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class PLYongJiuPanel;

class PLinePanelBase : public BasePanel {
public:
    using Texts = panel_text::Texts;
    using Sprites = panel_text::Sprites;

    // ---- state
    int lineNo = 0;
    int lineLv = 0;  // 0-based, shown + 1
    int timeLv = 0;
    int lineNum = 0;
    int lineLimitNum = 0;
    double costLv = 0.0;  // next level
    double costSl = 0.0;  // next unit
    double costSt = 0.0;  // next time level
    float lastTriggerTime = 0.0f;  // real time of the last rate-limited effect of a held button

    // ---- widgets (set by the template)
    engine::Ref<engine::Text> txt_plName;
    engine::Ref<engine::Text> txt_sySudu;
    engine::Ref<engine::Image> plIcon;
    engine::Ref<engine::GameObject> go_ptTab;
    engine::Ref<engine::GameObject> go_yjTab;  // carries the PLYongJiuPanel

    engine::Ref<engine::Text> txt_costlv;
    engine::Ref<engine::GameObject> go_lv_BtnSJ;  // Button + ButtonExtension
    engine::Ref<engine::GameObject> go_lv_SJCom;

    engine::Ref<engine::Text> txt_cursl;
    engine::Ref<engine::Text> txt_costsl;
    engine::Ref<engine::Text> txt_sl_mubiaoGQ;
    engine::Ref<engine::GameObject> go_sl_gqmubiao;
    engine::Ref<engine::Transform> tr_twigs_root;  // one child per possible unit, each with "Image"
    engine::Ref<engine::GameObject> go_sl_BtnJZ;   // plain Button
    engine::Ref<engine::GameObject> go_sl_JZCom;

    engine::Ref<engine::Text> txt_st_time;
    engine::Ref<engine::Text> txt_st_cost;
    engine::Ref<engine::Image> img_st_circle_filled;
    engine::Ref<engine::GameObject> go_st_BtnSJ;  // Button + ButtonExtension
    engine::Ref<engine::GameObject> go_st_SJCom;

    engine::Ref<engine::Text> txt_wenan_title;
    engine::Ref<engine::Text> txt_wenan_detail;

    engine::Ref<engine::GameObject> go_bot_LeftArrow;  // Button, hidden in the template
    engine::Ref<engine::GameObject> go_bot_RightArrow;
    engine::Ref<engine::GameObject> go_txt_qw;

    engine::Ref<engine::GameObject> go_lv_sj_circle_light;  // button flashes
    engine::Ref<engine::GameObject> go_st_sj_circle_light;
    engine::Ref<engine::GameObject> go_sl_sj_circle_light;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_circle_glow;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_sz_circle_light;  // unit added

    engine::Ref<engine::Text> txt_income;
    engine::Ref<engine::Text> txt_Normal;
    engine::Ref<engine::Text> txt_yongjiu;
    engine::Ref<engine::Text> txt_jiqi;
    engine::Ref<engine::Text> txt_nivigation;

    Sprites sprs_btn_en, sprs_btn_dn;        // level and time buttons
    Sprites sprs_btn_jz_en, sprs_btn_jz_dn;  // units button

    // The first lineLimitNum children of tr_twigs_root, rebuilt at every initialisation.
    std::vector<engine::Ref<engine::Transform>> tr_twigs;

    // ---- texts by language
    Texts strIncome{"Income:", "收益："};
    Texts strpm{"/min", "/分钟"};
    Texts strNormal{"Normal", "普通"};
    Texts stryongjiu{"Permanent", "永久效果"};
    Texts strjiqi{"machines", "个生产线"};
    Texts strss{"s", "秒"};
    Texts strnivigation{"Proceed to different area", "前往不同区域  "};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Once per panel object, right after loading.
    void InitPanel(int lineNo);
    // Caches this panel under the line when the cache lacks it, and shows that line again
    // (nothing in the game calls it).
    void OnShowMe(int lineNo) override;
    // Destroys every held line panel, this one included.
    void ClosePanel();

    // ---- handlers (the template binds the units button, the tabs and the close button)
    void OnSlAddButtonClicked();
    void OnPLTabButtonClicked();
    void OnYJTabButtonClicked();
    void OnCloseButtonClicked();
    void OnLvUpgradeButtonClicked();
    void OnLvUpgradeButtonLongPress();
    void Btn_Lv_SJ_PressUp();
    void OnLvUpgradeButtonLongPressIntervel();  // no caller
    void OnStUpgradeButtonClicked();
    void OnStUpgradeButtonLongPress();
    void OnLeftArrowClicked();
    void OnRightArrowClicked();

    void OnPlayerDollarsChange(const BigInteger& dollars);

    // The line's income over a minute as money text followed by `perMinute`.
    static std::string IncomePerMinuteText(int lineNo, const std::string& perMinute);

protected:
    int Language() const;
    PLYongJiuPanel* PermanentPage() const;

    // ---- what the two kinds do differently
    // Before anything is read (the ordinary panel's hint hand-over).
    virtual void BeforeInit() {}
    // After the line's name (the special panel's rest-time label).
    virtual void AfterName() {}
    // The milestone texts and the progress towards the next milestone (0-based levels).
    virtual void RefreshMilestone(int nextTarget, int lastTarget) = 0;
    virtual void RefreshRestTime() {}
    virtual void PlayLevelEffect() = 0;
    virtual void PlayClockEffect() = 0;
    // What a click and a repeat pay for the level just bought (before the fraction is dropped).
    virtual double ClickLevelPrice(double price) const = 0;
    virtual double HeldLevelPrice(double price) const = 0;
    virtual void WriteKindLabels() = 0;
    // Before the held panels are destroyed by the close button.
    virtual void OnClosing() {}

    // Reads the line's records, fills tr_twigs and the name, and hands the line to the
    // permanent page.
    void ShowLine();
    // Income, level, units, time and bottom bar, in this order.
    void RefreshAll();
    void RefreshIncome();
    void RefreshLevelBlock();
    void RefreshUnitsBlock();
    void RefreshTimeBlock();
    void RefreshBottomBar();
    void RefreshLevelButton();
    void RefreshUnitsButton();
    void RefreshTimeButton();
    float TimeFill() const;  // time level over the top time level

    void BuyTimeLevel();
    void ShowNeighbour(int step);
    // Restarts a button flash and the clip of the button two levels above it.
    static void PlaySjEffect(const engine::Ref<engine::GameObject>& light);
    static void PlaySound(const char* name);
    // A price below 1000 rounded to a whole number in single precision, a half to the even
    // neighbour (2.5 pays 2, 3.5 pays 4); larger prices as they are.
    static double RoundedSmallPrice(double price);
    static void Pay(double price);
    static bool Affordable(double price);
    static bool IsInteractable(const engine::Ref<engine::GameObject>& button);
    void SetButtonState(const engine::Ref<engine::GameObject>& button, bool interactable, const Sprites& enabled,
                        const Sprites& disabled) const;
    // At the cap: the button goes, its "done" mark shows.
    static void ShowCap(const engine::Ref<engine::GameObject>& button, const engine::Ref<engine::GameObject>& done);
    // Traditional Chinese, Japanese and Korean keep the template's milestone wording.
    bool KeepsTemplateTexts() const;
    // "Lv 25" / "第25级" for a 0-based level; false where the template's text stays.
    bool LevelText(int level0, std::string& out) const;
    // "X" and the milestone multiplier in effect at a 0-based level, as money text.
    std::string MultiplierText(int level0) const;
};

// Money text of a level price: below 1000 the price's decimal text cut to two decimals, else
// the truncated money text.
std::string LevelPriceText(double price);
