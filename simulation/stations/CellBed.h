#pragma once
// One bunk bed of a cell: a lower and an upper berth. Every prisoner who reaches the bed
// sleeps for the bed's sleep time, counted from his own arrival, and is handed back to the
// prisoner manager when his own time is up; his berth is freed then. A prisoner who finds both
// berths taken waits hidden at the bed: he takes the first berth that is freed, and leaves when
// his own time is up whether he got one or not, so nobody stays hidden.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/walkers/Point.h"

class Prisoner;

class CellBed : public engine::Component {
public:
    static constexpr const char* kPath = "Prefabs/Building/CellBed";

    // What a guest holds: his berth (the prisoner's OrderCellBedType: 1 lower, 2 upper, 3 none).
    enum Berth : int { kNone = 0, kDown = 1, kUp = 2, kHidden = 3 };

    struct Guest {
        engine::Ref<Prisoner> prisoner;
        int berth = kNone;
        float tempTime = 0.0f;  // seconds slept
        float showTime = 0.0f;  // his sleep time
    };

    bool isDownOrder = false;  // the lower berth is reserved
    bool isUpOrder = false;    // the upper berth is reserved
    bool isDownShow = false;   // a guest sleeps in the lower berth
    bool isUpShow = false;     // a guest sleeps in the upper berth
    bool isHidePrisoner = false;  // a guest waits hidden
    float showTime = 9.0f;     // the bed's sleep time, drawn at the start step
    float sleepTimeMin = 9.0f;
    float sleepTimeMax = 13.0f;
    engine::Ref<Point> workPoint;  // kind CELL, owned by this bed
    std::vector<Guest> savePrisoner;  // guests not yet released, oldest first

    bool IsDownOrder() const { return isDownOrder; }
    bool IsUpOrder() const { return isUpOrder; }
    bool IsBerthFree(int berth) const { return berth == kDown ? !isDownOrder : berth == kUp && !isUpOrder; }
    void Reserve(int berth) { (berth == kDown ? isDownOrder : isUpOrder) = true; }

    // A prisoner reached the bed.
    void ShowImage(Prisoner* prisoner);
    // Releases the guest at `index`, frees his berth and gives it to the oldest hidden guest.
    void ProcPrisoner(size_t index);

    void Start() override;
    void Update() override;

private:
    // Puts `guest` to sleep in `berth` (reserved for him already).
    void LieDown(Guest& guest, int berth);
    void RefreshFlags();
};
