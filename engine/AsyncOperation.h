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
    // Called once, on the main thread, in the frame the operation completes.
    std::function<void(AsyncOperation&)> completed;
};

}  // namespace engine
