#pragma once
// The check-point panel: the entry fee and the prisoner intake, and one row per built check
// point plus, while fewer than six stand, the row that builds the next one. Rows are made at the
// start step and whenever a check point is built; the header is written once.
//
// At its start it also takes over from the tutorial step tagged "GuidePanel5".
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class GatePanel : public engine::Component {
public:
    static inline int maxGateNum = 6;

    // Set by the template.
    engine::Ref<engine::Text> txt_ruyufei;  // entry fee
    engine::Ref<engine::Text> txt_qfsudu;   // prisoner intake per minute
    engine::Ref<engine::Transform> scorllContent;
    std::string GateItemGrid;  // the row template's resource path
    engine::Ref<engine::Text> txt_title, txt_ins, txt_fee, txt_prisoner;

    std::array<std::string, 2> strTitles{"Entry", "入口"};
    std::array<std::string, 2> strIns{
        "When too many prisoners line up at the entry, no new prisoners will be delivered to avoid riot!",
        "当安检入口处的囚犯排起长队时，为防止囚犯发生暴乱，将会暂时停止输送囚犯！！"};
    std::array<std::string, 2> strFee{"Entry Fee", "入狱费"};
    std::array<std::string, 2> strPrison{"Prisoner", "囚犯"};
    std::array<std::string, 2> strpm{" person/min", "人/分钟"};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCloseButtonClicked();
    void OnGateBuild(int gateNo);

private:
    template <class Op>
    void Listeners(Op op);
    void MakeRow(int gateNo);

    bool rowsMade_ = false;
};
