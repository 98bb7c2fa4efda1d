/*
 * Keeps the hooks in one function-local list, created at first use.
 */
#include "engine/ResetHooks.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

void RegisterResetHook(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void RunResetHooks() {
    // Moved out first, so a hook that registers another does not disturb this loop.
    auto hooks = std::move(Hooks());
    Hooks().clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

}  // namespace engine
