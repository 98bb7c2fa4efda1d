#include "simulation/stations/CellBed.h"

#include <utility>

#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "simulation/walkers/Prisoner.h"

namespace {
const char* SleepFlag(int berth) { return berth == CellBed::kUp ? "isSleepUp" : "isSleepDown"; }
}  // namespace

void CellBed::Start() {
    if (sleepTimeMax < sleepTimeMin) sleepTimeMax = sleepTimeMin + 2.0f;
    showTime = engine::Random::Range(sleepTimeMin, sleepTimeMax);
}

void CellBed::ShowImage(Prisoner* prisoner) {
    // Only an arrival at the work point starts a sleep; nothing else could ever release him.
    if (!prisoner || !workPoint || !(prisoner->ArriveSavePoint == workPoint)) return;
    prisoner->transform()->LookAt(workPoint->transform()->position() + glm::vec3(1.0f, 0.0f, 0.0f));

    int berth = kNone;
    switch (prisoner->OrderCellBedType) {
        case kDown: berth = kDown; break;
        case kUp: berth = kUp; break;
        case kHidden:
            // Sent while every cell was full: a berth freed since is his, lower first.
            berth = IsBerthFree(kDown) ? kDown : IsBerthFree(kUp) ? kUp : kHidden;
            break;
        default: return;
    }
    savePrisoner.push_back(Guest{prisoner, kNone, 0.0f, showTime});
    if (berth == kHidden) {
        savePrisoner.back().berth = kHidden;
        prisoner->gameObject()->SetActive(false);
        RefreshFlags();
        return;
    }
    LieDown(savePrisoner.back(), berth);
}

void CellBed::LieDown(Guest& guest, int berth) {
    Reserve(berth);
    guest.berth = berth;
    Prisoner* p = guest.prisoner.get();
    p->OrderCellBedType = berth;
    p->SetNMAgent(false);
    p->PlayAction(SleepFlag(berth));
    RefreshFlags();
}

void CellBed::Update() {
    const float dt = engine::Time::deltaTime();
    // By index: a release hands the prisoner on at once, and whatever that sets off may add a guest.
    for (size_t i = 0; i < savePrisoner.size();) {
        Guest& guest = savePrisoner[i];
        guest.tempTime += dt;
        if (guest.prisoner && guest.tempTime < guest.showTime) {
            ++i;
            continue;
        }
        ProcPrisoner(i);
    }
}

void CellBed::ProcPrisoner(size_t index) {
    if (index >= savePrisoner.size()) return;
    const Guest done = savePrisoner[index];
    savePrisoner.erase(savePrisoner.begin() + static_cast<std::ptrdiff_t>(index));
    if (done.berth == kDown) isDownOrder = false;
    if (done.berth == kUp) isUpOrder = false;

    // The freed berth goes to the hidden guest who has waited longest; his own time runs on.
    if (done.berth == kDown || done.berth == kUp) {
        for (Guest& guest : savePrisoner) {
            if (guest.berth != kHidden || !guest.prisoner) continue;
            guest.prisoner->gameObject()->SetActive(true);
            LieDown(guest, done.berth);
            break;
        }
    }
    RefreshFlags();

    Prisoner* p = done.prisoner.get();
    if (!p) return;  // gone with a scene reload
    p->OrderCellBedType = kNone;  // before the hand-back, whose listeners may send him on
    if (done.berth == kHidden) {
        p->gameObject()->SetActive(true);
        EventCenter::Broadcast<Prisoner*>(EventDefine::CellFinishedSendToPM, p);
    } else {
        p->StopAction(SleepFlag(done.berth), done.berth == kUp ? 3.0f : 2.5f, EventDefine::CellFinishedSendToPM);
    }
}

void CellBed::RefreshFlags() {
    isDownShow = isUpShow = isHidePrisoner = false;
    for (const Guest& guest : savePrisoner) {
        isDownShow |= guest.berth == kDown;
        isUpShow |= guest.berth == kUp;
        isHidePrisoner |= guest.berth == kHidden;
    }
}
