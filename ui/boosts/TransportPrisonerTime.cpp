/*
 * Drives a boost icon as a state machine: Update turns `start`, `stay` and `end` into one-time
 * actions by moving the state on as it handles them. Two coroutines step the seconds down, and the
 * boost's also writes the label, but Update does the showing, hiding and broadcasting when a count
 * is exactly 0. Each count then goes one step further to -1, the idle value, so 0 lasts about one
 * second.
 */
#include "ui/boosts/TransportPrisonerTime.h"

#include <fmt/format.h>

#include "core/ACoroutineManager.h"
#include "core/EventCenter.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
void SetScale(engine::GameObject* o, float s) {
    if (o) o->transform()->localScale = glm::vec3(s);
}
}  // namespace

TransportPrisonerTime* TransportPrisonerTime::Find(function_Type type) {
    for (TransportPrisonerTime* icon : engine::GameObject::FindObjectsOfType<TransportPrisonerTime>())
        if (icon->TorJ_Type == type) return icon;
    return nullptr;
}

void TransportPrisonerTime::Start() {
    realdoubleTime = -1;
    realcirculateTime = -1;
    if (engine::Transform* child = transform()->Find("TurnoffLater")) objTurnoffLater = child->gameObject();
    if (texiao) texiao->SetActive(false);
}

void TransportPrisonerTime::Update() {
    if (turnoffLater == TransportPrisoner_Type::start) {
        // Leaving `start` at once makes this block run once per cool-down. The full count set next
        // also replaces a leftover 0, which would show the icon again below.
        turnoffLater = TransportPrisoner_Type::start_now;
        realcirculateTime = circulateTime;
        if (thisbutton) thisbutton->interactable = true;
        // A count still running would take its own steps off the same field and make the time pass
        // too fast, so it is stopped first.
        if (circulateTimeEtor.IsRunning()) ACoroutineManager::StopCoroutineTask(circulateTimeEtor);
        circulateTimeEtor = ACoroutineManager::StartCoroutineTask(CoolDown(this));
    }
    if (turnoffLater == TransportPrisoner_Type::stay) {
        if (thisbutton) thisbutton->interactable = false;
        turnoffLater = TransportPrisoner_Type::stay_now;
        SetScale(objTurnoffLater.get(), 1.0f);
        Invoke("TurnoffLaterDestory", kInEffectSeconds, [this] { TurnoffLaterDestory(); });
        realdoubleTime = doubleTime;
        if (textDaojishi) textDaojishi->SetActive(true);
        if (daojishiIEtor.IsRunning()) ACoroutineManager::StopCoroutineTask(daojishiIEtor);
        daojishiIEtor = ACoroutineManager::StartCoroutineTask(BoostCount(this));
    }
    // Once per boost: the count reaching 0 moves the state on.
    if (turnoffLater == TransportPrisoner_Type::stay_now && realdoubleTime == 0) {
        if (textDaojishi) textDaojishi->SetActive(false);
        if (TorJ_Type == function_Type::jiasushengchan) EventCenter::Broadcast(EventDefine::GameSpeedNor);
        if (TorJ_Type == function_Type::yunshuqiufan) EventCenter::Broadcast(EventDefine::PrisonCountNor);
        turnoffLater = TransportPrisoner_Type::end;
    }
    // This holds on every frame of the second spent at 0. It stands before the `end` block, so a
    // refusal in that second still leaves the icon hidden.
    if (realcirculateTime == 0) {
        SetIconShown(true);
    }
    // A boost that has just run out reaches this in the same frame; the new cool-down starts with
    // the next Update.
    if (turnoffLater == TransportPrisoner_Type::end) {
        SetIconShown(false);
        turnoffLater = TransportPrisoner_Type::start;
    }
}

void TransportPrisonerTime::SetIconShown(bool shown) {
    SetScale(gameObject(), shown ? 1.0f : 0.0f);
    if (texiao) texiao->SetActive(shown);
}

void TransportPrisonerTime::TurnoffLaterDestory() { SetScale(objTurnoffLater.get(), 0.0f); }

engine::Routine TransportPrisonerTime::CoolDown(engine::Ref<TransportPrisonerTime> self) {
    while (self) {
        // The step comes before the wait: from 60 the first value is 59, 0 follows 59 seconds
        // later, and the step to -1 ends the routine.
        self->realcirculateTime -= 1;
        if (self->realcirculateTime < 0) co_return;
        co_yield engine::WaitForSeconds(1.0f);
    }
}

engine::Routine TransportPrisonerTime::BoostCount(engine::Ref<TransportPrisonerTime> self) {
    if (!self) co_return;
    self->realdoubleTime -= 1;
    while (self && self->realdoubleTime >= 0) {
        co_yield engine::WaitForSeconds(1.0f);
        if (!self) co_return;
        // The label shows the value before this second's step: 119 s of boost read 01:59 first.
        engine::GameObject* label = self->textDaojishi.get();
        // At 0 Update has normally hidden the label during the wait, so 00:01 is the last text
        // written.
        if (label && label->activeSelf()) {
            if (auto* text = label->GetComponent<engine::Text>()) {
                const int v = self->realdoubleTime;
                text->text = fmt::format("{:02}:{:02}", v / 60, v % 60);
            }
        }
        self->realdoubleTime -= 1;
    }
}
