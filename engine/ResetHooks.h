#pragma once
// Process-wide state of the game (service singletons, the event table) lives for the whole run
// on a phone. Tests start a fresh engine per case, so such state registers a hook here that
// the runtime calls when it shuts down, putting it back as at first use.
#include <functional>

namespace engine {

void RegisterResetHook(std::function<void()> hook);
// Runs every hook (latest first) and forgets them.
void RunResetHooks();

}  // namespace engine
