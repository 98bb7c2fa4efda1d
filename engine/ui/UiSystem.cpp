/*
 * Drives the UI's work in each frame from one global instance, created on the first Get(). The
 * input step reads input, lays out and then dispatches events; the late step lays out again and
 * then rebuilds meshes, so changes made in between are laid out before the rebuild. Canvases,
 * raycasters and layout components register themselves in lists of references, which are pruned of
 * dead entries before use.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ResetHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
std::unique_ptr<UiSystem> g_ui;
}  // namespace

UiSystem::UiSystem() : events_(new EventSystem()) {}
// Defined here, where EventSystem is a complete type, because the unique_ptr member needs that to
// delete it.
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Existing() { return g_ui.get(); }

UiSystem& UiSystem::Get() {
    if (g_ui) return *g_ui;
    if (!Engine::Exists()) throw std::logic_error("the UI needs a running engine");
    g_ui.reset(new UiSystem());
    Engine& e = Engine::Current();
    // The hooks look g_ui up at each call instead of capturing a pointer, so they do nothing once
    // it is reset.
    e.AddPhaseHook(FramePhase::Input, [] {
        if (g_ui) g_ui->InputStep();
    });
    e.AddPhaseHook(FramePhase::AfterLateUpdate, [] {
        if (g_ui) g_ui->LateStep();
    });
    // The engine's hooks go with it; so does everything the UI keeps.
    RegisterResetHook([] {
        g_ui.reset();
        Input::Reset();
    });
    return *g_ui;
}

void UiSystem::AddCanvas(Canvas* c) { AddOnce(canvases_, c); }
void UiSystem::RemoveCanvas(Canvas* c) { RemoveFrom(canvases_, c); }
void UiSystem::AddRaycaster(GraphicRaycaster* r) { AddOnce(raycasters_, r); }
void UiSystem::RemoveRaycaster(GraphicRaycaster* r) { RemoveFrom(raycasters_, r); }
void UiSystem::AddLayoutComponent(LayoutController* c) { AddOnce(layouts_, c); }
void UiSystem::RemoveLayoutComponent(LayoutController* c) { RemoveFrom(layouts_, c); }
// Duplicates are not filtered, so a graphic marked twice is visited twice.
void UiSystem::MarkGraphicDirty(Graphic* g) { dirty_.emplace_back(g); }

const std::vector<Ref<Canvas>>& UiSystem::canvases() {
    PruneDead(canvases_);
    return canvases_;
}

const std::vector<Ref<GraphicRaycaster>>& UiSystem::raycasters() {
    PruneDead(raycasters_);
    return raycasters_;
}

void UiSystem::InputStep() {
    Input::BeginFrame();
    LayoutPass();
    events_->Process();
}

void UiSystem::LateStep() {
    LayoutPass();
    RebuildDirtyGraphics();
}

void UiSystem::SyncTree(Transform* t, bool hasParentRect, float pw, float ph, float px, float py) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (auto* r = t->asRect()) {
        // Must come before the children, which are given this rectangle's size_ as their parent
        // size.
        r->SyncSelf(hasParentRect, glm::vec2(pw, ph), glm::vec2(px, py));
        for (Transform* c : t->children()) SyncTree(c, true, r->size_.x, r->size_.y, r->pivot.x, r->pivot.y);
    } else {
        // A plain transform breaks the chain: rectangles below it are synced as having no parent
        // rectangle, even if one exists further up.
        for (Transform* c : t->children()) SyncTree(c, false, 0.0f, 0.0f, 0.5f, 0.5f);
    }
}

void UiSystem::LayoutPass() {
    PruneDead(layouts_);
    if (!layouts_.empty()) LayoutRebuilder::RebuildChanged(layouts_);
    for (const auto& c : canvases()) {
        Canvas* cv = c.get();
        // A nested canvas is skipped as a starting point; the walk from its root passes through
        // it.
        if (!cv || !cv->isActiveAndEnabled() || !cv->isRootCanvas()) continue;
        SyncTree(cv->transform(), false, 0.0f, 0.0f, 0.5f, 0.5f);
    }
}

void UiSystem::RebuildDirtyGraphics() {
    if (dirty_.empty()) return;
    rebuilding_.clear();
    // Swapping leaves dirty_ empty during the loop, so a graphic marked by a rebuild waits for the
    // next call and cannot disturb the iteration.
    rebuilding_.swap(dirty_);
    for (const auto& r : rebuilding_) {
        Graphic* g = r.get();
        // An inactive graphic is dropped from the list here, not held back for later.
        if (!g || !g->isActiveAndEnabled()) continue;
        Engine::GuardCall([g] { g->RebuildIfDirty(); });
    }
    rebuilding_.clear();
}

}  // namespace engine
