#pragma once
// Blinks a label drawn in the scene: half a second shown, half a second hidden.
#include "engine/Component.h"
#include "engine/fx/Renderer.h"

class TextFlicker : public engine::Component {
public:
    float timer = 0.0f;
    engine::Ref<engine::MeshRenderer> render;

    void Start() override;
    void Update() override;
};
