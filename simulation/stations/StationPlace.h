#pragma once
// What every place of a service station has: a bed, a seat, a machine or a release desk that
// serves one prisoner at a time at its work point; and what every station manager does. The
// managers keep no registry of their places: every operation collects the place components
// among the manager's children afresh, in child order, and a prisoner's arrival reaches the
// place whose object owns the waypoint he reached.
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/EventDefine.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "simulation/walkers/FuncUtil.h"
#include "simulation/walkers/Point.h"

class Prisoner;

class StationPlace : public engine::Component {
public:
    bool isOrder = false;  // reserved: a prisoner is on his way or being served
    bool isShow = false;   // the timed action runs
    float showTime = 1.0f;
    float tempTime = 0.0f;
    engine::Ref<Prisoner> savePrisoner;
    engine::Ref<Point> workPoint;  // owned by this place's object

    virtual void ShowImage(Prisoner* prisoner) = 0;

    // Reserves the place and sends the prisoner to its work point.
    void Reserve(Prisoner* p);
    // The place's object owns the waypoint the prisoner reached last.
    bool OwnsArrival(const Prisoner* p) const;

    // What a stay at a bed, a seat or a machine does to the prisoner.
    struct Stay {
        const char* flag;        // his animation flag while served
        const char* actionType;  // his lastActionType afterwards
        int Prisoner::*counter;  // the visit counter that rises by one
        float handBackDelay;     // seconds between getting up and the hand-back
        EventDefine endEvent;    // the hand-back to the prisoner manager
    };

protected:
    // Records the prisoner; when he stands at the work point, starts the stay. The caller then
    // turns him and sets `stay.flag`.
    bool BeginStay(Prisoner* prisoner);
    // One frame of a running stay; at its end the place is free at once, the visit is counted
    // and the prisoner is handed back after the stay's delay.
    void AdvanceStay(const Stay& stay);
    // The stay's length, drawn once per place from [min, max]; a max below min becomes min + 2.
    void DrawShowTime(float min, float max);
};

namespace station {

// The places among the manager's children, in child order, refreshed into `out`.
template <class Place>
const std::vector<Place*>& Collect(const engine::Component* mgr, std::vector<Place*>& out) {
    out.clear();
    for (engine::Transform* child : mgr->transform()->children())
        if (Place* place = child->gameObject()->GetComponent<Place>()) out.push_back(place);
    return out;
}

// Reserves a free place, trying them in a random order; nothing when every place is taken.
template <class Place>
void ReserveRandomFree(const std::vector<Place*>& places, Prisoner* p) {
    const int n = static_cast<int>(places.size());
    for (int i : FuncUtil::GetRandomSequence(n, n)) {
        Place* place = places[static_cast<size_t>(i)];
        if (place->isOrder) continue;
        place->Reserve(p);
        return;
    }
}

// The first place whose object owns the prisoner's reached waypoint serves him.
template <class Place>
void ServeArrival(const std::vector<Place*>& places, Prisoner* p) {
    for (Place* place : places) {
        if (!place->OwnsArrival(p)) continue;
        place->ShowImage(p);
        return;
    }
}

}  // namespace station

// A station manager: publishes itself in `Instance` when created; from its start step until it
// is destroyed it hears its station's arrangement key (ArrangeWork: a random free place) and
// arrival key (setWorkShow: the reached place serves the prisoner). A manager with another
// choice of place declares its own ArrangeWork.
template <class Self, class Place>
class StationMgr : public engine::Component {
public:
    static inline engine::Ref<Self> Instance;
    std::vector<Place*> places;  // refreshed by every operation

    // Refreshes `places` and returns their number.
    int Count() { return static_cast<int>(station::Collect(this, places).size()); }
    void ArrangeWork(Prisoner* p) { station::ReserveRandomFree(station::Collect(this, places), p); }
    void setWorkShow(Prisoner* p) { station::ServeArrival(station::Collect(this, places), p); }

    void Awake() override { Instance = static_cast<Self*>(this); }
    void Start() override { Listen(true); }
    void OnDestroy() override { Listen(false); }

protected:
    StationMgr(EventDefine arrange, EventDefine arrive) : arrangeKey(arrange), arriveKey(arrive) {}

private:
    // Only listeners that were added are removed: a manager may go before its start step.
    void Listen(bool on) {
        if (on == listening) return;
        listening = on;
        Self* self = static_cast<Self*>(this);
        const CallBack<Prisoner*> arrangeWork(self, &Self::ArrangeWork);
        const CallBack<Prisoner*> workShow(self, &Self::setWorkShow);
        if (on) {
            EventCenter::AddListener(arrangeKey, arrangeWork);
            EventCenter::AddListener(arriveKey, workShow);
        } else {
            EventCenter::RemoveListener(arrangeKey, arrangeWork);
            EventCenter::RemoveListener(arriveKey, workShow);
        }
    }

    EventDefine arrangeKey, arriveKey;
    bool listening = false;
};
