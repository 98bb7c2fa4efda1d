#pragma once
// A boost icon of the heads-up display (double prisoners or the production speed-up) and its
// cycle: hidden (scale 0) for a cool-down of `circulateTime` - 1 seconds, then shown with its
// effect until a tap opens the offer; a watched video starts the boost (`stay`), which the icon
// counts down for `doubleTime` - 1 seconds before it broadcasts the end and hides again; a
// refusal hides it at once (`end`). Both countdowns run on ACoroutineManager, a whole second a
// step. The two icons run independently.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
}

// Which boost an icon serves.
enum class function_Type : int { Null = 0, yunshuqiufan = 1, jiasushengchan = 2 };

// The icon's state.
enum class TransportPrisoner_Type : int { start = 0, start_now = 1, stay = 2, stay_now = 3, end = 4 };

class TransportPrisonerTime : public engine::Component {
public:
    static constexpr float kInEffectSeconds = 1.5f;  // the in-effect label shows this long

    // The icon that serves `type` in the scene, or null.
    static TransportPrisonerTime* Find(function_Type type);

    function_Type TorJ_Type = function_Type::Null;  // set by the display
    int doubleTime = 120;                            // seconds of the boost
    int circulateTime = 60;                          // seconds of the cool-down
    engine::RoutineHandle circulateTimeEtor;         // the running cool-down count
    int realdoubleTime = -1;                         // boost seconds left
    int realcirculateTime = -1;                      // cool-down seconds left
    engine::RoutineHandle daojishiIEtor;             // the running boost count
    TransportPrisoner_Type turnoffLater = TransportPrisoner_Type::start;
    engine::Ref<engine::GameObject> textDaojishi;     // the countdown label, shown while the boost runs
    engine::Ref<engine::GameObject> objTurnoffLater;  // the child "TurnoffLater", the in-effect label
    engine::Ref<engine::Button> thisbutton;
    engine::Ref<engine::GameObject> texiao;  // the icon's effect

    void Start() override;
    void Update() override;

    // Hides the in-effect label.
    void TurnoffLaterDestory();

private:
    void SetIconShown(bool shown);
    static engine::Routine CoolDown(engine::Ref<TransportPrisonerTime> self);
    static engine::Routine BoostCount(engine::Ref<TransportPrisonerTime> self);
};
