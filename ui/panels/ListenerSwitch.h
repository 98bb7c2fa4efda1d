#pragma once
// One list of a component's hub listeners for both ends of its life: the same calls add them
// when it is created and remove them when it is destroyed, so the two can never drift apart.
//
//   template <class Op> void Listeners(Op op) { op(EventDefine::GateBuild, CallBack<int>(this, &GatePanel::OnGateBuild)); }
//   Awake: Listeners(ListenerSwitch{true});  OnDestroy: Listeners(ListenerSwitch{false});
#include "core/CallBack.h"
#include "core/EventCenter.h"

struct ListenerSwitch {
    bool add;
    template <class... Args>
    void operator()(EventDefine key, const CallBack<Args...>& callBack) const {
        if (add) EventCenter::AddListener(key, callBack);
        else EventCenter::RemoveListener(key, callBack);
    }
};
