#pragma once
// Sizes a widget asks of the layout group it sits in (negative: no wish), or leaves the group
// altogether (ignoreLayout).
#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

}  // namespace engine
