/*
 * Turns touches into three actions on the prison view: pan, pinch and tap. Update runs
 * TouchAction, which picks the action from the number of fingers and from what earlier frames left
 * in lastTouchCount, m_IsSingleFinger and the stored positions. Panning changes m_CameraOffset,
 * which LateUpdate copies to the transform; pinching writes the camera's size directly. A tap goes
 * through CheckRaycastTouch, which looks up the hit collider's tag in kTapTargets and calls the
 * handler found there.
 */
#include "simulation/CameraCtrl.h"

#include <string>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/AudioMgr.h"
#include "core/GuideState.h"
#include "economy/GameDataMgr.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "simulation/lines/ProLine1Mgr.h"
#include "simulation/lines/ProLine2Mgr.h"
#include "simulation/lines/ProLine3Mgr.h"
#include "simulation/lines/ProLine4Mgr.h"
#include "simulation/lines/ProLine5Mgr.h"
#include "simulation/lines/ProLine6Mgr.h"
#include "simulation/lines/ProLine7Mgr.h"
#include "simulation/lines/ProLine8Mgr.h"
#include "simulation/lines/SpecProLine1Mgr.h"
#include "simulation/lines/SpecProLine2Mgr.h"
#include "simulation/lines/SpecProLine3Mgr.h"
#include "simulation/lines/SpecProLine4Mgr.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/stations/OfficeMgr.h"
#include "simulation/stations/VendingMachineMgr.h"
#include "simulation/walkers/Prisoner.h"

