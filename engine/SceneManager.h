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
    static std::string GetActiveSceneName();
    static void Clear();
};

}  // namespace engine
