#pragma once
// A component: behaviour attached to a GameObject. The engine calls the lifecycle steps:
//   Awake      when the object is created or its scene loaded, if active; else at first activation
//   OnEnable   after Awake and at every activation; OnDisable at every deactivation
//   Start      once, before the first Update, the first time the component is active
//   Update / LateUpdate   every frame while active (only for classes that override them)
//   OnDestroy  at the end of the frame the object was destroyed in, if Awake ran
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   to every live component
//   OnTriggerEnter / OnTriggerExit   to the components of a trigger volume's object, when another
//              collider comes in or goes out (see engine/physics/Physics.h)
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Component;
class Collider;
void Destroy(Component* component);

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // Behaviour.enabled: a disabled component gets no per-frame steps and no Start.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}

    // Routines hosted by this component. They stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name, in game time; they keep firing while the object is inactive and
    // are dropped when it is destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float repeat, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Lookups, as on the object.
    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component*);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;      // asked for destruction (effective at end of frame)
    bool removed_ = false;        // gone with its object; freed at the next compaction
    bool hierarchyActive_ = true; // mirror of the object's flag, so the frame loop stays in the component
};

}  // namespace engine
