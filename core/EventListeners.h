#pragma once
// One list of a component's listeners, named once and in order: the same list adds them when the
// component is created and removes them, as newly made values of the same pairs, when it is
// destroyed, so the two can never drift apart.
//
//   template <class Op> void Listeners(Op op) {
//       op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &MainPanel::OnPlayerDollarsChange));
//       ...
//   }
//   void Awake() override { Listeners(AddListeners{}); }
//   void OnDestroy() override { Listeners(RemoveListeners{}); }
#include "core/EventCenter.h"

struct AddListeners {
    template <class... Args>
    void operator()(EventDefine key, const CallBack<Args...>& callBack) const {
        EventCenter::AddListener(key, callBack);
    }
};

struct RemoveListeners {
    template <class... Args>
    void operator()(EventDefine key, const CallBack<Args...>& callBack) const {
        EventCenter::RemoveListener(key, callBack);
    }
};
