#pragma once
// The release office: desks that stamp a prisoner's release papers, each with its own queue
// growing along -z from its wait point. Prisoners go to the first idle desk, else join the
// shortest queue; there is no queue limit.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/Animator.h"
#include "simulation/stations/StationPlace.h"

class ReleaseOffice : public StationPlace {
public:
    std::vector<engine::Ref<Prisoner>> waitPrisoners;  // the desk's queue, head first
    engine::Ref<Point> waitPoint;  // the queue's head; of a kind that announces no arrival
    engine::Ref<engine::Animator> anim;  // taken from the desk's own object at the start step
    ReleaseOffice() { showTime = 1.0f; }

    void ShowImage(Prisoner* prisoner) override;
    // The live part of the queue: entries whose prisoner is gone are dropped.
    std::vector<engine::Ref<Prisoner>>& Queue();
    void Start() override;
    void Update() override;

private:
    // After a release: the head takes the desk, the others move up one place.
    void MoveQueueUp();
};

class ReleaseMgr : public StationMgr<ReleaseMgr, ReleaseOffice> {
public:
    std::vector<ReleaseOffice*>& ros = places;

    ReleaseMgr() : StationMgr(EventDefine::ArrangePrisonToRelease, EventDefine::ArriveTheRelease) {}
    int GetSeatCount() { return Count(); }
    // The first idle desk, else the shortest queue (ties: child order).
    void ArrangeWork(Prisoner* p);

private:
    std::vector<ReleaseOffice*> byQueue;  // the desks by queue length, reused
};
