#pragma once
// The runtime: owns the world and runs its frames in a fixed order.
//
//   1. host messages (answers from the Android side)     5. routines, then delayed calls, due
//   2. input for this frame (touches, pointer, UI events)  6. tweens
//   3. start steps due                                     7. late per-frame steps
//   4. per-frame steps, in creation order,                 8. end of frame: destruction, scene switch
//      then navigation, then trigger volumes
//
// Every call into game code is guarded: an exception is logged as an error and the engine goes
// on with the next call.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

// Navigation runs right after the per-frame steps, so agents move to the destinations set there;
// the trigger volumes are checked after it, against where everything stands now.
enum class FramePhase { HostMessages, Input, Navigation, Physics, Tweens, AfterLateUpdate, EndOfFrame };
inline constexpr int kFramePhaseCount = 7;

struct EngineOptions {
    std::string dataPath;           // empty: the default data folder
    double clockStart = -1;         // Unix seconds; negative: the machine's clock
    int utcOffsetSeconds = 0;
    bool useSystemTimeZone = true;  // when false, utcOffsetSeconds is the time zone
    uint32_t seed = 0;              // 0: seeded from the clock
    float frameTime = 1.0f / 30.0f;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Frames.
    void Step(int frames = 1);
    void StepSeconds(double seconds);  // runs frames until that much game time has passed
    float frameTime() const { return frameTime_; }
    void SetFrameTime(float t);  // game time goes on from where it is

    // Application notices, delivered at once to every live component.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    void Quit();
    bool hasFocus() const { return hasFocus_; }

    // A message from the host, handled at the start of the next frame. The host may post from
    // its own thread; the message still runs on the main thread.
    void PostHostMessage(std::function<void()> message);
    // Engine systems (input, UI events, tweens, audio) hook into the frame.
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // Runs `f` guarded: an exception is logged as an error. Returns false if it threw.
    template <class F>
    static bool GuardCall(F&& f) {
        GameCodeScope scope;
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            LogException(e.what());
        } catch (...) {
            LogException("unknown exception");
        }
        return false;
    }

    // World.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t liveObjectCount() const;
    // Components visited by the per-frame steps: only classes that override them are listed.
    size_t updaterCount() const { return updaters_.size(); }
    size_t lateUpdaterCount() const { return lateUpdaters_.size(); }
    void BeginBatch();
    void EndBatch();

    // Scenes.
    void RequestSceneLoad(const std::string& name);
    void LoadSceneNow(const std::string& name);  // between frames (boot, tests)
    const std::string& activeScene() const { return activeScene_; }

    // Time (read through engine::Time).
    double gameTime() const { return time_; }
    double realTime() const { return realTime_; }
    float deltaTime() const { return deltaTime_; }
    int64_t frameCount() const { return frameCount_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    struct RoutineSlot;
    struct InvokeSlot;

    // Counts the calls into game code in progress: while one runs, a scene switch waits for the
    // end of the frame instead of freeing the objects that code is still using.
    static inline int gameCodeDepth_ = 0;
    struct GameCodeScope {
        GameCodeScope() { ++gameCodeDepth_; }
        ~GameCodeScope() { --gameCodeDepth_; }
        GameCodeScope(const GameCodeScope&) = delete;
        GameCodeScope& operator=(const GameCodeScope&) = delete;
    };

    static void LogException(const char* what);
    static GameObject* MakeObject(const std::string& name, Transform* parent, bool ui);

    GameObject* AdoptObject(std::unique_ptr<GameObject> o);
    void RegisterComponent(Component* c, bool updates, bool lateUpdates);
    void AwakeComponent(Component* c);
    void ActivationChanged(GameObject* root);
    void RunFrame();
    void RunStarts();
    void RunStepList(const std::vector<Component*>& list, void (Component::*step)());
    void RunRoutines();
    void RunInvokes();
    void RunHooks(FramePhase phase);
    void ProcessDestroys();
    void DestroyTree(GameObject* o);
    bool MendLinksToTheDead();
    void RunDestroySteps(Component* c);
    void CompactLists();
    void SwitchScene(const std::string& name);
    void DestroyEverything();

    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(Component* host);
    bool Resume(RoutineSlot& slot);
    void FinishRoutine(RoutineSlot& slot);
    bool WaitSatisfied(const RoutineSlot& slot) const;

    void AddInvoke(Component* host, const std::string& name, float delay, float repeat, std::function<void()> call);
    void CancelInvokes(Component* host, const std::string* name);
    bool HasInvoke(const Component* host, const std::string& name) const;

    float frameTime_;
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    // Game time is timeBase_ + (frameCount_ - frameBase_) * frameTime_: a product, not a running
    // sum, rebased when the frame time changes.
    double timeBase_ = 0.0;
    int64_t frameBase_ = 0;
    double realTime_ = 0.0;
    int64_t frameCount_ = 0;
    bool hasFocus_ = true;
    bool inFrame_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> all_;                       // creation order
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_, startWaiting_;  // kept between frames: no allocation per frame
    std::vector<Component*> pendingAwake_;
    int batchDepth_ = 0;
    // Working lists of ActivationChanged, one set per nesting level (a handler it calls may
    // (de)activate more), kept so that pooling objects in and out allocates nothing.
    struct ActivationScratch {
        std::vector<GameObject*> tree;
        std::vector<std::pair<GameObject*, bool>> flipped;
        std::vector<Component*> comps;
    };
    std::vector<std::unique_ptr<ActivationScratch>> activationScratch_;
    size_t activationDepth_ = 0;
    bool needsCompact_ = false;   // destroyed objects or components wait in the lists
    bool routinesEnded_ = false;  // ended routines wait in the routine list

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::string pendingScene_;
    std::string activeScene_;

    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<std::unique_ptr<InvokeSlot>> invokes_;

    std::mutex hostMessagesLock_;
    std::vector<std::function<void()>> hostMessages_;
    std::vector<std::function<void()>> deliveredMessages_;  // kept between frames: no allocation per frame
    std::vector<std::shared_ptr<const std::function<void()>>> hooks_[kFramePhaseCount];
};

class Time {
public:
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Current().deltaTime(); }
    static float time() { return static_cast<float>(Engine::Current().gameTime()); }
    static double timeAsDouble() { return Engine::Current().gameTime(); }
    static float realtimeSinceStartup() { return static_cast<float>(Engine::Current().realTime()); }
    static int64_t frameCount() { return Engine::Current().frameCount(); }
    static constexpr float timeScale = 1.0f;  // the game never changes it
};

template <class T>
T* GameObject::FindObjectOfType() {
    for (const auto& o : Engine::Current().objects()) {
        if (!Findable(o)) continue;
        if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> out;
    for (const auto& o : Engine::Current().objects()) {
        if (!Findable(o)) continue;
        for (auto* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace engine
