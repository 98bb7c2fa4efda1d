#include "core/MonoMgr.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

void MonoController::RemoveUpdateListener(const UpdateAction& action) {
    for (auto it = updateEvent.rbegin(); it != updateEvent.rend(); ++it) {
        if (*it == action) {
            updateEvent.erase(std::next(it).base());
            return;
        }
    }
}

void MonoController::Start() { engine::DontDestroyOnLoad(gameObject()); }

void MonoController::Update() {
    // A frame runs the actions present when it began, each once and in order: actions may add
    // or remove actions, and those changes take effect from the next frame.
    walk_.assign(updateEvent.begin(), updateEvent.end());
    for (const UpdateAction& a : walk_) engine::Engine::GuardCall([&a] { a(); });
}

MonoMgr::MonoMgr() {
    engine::GameObject* host = engine::GameObject::Create("MonoController");
    // Kept at once, not only at its start step: a first use in the frame of a scene switch
    // would otherwise lose the host before it ever started.
    engine::DontDestroyOnLoad(host);
    controller = host->AddComponent<MonoController>();
}

void MonoMgr::AddUpdateListener(const UpdateAction& action) { controller->AddUpdateListener(action); }
void MonoMgr::RemoveUpdateListener(const UpdateAction& action) { controller->RemoveUpdateListener(action); }
engine::RoutineHandle MonoMgr::StartCoroutine(engine::Routine routine) {
    return controller->StartCoroutine(std::move(routine));
}
void MonoMgr::StopCoroutine(const engine::RoutineHandle& handle) { controller->StopCoroutine(handle); }
void MonoMgr::StopAllCoroutines() { controller->StopAllCoroutines(); }
