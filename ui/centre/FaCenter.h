#pragma once
// Page 0 of the prison centre: one row per production line (0 to 10, in line order under
// scrollContent), where lines are built. The rows are made at the page's start; afterwards the
// page follows the wallet (rows short of money become buildable) and the lines built (the next
// line's "build the previous one first" row is asked again).
//
// At its start it also takes over from the tutorial step tagged "GuidePanel10".
#include <array>
#include <string>

#include "core/BigInteger.h"
#include "economy/PLDataMgr.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class FaCenter : public engine::Component {
public:
    static inline int maxTypeOfLines = 11;

    std::array<E_PL_STATE, 11> statesOfLines{};
    std::array<engine::Ref<engine::GameObject>, 11> plItems;

    // Set by the template: the row templates' resource paths, for ordinary and special lines.
    std::string plItemGrid;
    std::string plItemGridSE;
    engine::Ref<engine::Transform> scrollContent;
    engine::Ref<engine::Text> txt_title, txt_ins, txt_tab1, txt_tab2, txt_tab3;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPlayerDollarsChange(const BigInteger& dollars);
    void OnPLLineBuild(int lineNo);

private:
    template <class Op>
    void Listeners(Op op);
    E_PL_STATE StateOf(int lineNo) const;
    // Asks line `lineNo` again and applies the answer to its row when it changed.
    void Recheck(int lineNo);
    void MakeRows();
};
