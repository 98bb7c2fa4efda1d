#pragma once
// Sizes its own widget to what its content asks (LayoutUtility: its layout group's need, or its
// text's or image's size), on each axis that is not Unconstrained. The typical list: a scroll
// view's content with a vertical group and a fitter that grows with the rows.
#include "engine/ui/LayoutController.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();
    uint64_t Signature() override;
};

}  // namespace engine
