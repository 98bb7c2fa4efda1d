#pragma once
// Scenes are registered by name as builders; loading replaces the current scene at the end of
// the frame (objects kept across loads stay).
#include <functional>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static const Builder* GetBuilder(const std::string& name);
    static void LoadScene(const std::string& name);
    // A background load: progress goes up once per frame (to 0.9) for a fixed number of frames,
    // then the scene switches at the end of that frame, after which the operation is done with
    // progress 1 (and `completed` is called). With allowSceneActivation false it waits at 0.9.
    // An unknown scene is logged as an error and gives null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static void SetLoadFrames(int frames);  // default 3, at least 1; reset with every fresh engine
    static int LoadFrames();
    static std::string GetActiveSceneName();
    static void Clear();
};

}  // namespace engine
