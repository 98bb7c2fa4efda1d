/*
 * Runs routines on a component of one kept host object, which Runner makes when it finds none. The
 * plain start hands the routine straight to the host. The callback form starts a wrapper there,
 * which starts the routine itself, waits for its end and passes on its last value.
 */
#include "core/ACoroutineManager.h"

#include "engine/GameObject.h"
#include "engine/ResetHooks.h"

namespace {
engine::Ref<ACoroutineManager::InnerCoroutine> g_runner;
bool g_hookRegistered = false;
}  // namespace

ACoroutineManager::InnerCoroutine* ACoroutineManager::Runner() {
    if (!g_runner) {
        engine::GameObject* host = engine::GameObject::Create("ACoroutineManager");
        engine::DontDestroyOnLoad(host);
        g_runner = host->AddComponent<InnerCoroutine>();
        // A runner made anew must not add a second hook. The hook clears the flag as well, so the
        // next engine registers its own.
        if (!g_hookRegistered) {
            g_hookRegistered = true;
            engine::RegisterResetHook([] {
                g_runner.reset();
                g_hookRegistered = false;
            });
        }
    }
    return g_runner.get();
}

engine::RoutineHandle ACoroutineManager::StartCoroutineTask(engine::Routine routine) {
    return Runner()->StartCoroutine(std::move(routine));
}

void ACoroutineManager::StartCoroutineTask(engine::Routine routine, std::function<void(const std::any&)> callback) {
    Runner()->StartCoroutine(StartInnerCoroutine(std::move(routine), std::move(callback)));
}

engine::Routine ACoroutineManager::StartInnerCoroutine(engine::Routine routine,
                                                       std::function<void(const std::any&)> callback) {
    engine::RoutineHandle inner = Runner()->StartCoroutine(std::move(routine));
    // A routine that has already ended needs no wait.
    if (inner.IsRunning()) co_yield engine::WaitFor(inner);
    if (inner.state() && inner.state()->stopped) co_return;  // a stopped routine never calls back
    std::any last;
    if (inner.LastValue()) last = *inner.LastValue();
    if (callback) callback(last);
}

void ACoroutineManager::StopCoroutineTask(const engine::RoutineHandle& routine) { Runner()->StopCoroutine(routine); }
// Stops the waiting wrappers too, so their callbacks are never called.
void ACoroutineManager::StopAllCoroutineTask() { Runner()->StopAllCoroutines(); }
