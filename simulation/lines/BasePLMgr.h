#pragma once
// Base of the eight ordinary line managers, and, as a plain object of exactly this class, the
// one shared switch of the long-queue hint for all ordinary lines (`Instance`).
//
// A manager's units are never listed separately: they are the active ProLine components on the
// manager's object and below it, in hierarchy order, collected afresh at every use.
#include <vector>

#include "engine/Object.h"
#include "simulation/lines/BaseMgr.h"
#include "simulation/walkers/Point.h"

class Prisoner;
class ProLine;

class BasePLMgr : public BaseMgr<> {
public:
    // The shared hint switch; set only by an object whose class is exactly BasePLMgr.
    static inline engine::Ref<BasePLMgr> Instance;

    int lineNum = 0;
    int lineLevel = -1;  // -1 while the line is not built
    int maxLineNum = 9;
    std::vector<ProLine*> proLines;  // the units as last found; refreshed before every use
    engine::Ref<Point> waitPoint;    // head place of the line's queue
    bool WaitCountFlag = false;      // only the shared Instance's flag is used
    // On the shared Instance: how many lines have a long queue now. The hint stays up while
    // any of them does, so one line's queue shortening never lowers it for another.
    int longQueueCount = 0;

    virtual int GetWorkCount() { return 0; }
    virtual int GetWaitPrisonerCount() { return 0; }
    virtual void ArrangeWork(Prisoner* p) {}
    virtual void LineLvUpgrade() {}
    virtual void IsCanAddBuildLine() {}

    // Listener of the line's ArriveTheProLine key: the unit whose object owns the reached
    // waypoint starts a cycle.
    void setWorkShow(Prisoner* p);
    // Listener of PLLineBuild and PLNumAdd.
    void OnPLlineBuild(int plNum);
    // Listener of PLLineLvUp.
    void OnProductLineLvUpgrade(int plNum, int plLv);
    // The long-queue hint, on the shared Instance only. Each line reports once when its queue
    // becomes long (true) and once when it stops being long (false); the hint goes up with the
    // first long queue and down with the last.
    void CheckPLWaitCount(bool increase);
    // Refreshes `proLines` from the hierarchy and returns it.
    const std::vector<ProLine*>& RefreshProLines();

    void Awake() override;
    void Start() override;
};
