#pragma once
// Base of the components that size or place widgets (layout groups, size fitters). The UI lays
// them out again, before the input step's events and after the late per-frame steps, whenever
// what they depend on changed (their own size, their children, their settings); a rebuild can
// also be forced (LayoutRebuilder).
#include <cstdint>

#include "engine/Component.h"

namespace engine {

class RectTransform;

class LayoutController : public Component {
public:
    RectTransform* rectTransform() const;

    // A digest of what the layout depends on; a change means it is due again.
    virtual uint64_t Signature() = 0;
    uint64_t lastSignature = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
