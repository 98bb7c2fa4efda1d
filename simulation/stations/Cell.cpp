/*
 * Answers questions about a cell's beds, collecting the child beds afresh for each answer so that
 * a newly added bed counts at once.
 */
#include "simulation/stations/Cell.h"

#include "engine/GameObject.h"
#include "simulation/stations/CellBed.h"
#include "simulation/stations/ChildComponents.h"

const std::vector<CellBed*>& Cell::RefreshBeds() { return CollectChildComponents(transform(), cellBeds); }

bool Cell::IsCellFull() {
    // A cell without beds counts as full, so the berth search passes it over.
    for (CellBed* bed : RefreshBeds())
        if (!bed->isDownOrder || !bed->isUpOrder) return false;
    return true;
}

int Cell::GetCellBedCount() { return static_cast<int>(RefreshBeds().size()); }

glm::vec3 Cell::GetFirstBedPosition() {
    RefreshBeds();
    return cellBeds.empty() ? transform()->position() : cellBeds.front()->transform()->position();
}
