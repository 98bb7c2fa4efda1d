/*
 * Grows the row of cells and chooses berths for the prisoners sent here. ArrangePrisonToCell
 * reserves a berth on a random bed and sends the prisoner to its work point; ArriveTheCell then
 * passes him to the bed that owns that point, and the bed frees the berth itself later. Each
 * upgrade event adds one bed, either with a new cell or as the second bed of the last one. The
 * child objects are the record of what stands, so `cells` is collected again before it is used.
 */
#include "simulation/stations/CellMgr.h"

#include <string>

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "simulation/stations/Cell.h"
#include "simulation/stations/CellBed.h"
#include "simulation/stations/ChildComponents.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"

namespace {
// GateMgr::TestDelete writes this key as a literal, so the two spellings must stay the same.
constexpr const char* kCellBuildCount = "CellBuildCount";
constexpr float kCellSpacingX = 5.65f;  // cells stand in a row along -x
constexpr float kBedSpacingZ = 4.4f;    // the second bed behind the first
constexpr int kMaxCells = 8;

// A random order of 0 .. total - 1 from the shared source: each step draws one of the indices
// not yet taken and fills its slot with the last of those.
void RandomOrder(std::vector<int>& work, std::vector<int>& out, int total) {
    // With total 3 and a first draw of 0, index 0 goes out and slot 0 takes the 2, so the next
    // draw picks from 2 and 1.
    work.clear();
    out.clear();
    for (int i = 0; i < total; ++i) work.push_back(i);
    for (int j = 0; j < total; ++j) {
        const int r = engine::Random::Range(0, total - j);
        out.push_back(work[static_cast<size_t>(r)]);
        work[static_cast<size_t>(r)] = work[static_cast<size_t>(total - j - 1)];
    }
}

void UpdatePrisonerWaits() {
    if (PrisonerMgr::Instance) PrisonerMgr::Instance->UpdateWaits();
}
}  // namespace

void CellMgr::Awake() {
    Instance = this;
    GetCellLevel();
    EventCenter::AddListener(EventDefine::ArrangePrisonToCell, CallBack<Prisoner*>(this, &CellMgr::ArrangePrisonToCell));
    EventCenter::AddListener(EventDefine::ArriveTheCell, CallBack<Prisoner*>(this, &CellMgr::ArriveTheCell));
    EventCenter::AddListener(EventDefine::JailCeilUpgrade, CallBack<int>(this, &CellMgr::OnJailCeilUpgrade));
}

void CellMgr::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::ArrangePrisonToCell, CallBack<Prisoner*>(this, &CellMgr::ArrangePrisonToCell));
    EventCenter::RemoveListener(EventDefine::ArriveTheCell, CallBack<Prisoner*>(this, &CellMgr::ArriveTheCell));
    EventCenter::RemoveListener(EventDefine::JailCeilUpgrade, CallBack<int>(this, &CellMgr::OnJailCeilUpgrade));
    // A newer manager that has already taken over Instance in its Awake keeps it.
    if (Instance == this) Instance.reset();
}

const std::vector<Cell*>& CellMgr::RefreshCells() { return CollectChildComponents(transform(), cells); }

int CellMgr::GetCellLevel() {
    // Without the economy the level read last is kept.
    if (GameDataMgr::Instance) cellLevel = GameDataMgr::Instance->GetLvOfCeil();
    return cellLevel;
}

// ------------------------------------------------------------------ prisoners

