#pragma once
// Owner of the production-line record: built lines, their levels, units and cached income per
// minute, the permanent effects, the most and least profitable line, offline income and the
// double-revenue multiplier. One per game scene, published in `Instance` at creation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/PLData.h"
#include "economy/ProductLineConfig.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Object.h"

class WecPanel;

// Why a line cannot be built.
enum class E_PL_STATE : int {
    E_CAN_BE_BUILD = 0,
    E_ALREADY_BUILD = 1,
    E_MONEY_SHORT = 2,
    E_NEED_CONSTRUCT = 3,
    E_LAPL_NOT_BUILD = 4,  // the previous line is not built
};

class PLDataMgr : public engine::Component {
public:
    static inline PLDataMgr* Instance = nullptr;

    int maxLineLv = 1999;
    int maxTimeLv = 99;
    int maxLineNo = 10;
    PLData data;
    std::string fileName = "pldata.json";
    // Renovation level needed to build each line.
    std::array<int, 11> constructConditionForBuildLine{0, 0, 0, 1, 0, 2, 0, 3, 4, 0, 5};
    std::array<int, 11> maxLineNumArr = ProductLineConfig::maxLineNumArr;  // unit cap of each line
    float profitInterval = 0.0f;
    int64_t lastFocusTime = 0;  // Unix seconds of the last loss of focus
    float leftAdtTime = 0.0f;   // seconds of double revenue left
    int AdtMutiply = 1;         // income multiplier, 1 or 2
    engine::Ref<WecPanel> wecPanel;  // the welcome-back panel opened for offline income
    float utime = 0.0f;              // half-second accumulator of the double-revenue countdown

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The focus handler; the start step and the renovation also run it directly.
    void OnApplicationFocus(bool focus) override;

    // The record.
    void InitPLData();
    PLData& GetPLData() { return data; }
    ProductLineItem* GetProductLineItem(int lineNo);
    bool IsProductLineAlreadyBuild(int lineNo) const;
    // Null when no line is built, else the line numbers in the record's order. The list is the
    // manager's own and stays valid until the next build or reset.
    const std::vector<int>* GetLinesAlreadyBuild() const;
    int GetLvOfLine(int lineNo);
    int GetTimeLvOfLine(int lineNo);
    int GetNumOfLine(int lineNo);
    int GetLvOfEffect(int lineNo, int eid);
    int GetProfitMaxLineNo() const { return data.profitMaxLineNo; }
    int GetProfitMinLineNo() const { return data.profitMinLineNo; }

    // Income.
    double GetRewardPerMinOfLine(int lineNo);
    float GetProduceTimeOfLine(int lineNo, bool useEffect);
    float GetCoolTimeOfLine(int lineNo);
    double GetOneLineProfitForAWhile(float time, int lineNo);
    double GetAllLinesProfitForAWhile(float time, bool useMultiply) const;
    double GetPLRevenuePerRound(int lineNo);
    std::string GetPLRevenuePerRoundString(int lineNo);

    // Double revenue: one more hour per watched video.
    void StartAdt();
    // Double revenue stops now: no time left, the multiplier 1, the new income announced.
    void EndAdt();
    // Whether the local calendar date of the stored "lastAdtTime" (absent: the epoch) is today's.
    // Double revenue belongs to that day; the double-revenue panel's daily count too.
    bool LastAdtTimeIsToday();

    // Building.
    bool IsProductLineCanBeBuilt(int lineNo, E_PL_STATE& sta);
    bool BuildAProductLine(int lineNo);
    bool IsNumOfLineCanBeAdded(int lineNo);
    // The renovation's reset: only line 0, built free; the permanent effects stay.
    void OnJailReConstruct(int jailConstructLv);

    // Event handlers.
    void OnPLPrisonWorkingDoneOnce(int lineNo);
    void OnPLLineLvUp(int lineNo, int lineLv);
    void OnPLTimeLvUp(int lineNo, int timeLv);
    void OnPLNumAdd(int lineNo);
    void OnPLPermanentEffect(int lineNo, int effect, int effectLv);

    void refreshProfitForLine(int lineNo);
    void refreshProfitForAllLines();
    void checkProfitTime(int lineNo, int timeLv);

private:
    ProductLinePermanentEffect& EffectOf(int lineNo);
    void RepairLoadedData();
    void BroadcastProfitPerMin();
    // Opens the welcome-back panel for `amount`, or adds it to the one still open.
    void OfferWelcomeBack(double amount);

    mutable std::vector<int> builtLines;  // answer of GetLinesAlreadyBuild, reused
    // "lastAdtTime" as last read, and its local date.
    std::string lastAdtStampText;
    engine::DateTime lastAdtDate;
};
