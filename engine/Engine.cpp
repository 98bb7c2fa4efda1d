#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/ResetHooks.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Waits compare accumulated double time; this absorbs the last bit of rounding.
constexpr double kTimeEpsilon = 1e-9;
// A routine slot whose routine has ended and is not on the stack: free to drop.
constexpr auto kRoutineEnded = [](const auto& slot) { return !slot->handle && !slot->running; };
}  // namespace

struct Engine::RoutineSlot {
    Component* host = nullptr;
    std::weak_ptr<const char> hostToken;
    Routine::Handle handle;
    std::shared_ptr<RoutineState> state;
    double waitStart = 0.0;
    int64_t yieldFrame = 0;
    bool running = false;
};

struct Engine::InvokeSlot {
    Component* host = nullptr;
    std::weak_ptr<const char> hostToken;
    std::string name;
    std::function<void()> call;
    double due = 0.0;
    double repeat = -1.0;
    bool cancelled = false;
};

Engine::Engine(const EngineOptions& options) : frameTime_(options.frameTime) {
    if (g_current) throw std::logic_error("only one engine may run at a time");
    g_current = this;
    Application::SetPersistentDataPath(options.dataPath);
    if (options.clockStart >= 0) Clock::Set(options.clockStart);
    else Clock::ResetToSystem();
    if (!options.useSystemTimeZone) Clock::SetUtcOffsetSeconds(options.utcOffsetSeconds);
    Random::InitState(options.seed ? options.seed : static_cast<uint32_t>(Clock::NowSeconds()));
    Settings::Load();
}

Engine::~Engine() {
    DestroyEverything();
    Settings::Save();
    RunResetHooks();
    Settings::Unload();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::LogException(const char* what) { Debug::LogError(what); }

// ---------------------------------------------------------------- objects

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> o) {
    GameObject* raw = o.get();
    objects_.push_back(std::move(o));
    return raw;
}

size_t Engine::liveObjectCount() const {
    size_t n = 0;
    for (const auto& o : objects_)
        if (o && !o->destroyed_) ++n;
    return n;
}

void Engine::RegisterComponent(Component* c, bool updates, bool lateUpdates) {
    c->hierarchyActive_ = c->gameObject_->activeInHierarchy_;
    all_.push_back(c);
    if (updates) updaters_.push_back(c);
    if (lateUpdates) lateUpdaters_.push_back(c);
    pendingStart_.push_back(c);
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else if (c->gameObject_->activeInHierarchy_) {
        AwakeComponent(c);
    }
}

void Engine::AwakeComponent(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    GuardCall([c] { c->Awake(); });
    if (c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->enabledCalled_ && !c->destroyed_) {
        c->enabledCalled_ = true;
        GuardCall([c] { c->OnEnable(); });
    }
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
    if (--batchDepth_ > 0) return;
    // Creation steps of a whole tree or scene run once it is built, in the order it was built.
    std::vector<Component*> batch;
    batch.swap(pendingAwake_);
    for (Component* c : batch)
        if (c->gameObject_->activeInHierarchy_) AwakeComponent(c);
}

static void CollectTree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* t : o->transform()->children()) CollectTree(t->gameObject(), out);
}

void Engine::ActivationChanged(GameObject* root) {
    // Recompute the cached hierarchy flags below root and tell the components that flipped.
    if (activationDepth_ == activationScratch_.size()) activationScratch_.push_back(std::make_unique<ActivationScratch>());
    ActivationScratch& scratch = *activationScratch_[activationDepth_];
    ++activationDepth_;
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{activationDepth_};
    std::vector<GameObject*>& tree = scratch.tree;
    std::vector<std::pair<GameObject*, bool>>& flipped = scratch.flipped;
    tree.clear();
    flipped.clear();
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        Transform* p = o->transform_->parent_;
        bool now = o->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            for (auto& c : o->components_) c->hierarchyActive_ = now;
            flipped.emplace_back(o, now);
        }
    }
    for (auto& [o, now] : flipped) {
        // Copy: handlers may add components to the object.
        std::vector<Component*>& comps = scratch.comps;
        comps.clear();
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            if (now) {
                if (!c->awoken_) {
                    // Shown while a tree is being built: it awakes with that tree.
                    if (batchDepth_ == 0) AwakeComponent(c);
                    else pendingAwake_.push_back(c);  // the batch's end awakes it
                } else if (c->enabled_ && !c->enabledCalled_) {
                    c->enabledCalled_ = true;
                    GuardCall([c] { c->OnEnable(); });
                }
            } else {
                StopRoutinesOf(c);
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    GuardCall([c] { c->OnDisable(); });
                }
            }
        }
    }
}

