#pragma once
// A sound asset: a name and a length in seconds. Registered in Resources by path.
#include <string>
#include <utility>

#include "engine/Resources.h"

namespace engine {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds) : name(std::move(clipName)), length(lengthSeconds) {}
    std::string name;     // empty: the last part of its path
    float length = 0.0f;  // seconds

    std::string DisplayName() const {
        if (!name.empty()) return name;
        auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
};

}  // namespace engine
