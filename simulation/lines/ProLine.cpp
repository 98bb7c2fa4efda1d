/*
 * Runs one unit's work cycle, from a prisoner's arrival to the report of the finished round.
 * ShowImage arms the clock, WorkAction advances it from Update, and AfterFinishWork takes the
 * cycle down for both a normal and a forced end. isShow marks a running cycle and isOrder a taken
 * unit; both are cleared before AfterFinishWork runs. The timer ring and the money bubble are
 * borrowed from PoolMgr and must go back under the path they were spawned with. The report itself
 * waits for hide_money, which runs later through Invoke.
 */
#include "simulation/lines/ProLine.h"

#include <fmt/format.h>

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "simulation/GameCtrl.h"
#include "simulation/walkers/FuncUtil.h"
#include "simulation/walkers/Prisoner.h"

namespace {
constexpr const char* kTimerPath = "Prefabs/Effect/EffectTimer_1";
constexpr const char* kMoneyPath = "Prefabs/Effect/Effect_money";
constexpr const char* kTimerSprite = "Sprites/effect/foreground";
constexpr const char* kTimerSpriteFast = "Sprites/effect/foreground1";

constexpr float kHandBackDelay = 0.5f;
constexpr float kPayDelay = 1.0f;
// Line 9's machines are wide: its timer floats beside the work place.
constexpr const char* kWideModel = "Prefabs/Building/ProLine7/proLine7";
constexpr float kWideModelTimerShift = -1.3f;

// The key of the manager that serves a work place; none for any other kind of point.
bool FinishedKeyOf(POINT_TYPE type, EventDefine& key) {
    // Relies on PROLINE1 .. PROLINE8 being consecutive: PROLINE3 gives n = 2, and anything outside
    // 0 .. 7 has no manager key.
    const int n = static_cast<int>(type) - static_cast<int>(POINT_TYPE::PROLINE1);
    if (n < 0 || n > 7) return false;
    // The manager keys need not be adjacent, only evenly spaced: the gap between the first two is
    // the step, so n = 2 gives the first key plus two steps.
    const int stride = static_cast<int>(EventDefine::ProLineFinishedSendToPLM2) -
                       static_cast<int>(EventDefine::ProLineFinishedSendToPLM1);
    key = static_cast<EventDefine>(static_cast<int>(EventDefine::ProLineFinishedSendToPLM1) + n * stride);
    return true;
}

bool IsUpSpeed() { return GameCtrl::Instance && GameCtrl::Instance->isUpSpeed; }
}  // namespace

// ---- lifecycle ----

void ProLine::Awake() {
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(this, &ProLine::GameSpeedUp));
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(this, &ProLine::GameSpeedNor));
}

void ProLine::Start() {
    // The machine rests until ShowImage plays its animation.
    pd = GetComponent<engine::PlayableDirector>();
    if (pd) pd->Stop();
}

void ProLine::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(this, &ProLine::GameSpeedUp));
    EventCenter::RemoveListener(EventDefine::GameSpeedNor, CallBack<>(this, &ProLine::GameSpeedNor));
}

void ProLine::Update() { WorkAction(); }

// ---- the cycle ----

void ProLine::ShowImage(Prisoner* prisoner, float workingTime) {
    // Written as a negated comparison so that a NaN time takes the fallback as well as zero and
    // negative ones.
    if (!(workingTime > 0.0f)) {
        // A cycle that never ends would hold the prisoner for ever (the test line has no table
        // row, so its time reads 0): run the paying line's first cycle time instead.
        const int line = FuncUtil::GetPLIdByPLName(gameObject()->name);
        const float fallback = ProductLineConfig::GetBaseTimeAccordingTimeLv(line, 0);
        engine::Debug::Log(fmt::format("ProLine: cycle time {} of \"{}\" is not positive; using line {}'s level-0 time {}",
                                       workingTime, gameObject()->name, line, fallback));
        workingTime = fallback;
    }
    showTime = workingTime;
    savePrisoner = prisoner;
    // A prisoner who stands on another point starts nothing, though showTime and savePrisoner have
    // already been overwritten by then.
    if (!prisoner || !workPoint || !(prisoner->ArriveSavePoint == workPoint.get())) return;

    isShow = true;
    tempTime = 0.0f;
    engine::GameObject* t = PoolMgr::Instance->Spawn(kTimerPath, {}, transform());
    timer = t->transform();
    engine::Transform* fore = t->transform()->Find("Canvas/foreground");
    timerImage = fore ? fore->GetComponent<engine::Image>() : nullptr;
    // The ring comes from a pool and may still carry the other speed's sprite, so it is set again
    // at each start.
    SetTimerSprite(IsUpSpeed());
    // The object is named after its model path, so a search for the common part matches whatever
    // suffix follows it.
    const bool wide = gameObject()->name.find(kWideModel) != std::string::npos;
    PlaceOverUnit(t->transform(), wide ? kWideModelTimerShift : 0.0f);
    if (timerImage) timerImage->fillAmount = 0.0f;

    prisoner->PlayActionWithEffect(gameObject()->name);
    for (auto& o : invisibles)
        if (o) o->SetActive(true);
    if (pd) pd->Play();
    if (pro7Ps) pro7Ps->Play();
}

