#pragma once
// Base of the services that belong to no scene: made with T's parameterless constructor on
// first use, alive for the rest of the run.
//
// `BaseMgr<>` (T = void) is another class altogether: the scene base of the production-line
// managers, specialised in simulation/lines/BaseMgr.h.
#include "engine/ResetHooks.h"

template <class T = void>
class BaseMgr {
public:
    static T* getInstance() {
        if (!instance) {
            instance = new T();
            // A fresh engine (tests) starts without the services of the previous one.
            engine::RegisterResetHook([] {
                delete instance;
                instance = nullptr;
            });
        }
        return instance;
    }

protected:
    BaseMgr() = default;

private:
    static inline T* instance = nullptr;
};
