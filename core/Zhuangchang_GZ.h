#pragma once
// The renovation transition: plays its animation once, in the version for the display language.
#include <string>

#include "engine/Component.h"
#include "engine/fx/SkeletonAnimation.h"

class Zhuangchang_GZ : public engine::Component {
public:
    std::string aniName = "add2";
    engine::Ref<engine::SkeletonGraphic> sg;  // scene

    void Start() override;
};
