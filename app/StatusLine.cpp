#include "app/StatusLine.h"

#include <fmt/format.h>

std::string StatusLine(engine::Engine& e) {
    int secs = static_cast<int>(e.gameTime() + 1e-6);
    return fmt::format("[{:02d}:{:02d}] scene {} | objects {}", secs / 60, secs % 60, e.activeScene(),
                       e.liveObjectCount());
}
