#pragma once
// Owner of the player's saved state ("gamedata.json") and of the wallet: every payment and
// income passes through AddPlayerDollars / AddPlayerDiamonds, which broadcast the new totals.
// Also the jail's security level, prison events, cells, check points, the renovation, and the
// task progress shared by the task panel and the heads-up display.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "economy/GameData.h"
#include "engine/Component.h"

class JailTask;

class GameDataMgr : public engine::Component {
public:
    static inline GameDataMgr* Instance = nullptr;
    static constexpr int MaxTaskCoop = 3;  // tasks on display at once
    // Full resource path of the renovation transition, opened on the system layer.
    static constexpr const char* ReconstructTransitionPath = "Prefabs/UI/Zhuangchang";
    static constexpr float ReloadDelayAfterReconstruct = 4.6f;

    int maxJailLv = 10;
    GameData data;
    std::string fileName = "gamedata.json";
    bool bFetchState = false;            // cached answer of CheckTaskFetchState
    bool bInNonForceGuideStage = false;  // an optional hint is showing: the camera stays put
    bool bInGuideUIStage = false;        // a tutorial step is showing: scene taps are ignored
    int scaleWidth = 0;                  // render size chosen by the screen set-up; 0 none
    int scaleHeight = 0;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    // ---- wallet and diamonds
    const BigInteger& GetPlayerDollars() const { return playerDollars; }
    // Only the start step and the renovation set the wallet outright.
    void SetPlayerDollars(const BigInteger& dollars);
    // Payments pass a negative amount; the wallet never goes below 0. Returns the new wallet.
    const BigInteger& AddPlayerDollars(const BigInteger& add);
    int GetPlayerDiamonds() const;
    void SetPlayerDiamonds(int playerDiamonds);
    // No lower bound: every payer checks the count first.
    int AddPlayerDiamonds(int add);

    // A middle- or system-layer panel is open.
    bool IsUIPanelExist() const;
    // Fits the render size to the 1080 x 2160 portrait design.
    void setDesignContentScale();
    // A new player gets fresh line data and the first tutorial step.
    void CheckNewUserGuide();

    // ---- security level and prison events
    int GetLvOfJail() const;
    double GetJailUpgradeCost() const;
    void UpgradeJailLv();
    int GetPrisonerComeInSpeed(bool considerActivity);
    int GetJailActivityId();  // ends an expired event
    void DoAJailActivity(int acid);
    void FinishAJailActivity();
    int64_t GetJailActivityLeftTime();
    int64_t GetJailActivityTime(int acid) const;
    double GetJailActivityCost(int acid) const;
    std::string GetJailActivityName(int acid) const;
    int GetJailActivityPromt(int acid) const;

    // ---- cells and check points
    int GetLvOfCeil() const;
    void JailCeilUpgrade();
    int GetNumOfGates() const;
    void BuildANewGate();
    int GetLvOfGate(int gateNo) const;  // 0 when not built
    void UpgradeGateLv(int gateNo, int gateLv);
    float GetGateTimeOfOnePrison(int gateNo) const;
    float GetImprisonmentProfit() const;  // entry fee per processed prisoner

    // ---- renovation
    int GetJailConstructLv() const;
    float GetRewardAddtionRatioForConstruct() const;
    void JailConstructUpgrade();
    void ReconstructJailResetData();
    void ReloadSceneAsync();

    // ---- tasks
    void InitTaskData();
    bool IsTaskDone() const;
    std::vector<int> DealTaskData() const;  // unclaimed ids in table order
    bool CheckTaskFetchState();
    void OnAdsWatched();
    void OnVendFetched();
    // The value the satisfied-test compares for the task's kind (kind 1: 1 built, 0 not).
    int GetTaskCurrentValue(const JailTask& task) const;
    // Progress of a counted task (kinds 7 and 9) from the shared counter.
    int GetTaskProgress(const JailTask& task) const;
    bool IsTaskSatisfied(const JailTask& task) const;
    // Task texts in the display language (lineNo 0-based, as the line table counts).
    static std::string GetTaskTitle(int taskType);
    static std::string GetTaskDescription(int taskType, int targetN, int lineNo);

private:
    void LoadOrMakeData();

    BigInteger playerDollars = 0;
};
