#pragma once
// A pooled component that must answer both pool messages.
#include "core/IPoolable.h"
#include "engine/Component.h"

class RecyclableObject : public engine::Component, public IPoolable {
public:
    void OnSpawn() override = 0;
    void OnUnspawn() override = 0;
};
