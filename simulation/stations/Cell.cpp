#include "simulation/stations/Cell.h"

#include "engine/GameObject.h"
#include "simulation/stations/CellBed.h"

const std::vector<CellBed*>& Cell::RefreshBeds() {
    cellBeds.clear();
    for (engine::Transform* child : transform()->children())
        if (auto* bed = child->gameObject()->GetComponent<CellBed>()) cellBeds.push_back(bed);
    return cellBeds;
}

bool Cell::IsCellFull() {
    for (CellBed* bed : RefreshBeds())
        if (!bed->isDownOrder || !bed->isUpOrder) return false;
    return true;
}

int Cell::GetCellBedCount() { return static_cast<int>(RefreshBeds().size()); }

glm::vec3 Cell::GetFirstBedPosition() {
    RefreshBeds();
    return cellBeds.empty() ? transform()->position() : cellBeds.front()->transform()->position();
}