// Advances the running cycle and ends it in the frame in which the elapsed time reaches showTime.
// The unit is marked free before the broadcast, because the manager answers that key by giving a
// free unit to the head of its queue.
void ProLine::WorkAction() {
    if (!isShow || !(tempTime < showTime)) return;
    tempTime += engine::Time::deltaTime();
    if (tempTime >= showTime) {
        tempTime = 0.0f;
        isShow = false;
        isOrder = false;
        AfterFinishWork();
        EventDefine key;
        if (workPoint && FinishedKeyOf(workPoint->pointType, key)) EventCenter::Broadcast<ProLine*>(key, this);
    }
    // In the finishing frame tempTime is already 0, so the ring is left empty; halfway through a
    // 4-second cycle it reads 2 / 4 = 0.5.
    if (timerImage) timerImage->fillAmount = tempTime / showTime;
}

// Shared by WorkAction and StopWorkForUpgrade. It sends no key to the manager itself; that
// broadcast belongs to WorkAction, so a forced end stays silent towards the manager.
void ProLine::AfterFinishWork() {
    if (ps) ps->Play();
    FuncUtil::PlayMusic(workPoint.get(), "baoQian");
    if (timer) {
        timer->SetPosition(glm::vec3(0.0f));
        if (PoolMgr::Instance) PoolMgr::Instance->Unspawn(kTimerPath, timer->gameObject());
    }
    ReleasePrisoner();
    for (auto& o : invisibles)
        if (o) o->SetActive(false);
    if (pd) pd->Stop();
    if (pro7Ps) pro7Ps->Stop();

    const int line = FuncUtil::GetPLIdByPLName(gameObject()->name);
    engine::GameObject* money = PoolMgr::Instance->Spawn(kMoneyPath, {}, transform());
    moneyEffect = money->transform();
    PlaceOverUnit(money->transform(), 0.0f);
    if (auto* text = money->GetComponentInChildren<engine::Text>(true))
        text->text = PLDataMgr::Instance ? PLDataMgr::Instance->GetPLRevenuePerRoundString(line) : std::string();
    // The callback holds a Ref and tests it, so a unit destroyed within the second neither touches
    // its members nor reports the round.
    engine::Ref<ProLine> self(this);
    Invoke("hide_money", kPayDelay, [self] {
        if (self) self->hide_money();
    });
}

void ProLine::ReleasePrisoner() {
    Prisoner* p = savePrisoner.get();
    if (!p) return;  // the prisoner is gone (scene reload): nobody to release
    // The work is counted at once, while the prisoner manager hears of him through the key passed
    // here, after the delay.
    p->workTime += 1;
    p->lastActionType = FuncUtil::GetWorkTypeByPointType(workPoint.get());
    p->StopActionWithEffect(gameObject()->name, kHandBackDelay, EventDefine::ProLineFinishedSendToPM);
}

// Second half of the cycle's end. The line number comes from the object's name and not from the
// work point, and the report goes out even if the bubble has already vanished.
void ProLine::hide_money() {
    if (moneyEffect && PoolMgr::Instance) PoolMgr::Instance->Unspawn(kMoneyPath, moneyEffect->gameObject());
    EventCenter::Broadcast<int>(EventDefine::PLPrisonWorkingDoneOnce, FuncUtil::GetPLIdByPLName(gameObject()->name));
}

// Three cases: a running cycle is finished early, a prisoner still on his way is stopped and
// offered for new work, and a free unit needs nothing.
void ProLine::StopWorkForUpgrade() {
    if (isShow) {
        tempTime = 0.0f;
        isShow = false;
        isOrder = false;
        AfterFinishWork();
    } else if (isOrder) {
        if (Prisoner* p = savePrisoner.get()) {
            p->StopAllAction();
            EventCenter::Broadcast<Prisoner*>(EventDefine::ReArrangePrisonToWork, p);
        }
    }
}

// ---- speed-up: the cycle's clock stays; the timer picture and the machine's speed change ----

void ProLine::GameSpeedUp() {
    SetTimerSprite(true);
    if (pd) {
        pd->RebuildGraph();
        pd->SetSpeed(2.0);
    }
}

void ProLine::GameSpeedNor() {
    SetTimerSprite(false);
    if (pd) {
        pd->RebuildGraph();
        pd->SetSpeed(1.0);
    }
}

void ProLine::SetTimerSprite(bool fast) {
    if (timerImage) timerImage->sprite = engine::Resources::Load<engine::Sprite>(fast ? kTimerSpriteFast : kTimerSprite);
}

// Only x and z follow the unit, because the height belongs to the effect's own prefab.
void ProLine::PlaceOverUnit(engine::Transform* t, float shiftX) const {
    const glm::vec3 unit = transform()->position();
    t->SetPosition(glm::vec3(unit.x + shiftX, t->position().y, unit.z));
}
