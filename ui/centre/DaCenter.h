#pragma once
// Page 2 of the prison centre: the prison's income per hour and prisoner intake per minute, and
// one row per built line (row i is line i, lines being built strictly in order), the most and the
// least profitable marked. It only reads the economy and follows its events; a row's values are
// those of the moment it was made.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class DaItemGrid;

class DaCenter : public engine::Component {
public:
    static constexpr int LineCount = 11;

    // Set by the template: texts, the rows' parent and the row templates' resource paths.
    engine::Ref<engine::Text> txt_sysudu;  // income per hour
    engine::Ref<engine::Text> txt_qfsudu;  // prisoner intake per minute
    engine::Ref<engine::Transform> scrollContent;
    std::string daItemGrid;
    std::string daItemGridSE;
    engine::Ref<engine::Text> txt_title, txt_ins, txt_tab1, txt_tab2, txt_tab3, txt_incomeSpeed, txt_acceptance;

    int maxProfitLineNo = -1;
    int minProfitLineNo = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPlayerDollarsPerMinChange(double dollarPerMin);
    void OnJailUpgrade(int jailLv);
    void OnPLMaxProfitLineChange(int lineNo);
    void OnPLMinProfitLineChange(int lineNo);
    void OnPrisonerComeSpeedChange();
    void OnPLLineBuild(int lineNo);

private:
    template <class Op>
    void Listeners(Op op);
    void RefreshIntake();
    void AddRow(int lineNo);
    DaItemGrid* Row(int lineNo) const;

    std::array<engine::Ref<engine::GameObject>, LineCount> rows_;
};
