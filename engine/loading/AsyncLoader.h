#pragma once
// Paces background loads of resources and scenes by frames: each advances at the start of
// every frame, after the host's messages, and finishes after its number of frames. Scene loads
// switch at the end of the frame in which they finish and are done once the new scene is in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/EngineSystem.h"

namespace engine {

class Engine;

class AsyncLoader : public EngineSystemBase {
public:
    explicit AsyncLoader(Engine& engine);

    int resourceFrames = 3;
    int sceneFrames = 3;

    // `finish` fills in the result when the load is done.
    void AddResource(std::shared_ptr<AsyncOperation> op, std::function<void()> finish);
    void AddScene(std::shared_ptr<AsyncOperation> op, std::string scene);

private:
    struct Job {
        std::shared_ptr<AsyncOperation> op;
        std::function<void()> finish;
        std::string scene;
        int frames = 0;
        int done = 0;
        bool isScene = false;
        bool switchRequested = false;
        bool notified = false;
    };
    void StartOfFrame();
    void EndOfFrame();
    void Notify(size_t index);
    static void Finish(Job& j);
    std::vector<Job> jobs_;
};

}  // namespace engine
