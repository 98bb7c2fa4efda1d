#pragma once
// The welcome-back panel: offers the income the prison earned while the app was away. The
// line-data manager opens it and hands it the amount (again, with the new total, at a further
// return while it is open). Closing pays the amount; a completed video pays twice the amount, an
// unfinished one the amount. Until it is paid the amount is kept in the stored settings, so an
// app that quits with the panel open offers it again at the next launch.
#include <array>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/panels/AdsTipPanel.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class WecPanel : public AdsTipPanel {
public:
    // The stored amount not yet paid (0 when none, or when the stored text is no amount).
    static double PendingProfit();
    static void ClearPendingProfit();

    engine::Ref<engine::Text> txt_income;
    double profit = 0;  // the amount offered

    std::array<std::string, 3> Tilles{"Welcome back!", "欢迎回来！", "歡迎回來！"};
    std::array<std::string, 3> adsTips{"No ads Temporarily, please try later!", "暂时无广告，请稍后尝试！",
                                       "暫時無廣告，請稍後嘗試！"};
    std::array<std::string, 2> insts{"While you were away, the prisoners had helped you made:",
                                     "在你离开这段时间，囚犯们努力工作，赚取了："};
    std::array<std::string, 2> insts1{"Watch video to claim double income", "观看视频可双倍领取收益"};
    std::array<std::string, 2> incomes{"Income:", "收益:"};
    std::array<std::shared_ptr<engine::Sprite>, 2> sprs_ads;  // the video button, by language

    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Text> txt_insts;
    engine::Ref<engine::Text> txt_insts1;
    engine::Ref<engine::Text> txt_incomes;
    engine::Ref<engine::Image> img_ads;

    void Start() override;

    // Offers `amount` (the whole sum pending, not an addition).
    void initPanel(double amount);

    // Buttons.
    void OnCloseButtonClicked();
    void OnAdsButtonClicked();
    // The video's answer.
    void OnAdsWatchedCallback(bool complete);

private:
    // Pays `amount` once and closes.
    void PayAndClose(double amount);
    bool paid_ = false;
};
