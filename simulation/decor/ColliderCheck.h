#pragma once
// The trigger volume at an exit door: the door opens when the first prisoner comes in and
// closes when the last one inside has left. Prisoners count by their collider, tagged "Player",
// which is on while they walk out after their release; other colliders are ignored.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/Animator.h"

class ColliderCheck : public engine::Component {
public:
    engine::Ref<engine::Animator> exitDoor;  // bool parameter "isOpen"
    bool isOpen = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void SetOpen(bool open);
    // One flag would let the first to leave shut the door on the next.
    int prisonersInside = 0;
};
