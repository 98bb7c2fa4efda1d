/*
 * Appends each event token to one process-wide list and echoes it to the debug log, while a reset
 * hook registered by the first event empties that list.
 */
#include "engine/Analytics.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/ResetHooks.h"

namespace engine {
namespace {
std::vector<std::string>& SentList() {
    static std::vector<std::string> sent;
    return sent;
}
bool& HookRegistered() {
    static bool registered = false;
    return registered;
}
}  // namespace

void Analytics::TrackEvent(const std::string& token) {
    if (!HookRegistered()) {
        HookRegistered() = true;
        RegisterResetHook([] {
            SentList().clear();
            // The flag drops together with the list, so the first event after a reset registers
            // the hook anew.
            HookRegistered() = false;
        });
    }
    SentList().push_back(token);
    Debug::Log("analytics: " + token);
}

const std::vector<std::string>& Analytics::Sent() { return SentList(); }
size_t Analytics::Count(const std::string& token) {
    return static_cast<size_t>(std::count(SentList().begin(), SentList().end(), token));
}
void Analytics::Clear() { SentList().clear(); }

}  // namespace engine