// ---------------------------------------------------------------- frames

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

void Engine::SetFrameTime(float t) {
    timeBase_ = time_;
    frameBase_ = frameCount_;
    frameTime_ = t;
}

void Engine::StepSeconds(double seconds) {
    double end = time_ + seconds - kTimeEpsilon;
    while (time_ < end) RunFrame();
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // Each hook is held by a shared handle while it runs: a hook may add hooks to its own phase.
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<const std::function<void()>> hook = list[i];
        GuardCall(*hook);
    }
}

void Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::make_shared<const std::function<void()>>(std::move(hook)));
}

void Engine::PostHostMessage(std::function<void()> message) {
    std::lock_guard lock(hostMessagesLock_);
    hostMessages_.push_back(std::move(message));
}

void Engine::RunStepList(const std::vector<Component*>& list, void (Component::*step)()) {
    // One guard around the whole walk rather than one per call: after an exception the walk
    // resumes with the next component. Components added meanwhile wait for the next frame.
    const size_t n = list.size();
    size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i) {
                Component* c = list[i];
                if (!c || !c->started_ || !c->enabled_ || !c->hierarchyActive_) continue;
                (c->*step)();
            }
        } catch (const std::exception& e) {
            LogException(e.what());
            ++i;
        } catch (...) {
            LogException("unknown exception");
            ++i;
        }
    }
}

void Engine::RunFrame() {
    inFrame_ = true;
    ++frameCount_;
    deltaTime_ = frameTime_;
    // Time is kept as a product, not a running sum, so fixed-step waits land on exact frames.
    time_ = timeBase_ + static_cast<double>(frameCount_ - frameBase_) * static_cast<double>(frameTime_);
    realTime_ += frameTime_;
    Clock::Tick(frameTime_);

    {
        std::lock_guard lock(hostMessagesLock_);
        deliveredMessages_.swap(hostMessages_);
    }
    // Messages posted while these run wait for the next frame.
    for (auto& m : deliveredMessages_) GuardCall(m);
    deliveredMessages_.clear();
    RunHooks(FramePhase::HostMessages);

    RunHooks(FramePhase::Input);
    RunStarts();

    RunStepList(updaters_, &Component::Update);
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Physics);

    RunRoutines();
    RunInvokes();
    RunHooks(FramePhase::Tweens);

    RunStepList(lateUpdaters_, &Component::LateUpdate);
    RunHooks(FramePhase::AfterLateUpdate);

    ProcessDestroys();
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        SwitchScene(name);
    }
    RunHooks(FramePhase::EndOfFrame);
    Settings::AutoSave(realTime_);
    inFrame_ = false;
}

void Engine::RunStarts() {
    // Components made during a start step get theirs after it, in the same phase.
    // The three lists trade their storage, so components that wait (inactive ones) cost no
    // allocation frame after frame.
    bool ranAny = true;
    while (ranAny && !pendingStart_.empty()) {
        ranAny = false;
        startBatch_.clear();
        startBatch_.swap(pendingStart_);
        startWaiting_.clear();
        for (Component* c : startBatch_) {
            if (!c || c->destroyed_ || c->started_) continue;
            if (!c->awoken_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) {
                startWaiting_.push_back(c);
                continue;
            }
            c->started_ = true;
            ranAny = true;
            GuardCall([c] { c->Start(); });
        }
        // Still in creation order without sorting: the waiting ones keep their order, and
        // everything made meanwhile came later.
        startWaiting_.insert(startWaiting_.end(), pendingStart_.begin(), pendingStart_.end());
        pendingStart_.swap(startWaiting_);
    }
    startBatch_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->id = nextRoutineId_++;
    RoutineHandle handle(state);
    Routine::Handle h = routine.Release();
    if (!h) {
        state->done = true;
        return handle;
    }
    if (!host->gameObject_->activeInHierarchy_ || host->destroyed_) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + host->name() +
                        "' is inactive!");
        h.destroy();
        state->done = true;
        return handle;
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->host = host;
    slot->hostToken = host->LifeToken();
    slot->handle = h;
    slot->state = state;
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    Resume(*raw);  // runs at once up to its first wait
    return handle;
}