namespace {
// What a tap on a collider of a tag opens; `hit` is the collider's object.
struct TapTarget {
    std::string_view tag;
    void (*open)(engine::GameObject* hit);
    bool clickSound;  // "buildAreaClick" before the handler
};

// The handler of the manager published in Mgr::Instance.
template <class Mgr, auto Open>
void OpenOn(engine::GameObject*) {
    // A tap on a building whose manager is not there opens nothing, though its click sound has
    // already been asked for.
    if (Mgr::Instance) (Mgr::Instance.get()->*Open)();
}
// The handler of the component C on the hit object, when it has one.
template <class C, auto Open>
void OpenHit(engine::GameObject* hit) {
    if (C* c = hit->GetComponent<C>()) (c->*Open)();
}
template <class Mgr>
constexpr auto OpenLine = &OpenOn<Mgr, &Mgr::OnClickProLineArea>;

// Any other tag opens nothing.
constexpr TapTarget kTapTargets[] = {
    {"PL1", OpenLine<ProLine1Mgr>, true},
    {"PL2", OpenLine<ProLine2Mgr>, true},
    {"PL3", OpenLine<ProLine3Mgr>, true},
    {"PL4", OpenLine<ProLine4Mgr>, true},
    {"PL5", OpenLine<ProLine5Mgr>, true},
    {"PL6", OpenLine<ProLine6Mgr>, true},
    {"PL7", OpenLine<ProLine7Mgr>, true},
    {"PL8", OpenLine<ProLine8Mgr>, true},
    {"SPL1", OpenLine<SpecProLine1Mgr>, true},
    {"SPL2", OpenLine<SpecProLine2Mgr>, true},
    {"SPL3", OpenLine<SpecProLine3Mgr>, true},
    {"SPL4", OpenLine<SpecProLine4Mgr>, true},
    {"GateTag", &OpenOn<GateMgr, &GateMgr::OnClickGateArea>, true},
    {"CellTag", &OpenOn<CellMgr, &CellMgr::OnClickCellArea>, true},
    {"OfficeTag", &OpenOn<OfficeMgr, &OfficeMgr::OnClickOfficeArea>, true},
    {"VM", &OpenHit<VendingMachine, &VendingMachine::OnClick>, false},
    {"Player", &OpenHit<Prisoner, &Prisoner::ClickBubble>, false},
};

// The engine's approximate equality of screen points.
bool SamePoint(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    // Squared length against 1e-10, so the points must lie less than 1e-5 apart, in effect on the
    // same pixel.
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void CameraCtrl::Awake() {
    Instance = this;
    m_Camera = GetComponent<engine::Camera>();
    // Starting from the camera's place in the scene keeps the first LateUpdate from moving it.
    m_CameraOffset = transform()->position();
    if (m_Camera) orgSize = m_Camera->orthographicSize;
}

void CameraCtrl::OnDestroy() {
    // Another controller may have taken Instance over by now; its entry has to stay.
    if (Instance.get() == this) Instance.reset();
}

void CameraCtrl::Update() { TouchAction(); }

void CameraCtrl::LateUpdate() {
    if (!GuideComplete()) return;
    // While held back, the transform stays put but panning still changes the offset; once
    // released, the camera goes to the new offset in one step.
    if (GameDataMgr::Instance && GameDataMgr::Instance->bInNonForceGuideStage) return;
    transform()->SetPosition(m_CameraOffset);
}

bool CameraCtrl::CheckGuiRaycastObjects() const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::PointerEventData pointer(events);
    pointer.position = glm::vec2(engine::Input::mousePosition());
    // Every canvas with a raycaster: the interface's layers are canvases of their own.
    uiHits.clear();
    events->RaycastAll(pointer, uiHits);
    return !uiHits.empty();
}

void CameraCtrl::TouchAction() {
    const int count = engine::Input::touchCount();
    // Stored ahead of the early return, so that frames without a touch or over the interface count
    // as well.
    const int before = std::exchange(lastTouchCount, count);
    // No finger, nothing to do: the UI test is only made for a touch (it is not free).
    if (count == 0 || CheckGuiRaycastObjects()) return;

    if (count == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // When one finger stays down after a pinch, no Began comes for it; starting afresh from
        // its position keeps the pan from jumping.
        if (touch.phase == engine::TouchPhase::Began || !m_IsSingleFinger) {
            lastSingleTouchPosition = touch.position;
            cdTime = engine::Time::time();
        }
        if (touch.phase == engine::TouchPhase::Moved) MoveCamera(touch.position);
        // lastSingleTouchPosition moves along with the pan, so the end is compared with the last
        // pan step, not with the place of first contact; the time still runs from cdTime.
        if (touch.phase == engine::TouchPhase::Ended && SamePoint(touch.position, lastSingleTouchPosition) &&
            engine::Time::time() - cdTime < clickInterval)
            CheckRaycastTouch();
        m_IsSingleFinger = true;
    } else if (count >= 2) {
        const engine::Touch first = engine::Input::GetTouch(0);
        const engine::Touch second = engine::Input::GetTouch(1);
        // Fingers that have just become two start from their own positions, so the first step
        // measures no change of distance.
        if (before < 2) {
            oldPosition1 = first.position;
            oldPosition2 = second.position;
        }
        if (first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved) ScaleCamera();
        m_IsSingleFinger = false;
    }
}

void CameraCtrl::MoveCamera(glm::vec2 screenPosition) {
    if (!m_Camera) return;
    // Both points use the same depth, so their difference comes from the finger's movement alone.
    // If it crosses 2 world units in x, a MoveSpeed of -1 takes 2 off m_CameraOffset.x.
    const glm::vec3 from = m_Camera->ScreenToWorldPoint(glm::vec3(lastSingleTouchPosition, -1.0f));
    const glm::vec3 to = m_Camera->ScreenToWorldPoint(glm::vec3(screenPosition, -1.0f));
    const glm::vec3 d = to - from;
    m_CameraOffset += glm::vec3(d.x, 0.0f, d.z) * MoveSpeed;
    m_CameraOffset.x = std::clamp(m_CameraOffset.x, xMin, xMax);
    m_CameraOffset.z = std::clamp(m_CameraOffset.z, zMin, zMax);
    // The next step measures from here; without this the same stretch would be added again.
    lastSingleTouchPosition = screenPosition;
}

void CameraCtrl::ScaleCamera() {
    const glm::vec2 p1 = engine::Input::GetTouch(0).position;
    const glm::vec2 p2 = engine::Input::GetTouch(1).position;
    const float now = glm::distance(p1, p2);
    const float before = glm::distance(oldPosition1, oldPosition2);
    // Spreading the fingers makes the size smaller, which zooms in: 100 pixels more at scaleFactor
    // 1 and a 0.02 s frame give 100 * 0.02 * -0.5 = -1, so 20 becomes 19.
    orgSize += (now - before) * scaleFactor * engine::Time::deltaTime() * -0.5f;
    orgSize = std::clamp(orgSize, minSize, maxSize);
    if (m_Camera) m_Camera->orthographicSize = orgSize;
    oldPosition1 = p1;
    oldPosition2 = p2;
}

void CameraCtrl::CheckRaycastTouch() {
    if (CheckGuiRaycastObjects()) return;
    if (GameDataMgr::Instance && GameDataMgr::Instance->bInGuideUIStage) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    engine::EventSystem* events = engine::EventSystem::current();
    if (events && events->IsPointerOverGameObject(touch.fingerId)) {
        engine::Debug::Log("当前触摸在UI上");
        return;
    }
    engine::Debug::Log("当前没有触摸在UI上");

    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    // The ray comes from the main camera, not from m_Camera, and a tap that hits no collider ends
    // here.
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(touch.position), hit)) return;
    const std::string& tag = hit.tag();
    for (const TapTarget& target : kTapTargets) {
        if (target.tag != tag) continue;
        if (target.clickSound) AudioMgr::getInstance()->PlaySound("buildAreaClick");
        target.open(hit.gameObject());
        return;
    }
}
