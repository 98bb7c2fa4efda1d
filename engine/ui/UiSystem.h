#pragma once
// The UI layer's share of the frame (engine-internal). At first use it hooks into the running
// engine: at the input step it applies this frame's touches and pointer, lays out the canvases
// and dispatches UI events; after the late per-frame steps it lays out again and rebuilds the
// meshes of graphics that asked for it. It keeps the lists of live canvases, raycasters and
// layout components, and goes away with the engine.
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Canvas;
class Component;
class LayoutController;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class RectTransform;
class Transform;

class UiSystem {
public:
    // The system of the running engine, made and hooked in at first use.
    static UiSystem& Get();
    // Null when no UI has been used since the engine started.
    static UiSystem* Existing();

    EventSystem& events() { return *events_; }

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddRaycaster(GraphicRaycaster* r);
    void RemoveRaycaster(GraphicRaycaster* r);
    void AddLayoutComponent(LayoutController* c);
    void RemoveLayoutComponent(LayoutController* c);
    void MarkGraphicDirty(Graphic* g);

    // Live, active and enabled ones, pruned of the dead.
    const std::vector<Ref<Canvas>>& canvases();
    const std::vector<Ref<GraphicRaycaster>>& raycasters();

    // Layout groups and size fitters that changed, then every rectangle of every root canvas.
    void LayoutPass();
    void RebuildDirtyGraphics();

    ~UiSystem();

private:
    UiSystem();
    void InputStep();
    void LateStep();
    void SyncTree(Transform* t, bool hasParentRect, float pw, float ph, float px, float py);

    std::unique_ptr<EventSystem> events_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<Ref<LayoutController>> layouts_;
    std::vector<Ref<Graphic>> dirty_;
    std::vector<Ref<Graphic>> rebuilding_;
};

}  // namespace engine
