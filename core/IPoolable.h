#pragma once
// Receives the pool's "OnSpawn" and "OnUnspawn" messages. A component that wants to hear when it
// is taken from or returned to the pool also derives from this; the pool calls every such
// component on the object itself (not its children). Objects without one are pooled all the same.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
};
