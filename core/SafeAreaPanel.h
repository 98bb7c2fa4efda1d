#pragma once
// Stretches its widget over the whole screen (the phone's safe area is the whole screen here).
#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
}

class SafeAreaPanel : public engine::Component {
public:
    engine::Ref<engine::RectTransform> target;

    void Awake() override;
};

class SafeAreaUtils {
public:
    // (0, 0, screen width, screen height).
    static engine::Rect Get();
};
