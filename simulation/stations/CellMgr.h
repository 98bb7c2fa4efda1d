#pragma once
// Builds the cells one bunk bed at a time (up to eight cells of two beds), chooses a berth for
// every prisoner sent to the cells, and opens the cell panel on a tap. A prisoner sent while no
// cell stands waits where he is and is placed when the first one is built.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "simulation/stations/PendingPrisoners.h"

class Cell;
class Prisoner;

class CellMgr : public engine::Component {
public:
    static inline engine::Ref<CellMgr> Instance;
    static constexpr int kMaxCellBuilds = 16;

    std::vector<Cell*> cells;  // found among the children at the latest operation
    int cellLevel = 0;
    engine::Ref<engine::GameObject> buildIcon;  // marks where the next cell will stand
    PendingPrisoners pendingPrisoners;  // sent before any cell stood

    int CellLevel() const { return cellLevel; }

    void ArrangePrisonToCell(Prisoner* p);
    void ArriveTheCell(Prisoner* p);
    void OnJailCeilUpgrade(int cellLv);
    void CreateCell();
    // Reads the cell level from the economy again, keeps and returns it.
    int GetCellLevel();
    void OnClickCellArea();
    const std::vector<Cell*>& RefreshCells();

    void Awake() override;
    void OnDestroy() override;

private:
    // Reused by every berth choice: the random orders of the cells and of one cell's beds.
    std::vector<int> cellOrder_;
    std::vector<int> bedOrder_;
    std::vector<int> orderWork_;
};
