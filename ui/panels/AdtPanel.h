#pragma once
// The double-revenue panel ("Adsx2Panel"): each completed video adds an hour of double income,
// up to six videos a day, and the sixth unlocks a diamond pack of 30 for the rest of the day.
// The day's count, the claim and the last refresh live in the stored settings ("AdtTimes",
// "AdtlingQu", "lastAdtTime"); another local calendar date starts the count again and ends the
// double revenue. While open it is published in `Instance`, and the line-data manager shows the
// double revenue left in it (ShowLeftTime).
#include <array>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/panels/AdsTipPanel.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class AdtPanel : public AdsTipPanel {
public:
    static inline AdtPanel* Instance = nullptr;
    static constexpr int kVideosPerDay = 6;
    static constexpr int kPackDiamonds = 30;

    using Texts = std::array<std::string, 2>;
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, kVideosPerDay> tr_twigs;  // one mark per video of the day
    engine::Ref<engine::GameObject> go_ads;     // the video button group
    engine::Ref<engine::GameObject> go_lingqu;  // the diamond-pack button group

    int adtTimes = 0;  // completed videos today (copy of "AdtTimes")
    float utime = 0;   // seconds since the last refresh

    Texts strTitle{"Double Revenue", "获取双倍产出"};
    Texts adsEffect{"Double Revenue is now in effect!", "双倍收益已生效！"};
    Texts adsTips{"No ads Temporarily, please try later!", "暂时无广告，请稍后尝试！"};
    Texts insts{"Maximum cumulative time ", "最大累计时间为"};
    Texts titleinsts{"Hold an industrial exhibition to get X2 revenue from production lines over next 1 hour.",
                     "开启工业展览会，让来自监狱生产的收益在1h期间获得 X 2 收益！"};
    Texts strTips{"Watch video to add 1 hour to Double Revenue", "观看视频获得1小时双倍收益"};
    Texts strleft{"You've obtained the bonus diamond pack", "已获得额外钻石奖励"};
    Texts strlibao{"Watch all 6 videos to obtain a bonus diamond pack", "观看6个视频，再额外获得钻石礼包"};
    Sprites sprs_ads, sprs_ads_dn, sprs_linqu, sprs_linqu_dn;

    engine::Ref<engine::Text> txt_titles;
    engine::Ref<engine::Text> txt_titleInsts;
    engine::Ref<engine::Text> txt_insts;
    engine::Ref<engine::Text> txt_leftTime;  // the double revenue left
    engine::Ref<engine::Text> txt_tip;
    engine::Ref<engine::Text> txt_left;
    engine::Ref<engine::Text> txt_libao;
    engine::Ref<engine::Image> img_ads;    // carries the video button
    engine::Ref<engine::Image> img_linqu;  // carries the pack button

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // The double revenue left, as clock text.
    void ShowLeftTime(const std::string& text);

    // Buttons.
    void OnAdsButtonClicked();
    void OnLinquButtonClicked();
    void OnCloseButtonClicked();
    // The video's answer.
    void OnAdsWatchedCallback(bool completed);

    // Re-reads the day's count from the stored settings and shows it.
    void Refresh();

private:
    void DailyResetCheck();
    void SetButton(const engine::Ref<engine::Image>& image, const Sprites& sprites, bool interactable);
};