void CellMgr::ArrangePrisonToCell(Prisoner* p) {
    if (!p) return;
    RefreshCells();
    if (cells.empty()) {
        pendingPrisoners.Park(p, "CellMgr: no cell stands yet, the prisoner waits for the first one");
        return;
    }
    p->OrderCellBedType = CellBed::kNone;
    RandomOrder(orderWork_, cellOrder_, static_cast<int>(cells.size()));
    for (int c : cellOrder_) {
        Cell* cell = cells[static_cast<size_t>(c)];
        if (cell->IsCellFull()) continue;
        // IsCellFull has just refreshed cellBeds. orderWork_ can be overwritten here because the
        // outer loop reads cellOrder_.
        RandomOrder(orderWork_, bedOrder_, static_cast<int>(cell->cellBeds.size()));
        for (int b : bedOrder_) {
            CellBed* bed = cell->cellBeds[static_cast<size_t>(b)];
            const int preferred = engine::Random::value() < 0.5f ? CellBed::kDown : CellBed::kUp;
            const int other = preferred == CellBed::kDown ? CellBed::kUp : CellBed::kDown;
            const int berth = bed->IsBerthFree(preferred) ? preferred : bed->IsBerthFree(other) ? other : CellBed::kNone;
            if (berth == CellBed::kNone) continue;
            // Reserved before he sets out, so that a prisoner sent while he walks can't be given
            // the same berth; CellBed::ProcPrisoner clears it.
            bed->Reserve(berth);
            p->OrderCellBedType = berth;
            p->setNextPoint(bed->workPoint.get());
            return;
        }
    }
    // Every berth is taken: he waits hidden at the first bed of a random cell.
    p->OrderCellBedType = CellBed::kHidden;
    Cell* cell = cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
    if (!cell->RefreshBeds().empty()) p->setNextPoint(cell->cellBeds.front()->workPoint.get());
}

void CellMgr::ArriveTheCell(Prisoner* p) {
    if (!p || !p->ArriveSavePoint) return;
    engine::GameObject* owner = p->ArriveSavePoint->ownGameObj.get();
    if (!owner) return;
    // The owner of the reached point identifies the bed; ShowImage itself checks that the point is
    // the bed's work point.
    for (Cell* cell : RefreshCells())
        for (CellBed* bed : cell->RefreshBeds())
            if (bed->gameObject() == owner) bed->ShowImage(p);
}

// ------------------------------------------------------------------ building

void CellMgr::OnJailCeilUpgrade(int /*cellLv: not used*/) {
    // The saved number counts beds, not cells: 16 builds make eight cells of two. CreateCell
    // doesn't read it but decides from the children what comes next.
    const int built = engine::Settings::GetInt(kCellBuildCount, 0);
    if (built >= kMaxCellBuilds) return;
    CreateCell();
    engine::Settings::SetInt(kCellBuildCount, built + 1);
}

void CellMgr::CreateCell() {
    if (!PoolMgr::Instance) return;
    RefreshCells();
    if (cells.empty()) {
        if (!PoolMgr::Instance->Spawn(Cell::kPath, {}, transform())) return;
        if (buildIcon && !buildIcon->activeSelf()) buildIcon->SetActive(true);
        UpdatePrisonerWaits();
        // PlaceAll runs ArrangePrisonToCell, which finds the new cell among the children. That
        // cell has one bed, so two waiting prisoners get berths and a third is sent there as
        // hidden.
        pendingPrisoners.PlaceAll([this](Prisoner* p) { ArrangePrisonToCell(p); });
        return;
    }
    Cell* last = cells.back();
    const glm::vec3 at = last->transform()->position();
    const int beds = last->GetCellBedCount();
    if (beds == 1) {
        engine::GameObject* bed = PoolMgr::Instance->Spawn(CellBed::kPath, {}, last->transform());
        if (!bed) return;
        bed->name = "cellBed_2";
        bed->transform()->SetPosition(last->GetFirstBedPosition() + glm::vec3(0.0f, 0.0f, kBedSpacingZ));
    } else if (beds == 2) {
        const int before = static_cast<int>(cells.size());
        engine::GameObject* cell = PoolMgr::Instance->Spawn(Cell::kPath, {}, transform());
        if (!cell) return;
        // Measured from the last cell, so the third one stands 2 * 5.65 = 11.3 from the first.
        cell->transform()->SetPosition({at.x - kCellSpacingX, at.y, at.z});
        cell->transform()->SetRotation(transform()->rotation());
        if (buildIcon) {
            buildIcon->transform()->SetPosition(buildIcon->transform()->position() - glm::vec3(kCellSpacingX, 0.0f, 0.0f));
            // With seven cells before it, the new cell is the eighth and the icon has no further
            // place to mark, though this cell's second bed is still to come.
            if (before == kMaxCells - 1) buildIcon->SetActive(false);
        }
    } else {
        return;
    }
    UpdatePrisonerWaits();
}

void CellMgr::OnClickCellArea() {
    if (UIManager::Instance) UIManager::Instance->ShowJailCeilPanel();
}
