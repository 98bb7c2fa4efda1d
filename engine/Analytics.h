#pragma once
// The attribution-analytics reporter: events go out by a six-character token. The desktop
// stand-in keeps what was sent (tests read it) and writes a plain log line per event.
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    static void TrackEvent(const std::string& token);
    static const std::vector<std::string>& Sent();
    static size_t Count(const std::string& token);
    static void Clear();
};

}  // namespace engine
