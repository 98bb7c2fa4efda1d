#pragma once
// Owns the flow of prisoners: lets them out of every parked car, sends each to the check points,
// admits those that passed while the cells have room (else queues them before the cells and
// stops the cars when that queue is long), draws each prisoner's next activity after every
// activity until a quota sends him to the cells, and sends him to release and out.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "simulation/walkers/Point.h"

class Prisoner;
class BasePLMgr;
class BaseSPLMgr;

class PrisonerMgr : public engine::Component {
public:
    static inline engine::Ref<PrisonerMgr> Instance;

    engine::Ref<Point> startPoint;
    float waitTime = 1.5f;
    int createCount = 0;
    std::vector<engine::Ref<BaseSPLMgr>> baseSPLMgrs;
    std::vector<engine::Ref<BasePLMgr>> basePLMgrs;  // reordered in place by the work choice
    engine::Ref<Point> waitPointForCell;
    std::vector<engine::Ref<Prisoner>> waitPrisoners;  // the queue before the cells, head first
    engine::Ref<Point> releasedPoint;
    int currNum = 0;
    int limitCarCount = 10;
    std::vector<std::string> modelPath;
    int iconLimitCount = 4;
    int proLineWaitCountLimit = 6;
    int workCtrl = 4;
    int eatCtrl = 2;
    int cureCtrl = 2;
    int shoppingCtrl = 1;

    int CurrNum() const { return currNum; }
    void SetCurrNum(int n) { currNum = n; }

    void PrisonerWalkToPrison(int count);
    Prisoner* CreatePrisonerByPosition(Point* point);
    void GateFinishedProcess(Prisoner* p);
    void ComparePLAndPrison();
    void ArrangeSpecOrNor(Prisoner* p);
    bool ArrangeSpecWork(Prisoner* p);
    void ArrangeNormalWork(Prisoner* p);
    void LoopWorkOrOther(Prisoner* p);
    void ArrangeRestaurant(Prisoner* p);
    void ArrangeInfirmary(Prisoner* p);
    void ArrangeVendingMachine(Prisoner* p);
    void ArrangeCell(Prisoner* p);
    void UpdateWaits();
    void UpdateWaitPrisoner();
    void UpdateDisplay();
    void AfterCellReset(Prisoner* p);
    void AfterRelease(Prisoner* p);
    // Free places in the cells: capacity of the current cell level minus CurrNum.
    int FreePlaces();
    // Prisoners the cells hold at the current cell level.
    int Capacity();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Draws that may be refused before a prisoner whom no activity takes goes to the cells.
    static constexpr int kMaxDraws = 100;

private:
    // Lets out the `count` prisoners one car announced, one every waitTime seconds.
    engine::Routine LetOut(int count);
    void PruneQueue();
    // The halves of the work choice and the station choices without the redraw: false when
    // the choice refuses the prisoner.
    bool TryWork(Prisoner* p);
    bool TryNormalWork(Prisoner* p);
    bool TryRestaurant(Prisoner* p);
    bool TryInfirmary(Prisoner* p);
    bool TryVendingMachine(Prisoner* p);
    bool QuotaReached(const Prisoner* p) const;
    void SendToCells(Prisoner* p);

    std::vector<int> order_;  // the random order of the line managers, reused
    bool listening_ = false;
};
