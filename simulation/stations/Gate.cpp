/*
 * Runs one check from arrival to fee and keeps the queue moving. ShowImage starts the check once
 * the prisoner has reached the work point, Update counts its time through action, and EndCheck
 * takes the fee, broadcasts the prisoner onward and calls up the next in the queue. GateMgr works
 * on the same isOrder and waitPrisoners: it reserves the check point and appends to the queue,
 * while the head is taken off here.
 */
#include "simulation/stations/Gate.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/BigInteger.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/ResMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/GateConfig.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Sprite.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/Prisoner.h"

namespace {
constexpr const char* kTimerPath = "Prefabs/Effect/EffectTimer_1";
constexpr const char* kTimerSprite = "Sprites/effect/foreground";

// A check point without a save record gets no time from the economy; it checks at its level-0 pace.
float LevelZeroCheckTime(int gateNum) {
    const auto& gates = GateConfig::gates();
    // A number outside the table uses its first or last row. A rate of 15 would give 60 / 15 = 4
    // s.
    const int row = std::clamp(gateNum, 0, static_cast<int>(gates.size()) - 1);
    return 60.0f / gates[static_cast<size_t>(row)].prisonerRate[0];
}
}  // namespace

void Gate::ShowImage(Prisoner* prisoner) {
    savePrisoner = prisoner;
    if (prisoner && prisoner->ArriveSavePoint && prisoner->ArriveSavePoint == workPoint) StartCheck();
}

void Gate::StartCheck() {
    tempTime = 0.0f;
    isShow = true;
    isOrder = true;
    showTime = GameDataMgr::Instance ? GameDataMgr::Instance->GetGateTimeOfOnePrison(gateNum) : 0.0f;
    if (showTime <= 0.0f) {
        showTime = LevelZeroCheckTime(gateNum);
        engine::Debug::Log(fmt::format("Gate: check point {} has no check time, checking at its level-0 time {} s",
                                       gateNum, showTime));
    }

    ReturnTimer();  // a check that was cut short leaves none behind
    // Without the pool or the effect the check still runs, because its flags and time are already
    // set; it just shows no timer.
    if (!PoolMgr::Instance) return;
    engine::GameObject* effect = PoolMgr::Instance->Spawn(kTimerPath, {}, transform());
    if (!effect) return;
    timer = effect;
    engine::Transform* fore = effect->transform()->Find("Canvas/foreground");
    timerImage = fore ? fore->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (timerImage) {
        timerImage->sprite = engine::Resources::Load<engine::Sprite>(kTimerSprite);
        timerImage->fillAmount = 0.0f;
    }
    const glm::vec3 at = transform()->position();
    effect->transform()->SetPosition({at.x - 2.7f, 0.5f, at.z - 0.1f});
}

void Gate::Update() { action(); }

void Gate::action() {
    if (!isShow || tempTime >= showTime) return;
    tempTime += engine::Time::deltaTime();
    // With a showTime of 4 s, 1 s elapsed fills a quarter of the image. The frame that reaches
    // showTime ends the check at once.
    if (tempTime < showTime) {
        if (timerImage) timerImage->fillAmount = tempTime / showTime;
        return;
    }
    EndCheck();
}

void Gate::EndCheck() {
    // The flags are cleared before CheckWaitPrisoners runs, which would return at once while
    // isOrder is set and leave the queue standing.
    tempTime = 0.0f;
    isShow = false;
    isOrder = false;
    if (ps) ps->Play();
    if (saomiao) saomiao->Play();
    if (AudioMgr::getInstance()->IsSoundOn() && GateMgr::Instance) {
        if (auto clip = ResMgr::getInstance()->Load<engine::AudioClip>("Music/baoQian")) GateMgr::Instance->PlayMusic(clip);
    }
    PayFee();
    // The prisoner may be gone (a scene reload); the check point goes on with its queue.
    if (Prisoner* done = savePrisoner.get())
        EventCenter::Broadcast<Prisoner*>(EventDefine::GateFinishedSendToPM, done);
    CheckWaitPrisoners();
    ReturnTimer();
}

void Gate::PayFee() {
    if (!GameDataMgr::Instance) return;
    const BigInteger fee = BigFromDouble(GameDataMgr::Instance->GetImprisonmentProfit());
    GameDataMgr::Instance->AddPlayerDollars(fee);
    if (!money_up) return;
    if (auto* text = money_up->GetComponentInChildren<engine::TextMesh>(true))
        text->text = BigData::FormatBigInteger(fee, true);
    money_up->SetActive(true);
    // The callback holds a Ref and tests it, because the check point may be destroyed within that
    // second.
    Invoke("hide_money", 1.0f, [self = engine::Ref<Gate>(this)] {
        if (self) self->hide_money();
    });
}

void Gate::hide_money() {
    if (money_up) money_up->SetActive(false);
}

void Gate::ReturnTimer() {
    // The handle is cleared first, so a second call finds no effect and does not give it back to
    // the pool twice.
    engine::GameObject* effect = timer.get();
    timer.reset();
    if (!effect) return;
    effect->transform()->SetPosition(glm::vec3(0.0f));
    if (PoolMgr::Instance) PoolMgr::Instance->Unspawn(kTimerPath, effect);
    if (timerImage) timerImage->fillAmount = 0.0f;
    timerImage.reset();
}

// Counting also prunes, so right after this call callers can use front() or back() of a non-empty
// queue without a null test.
int Gate::WaitCount() {
    engine::PruneDead(waitPrisoners);
    return static_cast<int>(waitPrisoners.size());
}

void Gate::CheckWaitPrisoners() {
    if (WaitCount() == 0 || isOrder) return;
    // Reserved before the broadcasts, so a listener that sends a new prisoner can't have him
    // placed at this work point.
    isOrder = true;
    Prisoner* head = waitPrisoners.front().get();
    head->setNextPoint(workPoint.get());
    waitPrisoners.erase(waitPrisoners.begin());
    EventCenter::Broadcast<int, int>(EventDefine::GateWaitPrisonerCountChange, gateNum,
                                     static_cast<int>(waitPrisoners.size()));
    if (GateMgr::Instance) GateMgr::Instance->CheckAllGateWaits();

    // A listener may have changed the queue; re-seat whoever is still in it.
    engine::PruneDead(waitPrisoners);
    if (waitPrisoners.empty() || !waitPoint) return;
    const glm::vec3 head0 = waitPoint->transform()->position();
    waitPrisoners.front()->setNextPoint(waitPoint.get());
    // From a queue A, B, C, A goes to the work point, B to the wait point and C one unit beyond it
    // in x. Counting from the wait point also closes the gaps left by prisoners who are gone.
    for (size_t i = 1; i < waitPrisoners.size(); ++i) {
        Prisoner* p = waitPrisoners[i].get();
        p->setNextPosition(head0.x + static_cast<float>(i), p->transform()->position().y, head0.z, "-x");
    }
}
