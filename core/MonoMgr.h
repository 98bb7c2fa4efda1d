#pragma once
// Lends a per-frame step and routines to services that are not scene components. Its host
// object "MonoController" survives scene loads.
#include <vector>

#include "core/BaseMgr.h"
#include "core/CallBack.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// A parameterless per-frame action: a listener value of the event hub, so a fresh value made
// from the same object and method removes the one added earlier.
using UpdateAction = CallBack<>;

class MonoController : public engine::Component {
public:
    std::vector<UpdateAction> updateEvent;

    void AddUpdateListener(const UpdateAction& action) { updateEvent.push_back(action); }
    void RemoveUpdateListener(const UpdateAction& action);
    void Start() override;
    void Update() override;

private:
    // The actions of the frame being walked, copied when the walk begins (the buffer keeps its
    // capacity, so a steady frame allocates nothing).
    std::vector<UpdateAction> walk_;
};

class MonoMgr : public BaseMgr<MonoMgr> {
public:
    MonoMgr();
    engine::Ref<MonoController> controller;

    void AddUpdateListener(const UpdateAction& action);
    void RemoveUpdateListener(const UpdateAction& action);
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    void StopCoroutine(const engine::RoutineHandle& handle);
    void StopAllCoroutines();
};
