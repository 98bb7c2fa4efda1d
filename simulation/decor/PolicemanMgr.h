#pragma once
// Sends a policeman out on the route of the waypoint that CreatePoliceman names: from the pool,
// under this object, starting at that waypoint and walking to its successor. Listens from its
// start step until it is destroyed.
#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/walkers/Point.h"

class PolicemanMgr : public engine::Component {
public:
    static inline engine::Ref<PolicemanMgr> Instance;
    static constexpr const char* kPolicemanPath = "Prefabs/Role/Policeman";

    void createPoliceman(Point* point);

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    bool listening = false;
};
