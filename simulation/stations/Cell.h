#pragma once
// One cell: up to two bunk beds, its CellBed children in child order. Made from the template
// "Prefabs/Building/Cell", which holds its first bed; the cell manager adds the second.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

class CellBed;

class Cell : public engine::Component {
public:
    static constexpr const char* kPath = "Prefabs/Building/Cell";

    std::vector<CellBed*> cellBeds;  // refreshed by every query below

    // Every bed has both berths reserved.
    bool IsCellFull();
    int GetCellBedCount();
    glm::vec3 GetFirstBedPosition();
    const std::vector<CellBed*>& RefreshBeds();
};