bool Engine::Resume(RoutineSlot& slot) {
    slot.running = true;
    {
        GameCodeScope scope;
        slot.handle.resume();
    }
    slot.running = false;
    auto& promise = slot.handle.promise();
    if (slot.state->stopped || slot.handle.done()) {
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                LogException(e.what());
            } catch (...) {
                LogException("unknown exception in a routine");
            }
        }
        FinishRoutine(slot);
        return false;
    }
    slot.state->last = promise.current;
    slot.waitStart = promise.current && promise.current->kind == Wait::Kind::RealSeconds ? realTime_ : time_;
    slot.yieldFrame = frameCount_;
    return true;
}

void Engine::FinishRoutine(RoutineSlot& slot) {
    // The slot lets go of the frame before freeing it: the frame's locals may stop routines
    // (this one too) on the way out.
    Routine::Handle h = std::exchange(slot.handle, {});
    slot.state->done = true;
    routinesEnded_ = true;
    if (h) {
        slot.state->last = h.promise().current;
        h.destroy();
    }
}

bool Engine::WaitSatisfied(const RoutineSlot& slot) const {
    if (frameCount_ <= slot.yieldFrame) return false;  // a wait lasts at least until the next frame
    const auto& w = slot.handle.promise().current;
    if (!w) return true;
    switch (w->kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return time_ + kTimeEpsilon >= slot.waitStart + w->seconds;
        case Wait::Kind::RealSeconds: return realTime_ + kTimeEpsilon >= slot.waitStart + w->seconds;
        case Wait::Kind::Until: return !w->condition || w->condition();
        case Wait::Kind::Routine: return !w->routine || w->routine->done;
        case Wait::Kind::Async: return !w->async || w->async->isDone;
    }
    return true;
}

void Engine::RunRoutines() {
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineSlot* slot = routines_[i].get();
        if (!slot->handle || slot->running) continue;
        if (slot->hostToken.expired()) {
            FinishRoutine(*slot);
            continue;
        }
        bool ready = false;
        // A condition that throws ends its routine, as an exception in the routine itself would.
        if (!GuardCall([&] { ready = WaitSatisfied(*slot); })) {
            FinishRoutine(*slot);
            continue;
        }
        if (ready) Resume(*slot);
    }
    if (routinesEnded_) {
        std::erase_if(routines_, kRoutineEnded);
        routinesEnded_ = false;
    }
}

void Engine::StopRoutine(const RoutineHandle& h) {
    if (!h.state() || h.state()->done) return;
    for (auto& slot : routines_) {
        if (slot->state != h.state()) continue;
        slot->state->stopped = true;
        if (!slot->running) FinishRoutine(*slot);  // a running one ends when it next suspends
        return;
    }
}

void Engine::StopRoutinesOf(Component* host) {
    // By index: ending a routine frees its frame, whose locals may start routines on the way out.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot* slot = routines_[i].get();
        if (slot->host != host || !slot->handle) continue;
        slot->state->stopped = true;
        if (!slot->running) FinishRoutine(*slot);
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component* host, const std::string& name, float delay, float repeat,
                       std::function<void()> call) {
    auto slot = std::make_unique<InvokeSlot>();
    slot->host = host;
    slot->hostToken = host->LifeToken();
    slot->name = name;
    slot->call = std::move(call);
    slot->due = time_ + std::max(0.0f, delay);
    slot->repeat = repeat;
    invokes_.push_back(std::move(slot));
}

void Engine::CancelInvokes(Component* host, const std::string* name) {
    for (auto& s : invokes_)
        if (s->host == host && (!name || s->name == *name)) s->cancelled = true;
}

bool Engine::HasInvoke(const Component* host, const std::string& name) const {
    for (const auto& s : invokes_)
        if (s->host == host && !s->cancelled && !s->hostToken.expired() && s->name == name) return true;
    return false;
}

void Engine::RunInvokes() {
    bool any = false;
    for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
        InvokeSlot* s = invokes_[i].get();
        if (s->cancelled) {
            any = true;
            continue;
        }
        if (s->hostToken.expired()) {
            s->cancelled = true;
            any = true;
            continue;
        }
        if (time_ + kTimeEpsilon < s->due) continue;
        if (s->repeat > 0) s->due += s->repeat;
        else s->cancelled = true;
        any = true;
        // Called in place, not copied (a copy may allocate): slots are held by pointer, so new
        // invokes do not move this one, and it is only freed after the walk.
        GuardCall(s->call);
    }
    if (any) std::erase_if(invokes_, [](const auto& s) { return s->cancelled; });
}

