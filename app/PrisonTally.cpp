/*
 * Three event callbacks each add one to a counter in a single file-wide tally, which Start hands
 * out by reference so that its caller reads live numbers.
 */
#include "app/PrisonTally.h"

#include "core/EventCenter.h"
#include "simulation/walkers/Prisoner.h"

namespace {
PrisonTally tally;

void OnCarParked(int) { ++tally.cars; }
void OnCheckPaid(Prisoner*) { ++tally.checks; }
void OnCyclePaid(int) { ++tally.cycles; }
}  // namespace

PrisonTally& PrisonTally::Start() {
    EventCenter::AddListener(EventDefine::CarArrivePark, CallBack<int>(&OnCarParked));
    EventCenter::AddListener(EventDefine::GateFinishedSendToPM, CallBack<Prisoner*>(&OnCheckPaid));
    EventCenter::AddListener(EventDefine::PLPrisonWorkingDoneOnce, CallBack<int>(&OnCyclePaid));
    return tally;
}
