#pragma once
// The prison laboratory: the player invests a share s of the wallet (the slider, 0 to 1) in a
// study of twelve hours of wall-clock time, which then pays back the investment with a bonus of
// s x s x 300 percent, once, as is or doubled by a rewarded video. The state, the start time
// and the gain live in the stored settings from the moment of the investment, so the study
// survives a kill and a relaunch; the gain is paid only once the study is finished, and only
// once.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

enum class PrisonResearch_Type : int { start_Type = 0, stay_Type = 1, end_Type = 2 };

class PrisonResearch : public engine::Component {
public:
    // The stored state's key, also read by PrisonResearchTime.
    static const std::string kTypeKey;

    PrisonResearch_Type prisonResearch_Type = PrisonResearch_Type::start_Type;
    std::vector<engine::Ref<engine::Text>> putintoMoney;  // every label of the investment
    BigInteger putintoMoneyBigInteger;
    std::vector<engine::Ref<engine::Text>> earnMoneys;  // every label of the gain
    BigInteger earnMoneyBigInteger;
    // [0] the share chosen, [1] study progress, [2] the finished screen's bar.
    std::array<engine::Ref<engine::Slider>, 3> moneyPlans;
    // [0] choose screen, [1] researching screen, [2] finished screen.
    std::array<engine::Ref<engine::GameObject>, 3> gameObjects;
    engine::Ref<engine::Text> baifenbi;  // bonus percentage
    int64_t curDateTime = 0;             // seconds of study left
    engine::DateTime realityTime{};      // start of the study (local)
    int64_t allDateTime = 43200;         // length of a study
    engine::Ref<engine::Text> curTimeText;
    std::array<engine::Ref<engine::Text>, 2> jindubis;  // [0] progress, [1] the finished screen's
    engine::RoutineHandle refreshSaleAdsTime;           // the running countdown
    std::array<std::string, 2> adsTips{"No ads Temporarily, please try later!", "暂时无广告，请稍后尝试！"};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Buttons.
    void OnStartButton();       // invest
    void OnMoneyButton();       // collect
    void OnAdsButtonClicked();  // collect double by video
    void TurnOffButton();       // close

    // The collection (doubled when `yesorno`); the video's answer too.
    void RewardManage(bool yesorno);

    // The stored start time ("2024T3T5T7T8T9": year, month, day, hour, minute, second, local);
    // nothing when the text is not six decimal fields of a possible date.
    static std::optional<engine::DateTime> AnalysisTime(const std::string& realityTimeString);
    static std::string RealityTimeText(const engine::DateTime& local);

private:
    // Investment and gain from the wallet and the slider, in the game's single precision.
    void ComputeOffer(const BigInteger& wallet, float s);
    void ShowChoose();
    void ShowResearching();
    void ShowFinished();
    void ShowScreen(int index);
    void StartCountdown();
    void StoreType(PrisonResearch_Type type);
    static engine::Routine Daojishi(engine::Ref<PrisonResearch> self);

    // What the labels last showed, so an unchanged frame rewrites nothing.
    std::optional<BigInteger> shownWallet_;
    float shownShare_ = -1.0f;
    int64_t shownLeft_ = -1;
    int shownScreen_ = -1;
};