// ---------------------------------------------------------------- destruction and scenes

void Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    Engine& e = Engine::Current();
    object->destroyed_ = true;
    e.destroyQueue_.push_back(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Destroying the transform component is not permitted.");
        return;
    }
    component->destroyed_ = true;
    Engine::Current().componentDestroyQueue_.push_back(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform()->root()->gameObject()->keepOnLoad_ = true;
}

void Engine::RunDestroySteps(Component* c) {
    // Its routines and delayed calls end first; the destruction step only follows a creation step.
    StopRoutinesOf(c);
    CancelInvokes(c, nullptr);
    if (!c->awoken_) return;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        GuardCall([c] { c->OnDisable(); });
    }
    GuardCall([c] { c->OnDestroy(); });
}

void Engine::DestroyTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        o->destroyed_ = true;
        // By index: a handler may add components to its own object, and they go too.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->destroyed_ = true;
            RunDestroySteps(c);
        }
    }
    // Handlers ran with the whole tree still intact; it is freed when the lists are compacted.
    if (Transform* p = root->transform_->parent_) std::erase(p->children_, root->transform_);
    root->transform_->parent_ = nullptr;
    for (GameObject* o : tree) {
        o->dead_ = true;
        for (auto& cp : o->components_) cp->removed_ = true;
    }
    needsCompact_ = true;
}

bool Engine::MendLinksToTheDead() {
    // Destruction handlers may have hung a live object under one that goes (it goes too), moved
    // one that goes under a live parent (it still goes; the parent lets go of it) or added a
    // component to one that goes. Nothing may keep pointing at what compaction frees.
    bool queued = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o) continue;
        Transform* t = o->transform_;
        Transform* p = t->parent_;
        if (o->dead_) {
            if (p && !p->gameObject_->dead_) {
                std::erase(p->children_, t);
                t->parent_ = nullptr;
            }
            for (size_t k = 0; k < o->components_.size(); ++k) {
                Component* c = o->components_[k].get();
                if (c->removed_) continue;
                c->destroyed_ = true;
                RunDestroySteps(c);
                c->removed_ = true;
            }
        } else if (p && p->gameObject_->dead_) {
            if (!o->destroyed_) Destroy(o);
            queued = true;
        }
    }
    return queued || !destroyQueue_.empty() || !componentDestroyQueue_.empty();
}

void Engine::ProcessDestroys() {
    // Destruction may ask for more (OnDestroy handlers); keep going until nothing is left.
    do {
        while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
            std::vector<Component*> comps;
            comps.swap(componentDestroyQueue_);
            for (Component* c : comps) {
                GameObject* o = c->gameObject_;
                if (!o || o->dead_) continue;  // went with its object: its steps ran then
                bool owned = false;
                for (auto& cp : o->components_) owned |= cp.get() == c;
                if (!owned) continue;
                RunDestroySteps(c);
                for (auto* list : {&all_, &updaters_, &lateUpdaters_, &pendingStart_, &pendingAwake_})
                    std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
                std::erase_if(o->components_, [c](const auto& p) { return p.get() == c; });
            }
            std::vector<GameObject*> objs;
            objs.swap(destroyQueue_);
            for (GameObject* o : objs)
                if (!o->dead_) DestroyTree(o);
            needsCompact_ = true;
        }
    } while (needsCompact_ && MendLinksToTheDead());
    // Only a frame that destroyed something pays for walking the lists.
    if (needsCompact_) CompactLists();
}

void Engine::CompactLists() {
    auto isNull = [](Component* c) { return c == nullptr || c->removed_; };
    std::erase_if(all_, isNull);
    std::erase_if(updaters_, isNull);
    std::erase_if(lateUpdaters_, isNull);
    std::erase_if(pendingStart_, isNull);
    std::erase_if(pendingAwake_, isNull);
    std::erase_if(objects_, [](const auto& o) { return !o || o->dead_; });
    std::erase_if(routines_, kRoutineEnded);
    needsCompact_ = false;
}

