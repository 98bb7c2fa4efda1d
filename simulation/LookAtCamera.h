#pragma once
// Keeps a sign or label in the prison turned towards the main camera, every frame.
#include "engine/Component.h"

class LookAtCamera : public engine::Component {
public:
    void Update() override;
};
