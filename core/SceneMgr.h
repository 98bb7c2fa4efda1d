#pragma once
// Switches scenes at once or in the background. A background switch broadcasts its progress
// (float, 0 to 1) with SceneLoadProcess at its start and every frame until it is done; nothing
// is broadcast at completion. Its routine runs on MonoMgr, so it outlives the scene it left.
#include <functional>
#include <string>

#include "core/BaseMgr.h"
#include "engine/Routine.h"

class SceneMgr : public BaseMgr<SceneMgr> {
public:
    // The engine replaces the scene at the end of the frame; `action` runs right away.
    void LoadScene(const std::string& name, std::function<void()> action = {});
    // `action` runs once the new scene is in place.
    void LoadSceneAsync(const std::string& name, std::function<void()> action = {});

private:
    static engine::Routine LoadingScene(std::string name, std::function<void()> action);
};