void Engine::RequestSceneLoad(const std::string& name) {
    if (!SceneManager::HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // At once only when no game code is running (boot, tests between frames); otherwise the
    // objects that code is using stay until the end of the frame.
    if (inFrame_ || batchDepth_ > 0 || gameCodeDepth_ > 0) pendingScene_ = name;
    else SwitchScene(name);
}

void Engine::LoadSceneNow(const std::string& name) { SwitchScene(name); }

void Engine::SwitchScene(const std::string& name) {
    const SceneManager::Builder* builder = SceneManager::GetBuilder(name);
    if (!builder) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->destroyed_ && !o->transform_->parent_ && !o->keepOnLoad_) roots.push_back(o.get());
    for (GameObject* r : roots) Destroy(r);
    ProcessDestroys();
    activeScene_ = name;
    SceneManager::Builder build = *builder;  // the builder may register more scenes
    BeginBatch();
    GuardCall(build);
    EndBatch();
}

void Engine::DestroyEverything() {
    // Destruction steps may make objects; keep going until the world is empty (bounded, so a
    // handler that always makes a new object cannot hold the shutdown).
    for (int round = 0; round < 8 && liveObjectCount() > 0; ++round) {
        for (auto& o : objects_)
            if (o && !o->destroyed_ && !o->transform_->parent_) Destroy(o.get());
        ProcessDestroys();
    }
    // Free the frames of routines that are still suspended (their hosts are gone).
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->handle && !routines_[i]->running) FinishRoutine(*routines_[i]);
    routines_.clear();
    invokes_.clear();
}

// ---------------------------------------------------------------- application notices

void Engine::SetFocus(bool focus) {
    hasFocus_ = focus;
    std::vector<Component*> comps(all_.begin(), all_.end());
    std::vector<std::weak_ptr<const char>> tokens;
    for (Component* c : comps) tokens.push_back(c ? c->LifeToken() : std::weak_ptr<const char>{});
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!c || tokens[i].expired() || !c->awoken_ || c->destroyed_) continue;
        GuardCall([c, focus] { c->OnApplicationFocus(focus); });
    }
    if (!focus) Settings::Save();
}

void Engine::SetPause(bool paused) {
    std::vector<Component*> comps(all_.begin(), all_.end());
    for (Component* c : comps) {
        if (!c || !c->awoken_ || c->destroyed_) continue;
        GuardCall([c, paused] { c->OnApplicationPause(paused); });
    }
    if (paused) Settings::Save();
}

void Engine::Quit() {
    std::vector<Component*> comps(all_.begin(), all_.end());
    for (Component* c : comps) {
        if (!c || !c->awoken_ || c->destroyed_) continue;
        GuardCall([c] { c->OnApplicationQuit(); });
    }
    Settings::Save();
}

// ---------------------------------------------------------------- GameObject, Component, Transform

GameObject::GameObject(std::string n, bool ui) : name(std::move(n)) {
    std::unique_ptr<Transform> t = ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* Engine::MakeObject(const std::string& name, Transform* parent, bool ui) {
    Engine& e = Engine::Current();
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, ui));
    GameObject* o = e.AdoptObject(std::move(owned));
    Transform* t = o->transform();
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        o->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    }
    e.RegisterComponent(t, false, false);
    return o;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) { return Engine::MakeObject(name, parent, false); }
GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) { return Engine::MakeObject(name, parent, true); }

void GameObject::AttachComponent(Component* c, bool updates, bool lateUpdates) {
    c->gameObject_ = this;
    Engine::Current().RegisterComponent(c, updates, lateUpdates);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().ActivationChanged(this);
}

GameObject* GameObject::Find(const std::string& name) {
    for (const auto& o : Engine::Current().objects())
        if (Findable(o) && o->name == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const auto& o : Engine::Current().objects())
        if (Findable(o) && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (const auto& o : Engine::Current().objects())
        if (Findable(o) && o->tag == tag) out.push_back(o.get());
    return out;
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        Engine::GuardCall([this] { OnEnable(); });
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        Engine::GuardCall([this] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(const RoutineHandle& handle) { Engine::Current().StopRoutine(handle); }
void Component::StopAllCoroutines() { Engine::Current().StopRoutinesOf(this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    Engine::Current().AddInvoke(this, name, delay, -1.0f, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, float delay, float repeat, std::function<void()> call) {
    Engine::Current().AddInvoke(this, name, delay, repeat, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { Engine::Current().CancelInvokes(this, &name); }
void Component::CancelInvoke() { Engine::Current().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Current().HasInvoke(this, name); }

}  // namespace engine
