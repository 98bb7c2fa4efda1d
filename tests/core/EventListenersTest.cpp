// A component's listener list: the same list adds and removes, so after removal nothing is left
// that the hub would still call.
#include "core/EventListeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ResetHooks.h"

namespace {

struct Panel {
    std::vector<std::string> heard;
    void OnMoney(const BigInteger& v) { heard.push_back("money " + BigToString(v)); }
    void OnBuilt(int n) { heard.push_back("built " + std::to_string(n)); }
    void OnTick() { heard.push_back("tick"); }

    template <class Op>
    void Listeners(Op op) {
        op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &Panel::OnMoney));
        op(EventDefine::PLLineBuild, CallBack<int>(this, &Panel::OnBuilt));
        op(EventDefine::GameSpeedUp, CallBack<>(this, &Panel::OnTick));
    }
};

TEST(EventListeners, OneListAddsInOrderAndRemovesEveryEntry) {
    engine::RunResetHooks();
    Panel panel, other;
    panel.Listeners(AddListeners{});
    other.Listeners(AddListeners{});
    EventCenter::Broadcast<BigInteger>(EventDefine::PlayerDollarsChange, BigInteger(5));
    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 2);
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(panel.heard, (std::vector<std::string>{"money 5", "built 2", "tick"}));

    panel.Listeners(RemoveListeners{});
    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 3);
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(panel.heard.size(), 3u);  // gone from every key
    EXPECT_EQ(other.heard.back(), "tick");
    EXPECT_EQ(other.heard.size(), 5u);  // the other panel's entries stay

    other.Listeners(RemoveListeners{});
    // Nothing is left under the keys: a second removal meets the hub's error.
    EXPECT_THROW(other.Listeners(RemoveListeners{}), EventCenterError);
}

}  // namespace
