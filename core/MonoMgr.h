#pragma once
// Lends a per-frame step and routines to services that are not scene components. Its host
// object "MonoController" survives scene loads.
#include <cstring>
#include <functional>
#include <vector>

#include "core/BaseMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// A parameterless per-frame action with (target, method) identity, so that a fresh value made
// from the same object and method removes the one added earlier.
class UpdateAction {
public:
    template <class T>
    UpdateAction(T* target, void (T::*method)()) : target_(target), call_(&Thunk<T>), tag_(&TagOf<T>) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_, &method, sizeof(method));
    }
    void operator()() const { call_(target_, method_); }
    bool operator==(const UpdateAction& o) const {
        return target_ == o.target_ && tag_ == o.tag_ && std::memcmp(method_, o.method_, sizeof(method_)) == 0;
    }

private:
    template <class T>
    static void Thunk(void* target, const unsigned char* raw) {
        void (T::*m)();
        std::memcpy(&m, raw, sizeof(m));
        (static_cast<T*>(target)->*m)();
    }
    template <class T>
    static void TagOf() {}
    void* target_;
    void (*call_)(void*, const unsigned char*);
    void (*tag_)();
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

class MonoController : public engine::Component {
public:
    std::vector<UpdateAction> updateEvent;

    void AddUpdateListener(const UpdateAction& action) { updateEvent.push_back(action); }
    void RemoveUpdateListener(const UpdateAction& action);
    void Start() override;
    void Update() override;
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
