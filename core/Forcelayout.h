#pragma once
// Keeps the layout of its widget in line every frame, plus once more shortly after it appears,
// when texts and pictures loaded late have their sizes.
#include "engine/Component.h"

class Forcelayout : public engine::Component {
public:
    float utime = 0.0f;

    void Start() override;
    void Update() override;

private:
    void Rebuild();
};
