#include "core/MonoMgr.h"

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
    // Index loop: an action may add or remove actions.
    for (size_t i = 0; i < updateEvent.size(); ++i) {
        UpdateAction a = updateEvent[i];
        a();
    }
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
