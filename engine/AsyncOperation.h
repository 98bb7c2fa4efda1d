#pragma once
// A background load: finishes in a later frame and reports its progress while it runs.
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0.0f;
    bool isDone = false;
    // Scene loads only: while false, a finished load waits at progress 0.9 without switching.
    bool allowSceneActivation = true;
    // Called once, on the main thread, in the frame the operation completes.
    std::function<void(AsyncOperation&)> completed;
};

}  // namespace engine
