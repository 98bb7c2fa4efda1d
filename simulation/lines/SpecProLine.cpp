/*
 * Runs one place's share of a cycle that all places of a special line work together. The manager
 * records the arrivals and then calls AllSpecProLineWork on each place with the same time, after
 * which every place counts for itself in Update. FinishCycle undoes what the start set up, sends
 * the prisoner back and tells the manager through the line's key. Unlike an ordinary unit, a place
 * does not report the paid round itself.
 */
#include "simulation/lines/SpecProLine.h"

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "simulation/GameCtrl.h"
#include "simulation/walkers/FuncUtil.h"
#include "simulation/walkers/Prisoner.h"

namespace {
const char* const kTimerPath = "Prefabs/Effect/EffectTimer_1";
const char* const kMoneyPath = "Prefabs/Effect/Effect_money";
const char* const kTimerPicture = "Sprites/effect/foreground";
const char* const kTimerPictureFast = "Sprites/effect/foreground1";

// The line's end-of-cycle key, chosen by the kind of the place's work point.
EventDefine EndOfCycleKey(const Point* workPoint) {
    // SPECPROLINE3 gives k = 2 and so the third key; a kind outside the four falls back to the
    // first key.
    const int k = static_cast<int>(workPoint->pointType) - static_cast<int>(POINT_TYPE::SPECPROLINE1);
    constexpr EventDefine kKeys[] = {EventDefine::SpecProLineFinishedSendToSPLM1, EventDefine::SpecProLineFinishedSendToSPLM2,
                                     EventDefine::SpecProLineFinishedSendToSPLM3, EventDefine::SpecProLineFinishedSendToSPLM4};
    return kKeys[k >= 0 && k < 4 ? k : 0];
}

// At the place's x and z, keeping the object's own height.
void PlaceOver(engine::GameObject* go, const engine::Transform* place) {
    const glm::vec3 at = place->position();
    const glm::vec3 own = go->transform()->position();
    go->transform()->SetPosition(glm::vec3(at.x, own.y, at.z));
}
}  // namespace

void SpecProLine::Awake() {
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(this, &SpecProLine::GameSpeedUp));
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(this, &SpecProLine::GameSpeedNor));
}

void SpecProLine::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(this, &SpecProLine::GameSpeedUp));
    EventCenter::RemoveListener(EventDefine::GameSpeedNor, CallBack<>(this, &SpecProLine::GameSpeedNor));
}

// Only notes who stands here; the cycle waits until the manager has seen all places filled.
void SpecProLine::PrisonerArrived(Prisoner* prisoner) { savePrisoner = prisoner; }

void SpecProLine::AllSpecProLineWork(float workingTime) {
    tempTime = 0.0f;
    showTime = workingTime;
    isShow = true;
    engine::GameObject* t = PoolMgr::Instance->Spawn(kTimerPath, {}, transform());
    timer = t;
    engine::Transform* fore = t->transform()->Find("Canvas/foreground");
    timerImage = fore ? fore->gameObject()->GetComponent<engine::Image>() : nullptr;
    SetTimerPicture(GameCtrl::Instance && GameCtrl::Instance->isUpSpeed);
    PlaceOver(t, transform());
    if (timerImage) timerImage->fillAmount = 0.0f;
    // A place without a prisoner still runs its timer, so the clocks of the line stay together.
    if (savePrisoner) savePrisoner->PlayActionWithEffect(gameObject()->name);
    ShowInvisibles(true);
}

void SpecProLine::Update() {
    if (!isShow) return;
    // The two tests are separate so that the frame that fills the ring also ends the cycle. With a
    // showTime of 0 the first test fails, which avoids a division by zero, and the second ends the
    // cycle at once.
    if (tempTime < showTime) {
        tempTime += engine::Time::deltaTime();
        if (timerImage) timerImage->fillAmount = tempTime / showTime;
    }
    if (tempTime >= showTime) FinishCycle();
}

// The flags are cleared first, so the place already counts as free when the prisoner and the
// manager are told.
void SpecProLine::FinishCycle() {
    tempTime = 0.0f;
    isShow = false;
    isOrder = false;
    if (ps) ps->Play();
    FuncUtil::PlayMusic(workPoint.get(), "baoQian");
    if (timer) PoolMgr::Instance->Unspawn(kTimerPath, timer.get());
    const std::string& placeName = gameObject()->name;
    if (Prisoner* p = savePrisoner.get()) {
        ++p->workTime;
        p->lastActionType = FuncUtil::GetWorkTypeByPointType(workPoint.get());
        p->StopActionWithEffect(placeName, 0.5f, EventDefine::SpecProLineFinishedSendToPM);
    }
    ShowInvisibles(false);

    engine::GameObject* money = PoolMgr::Instance->Spawn(kMoneyPath, {}, transform());
    moneyEffect = money;
    PlaceOver(money, transform());
    if (auto* text = money->GetComponentInChildren<engine::Text>(true))
        text->text = PLDataMgr::Instance->GetPLRevenuePerRoundString(FuncUtil::GetPLIdByPLName(placeName));
    // The callback captures the bubble itself, not the moneyEffect member, which a later cycle
    // overwrites.
    Invoke("hide_money", 1.0f, [go = engine::Ref<engine::GameObject>(money)] {
        if (go && PoolMgr::Instance) PoolMgr::Instance->Unspawn(kMoneyPath, go.get());
    });
    // Sent last, and by each place of the line; the manager acts on the first one and ignores the
    // rest while it cools.
    EventCenter::Broadcast(EndOfCycleKey(workPoint.get()));
}

// A running cycle ends through the normal path, end key included, so the manager must already be
// cooling if it does not want to react. A reserved place hands its prisoner back for new work, and
// a free one does nothing.
void SpecProLine::StopWorkForUpgrade() {
    if (isShow) {
        FinishCycle();
        return;
    }
    if (!isOrder) return;
    if (Prisoner* p = savePrisoner.get()) {
        p->StopAllAction();
        EventCenter::Broadcast<Prisoner*>(EventDefine::ReArrangePrisonToWork, p);
    }
}

void SpecProLine::SetTimerPicture(bool fast) {
    if (timerImage) timerImage->sprite = engine::Resources::Load<engine::Sprite>(fast ? kTimerPictureFast : kTimerPicture);
}

void SpecProLine::GameSpeedUp() {
    // timerImage is not cleared at the end of a cycle, and the pooled ring may by then serve
    // another place, so a resting place leaves it alone.
    if (isShow) SetTimerPicture(true);
}

void SpecProLine::GameSpeedNor() {
    if (isShow) SetTimerPicture(false);
}

void SpecProLine::ShowInvisibles(bool show) {
    for (const auto& o : invisibles)
        if (o) o->SetActive(show);
}
