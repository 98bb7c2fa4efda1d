// The prison's check points and cells: the check-point, cell and bed templates, the two
// managers, the wall pieces that new check points replace and the cells' build marker.
#include <string>

#include <glm/glm.hpp>

#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/Collider.h"
#include "simulation/stations/Cell.h"
#include "simulation/stations/CellBed.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/Gate.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/Point.h"

namespace content::prison {
namespace {
using engine::GameObject;

// One wall piece stands where each of check points 2 to 6 will.
constexpr int kGateWallPieces = GateMgr::kMaxGates - 1;

// The point is a child of its owner, so the offset is local and the point moves with the station.
// ownGameObj leads from the point back to that station.
Point* Waypoint(const std::string& name, GameObject* owner, POINT_TYPE type, glm::vec3 offset) {
    GameObject* o = GameObject::Create(name, owner->transform());
    o->transform()->localPosition = offset;
    auto* point = o->AddComponent<Point>();
    point->pointType = type;
    point->ownGameObj = owner;
    return point;
}

// The tag goes on the same object as the collider, so whatever hits the box can tell the kind of
// station from the object it hit.
engine::BoxCollider* TapArea(GameObject* o, const std::string& tag, glm::vec3 center, glm::vec3 size) {
    o->tag = tag;
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->center = center;
    box->size = size;
    return box;
}

// Stays silent until something plays it. Emission lasts 1 s and a particle lives 1 s, so the last
// one is gone about 2 s after the start.
engine::ParticleSystem* OneShotEffect(const std::string& name, GameObject* parent) {
    auto* ps = GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1.0f;
    ps->startLifetime = 1.0f;
    return ps;
}

// Leaves the root at its default position, so whoever spawns a gate has to place it. The points,
// effects and money label are the gate's own children, wired to its fields here.
GameObject* BuildGate() {
    GameObject* root = GameObject::Create("Gate");
    auto* gate = root->AddComponent<Gate>();
    // The box stands on the floor: centre 1.5 and height 3 span 0 to 3, and it reaches 2 units to
    // each side.
    TapArea(root, "GateTag", glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(4.0f, 3.0f, 4.0f));
    gate->workPoint = Waypoint("workPoint", root, POINT_TYPE::GATE, layout::kGateWorkOffset);
    // The queue's head must not announce an arrival: it would replace the prisoner under check.
    gate->waitPoint = Waypoint("waitPoint", root, POINT_TYPE::NORMAL, layout::kGateWaitOffset);
    gate->ps = OneShotEffect("ps", root);
    gate->saomiao = OneShotEffect("saomiao", root);
    // Sits at 3.5, just above the top of the tap box, and stays hidden until it is activated.
    GameObject* money = GameObject::Create("money_up", root->transform());
    money->transform()->localPosition = glm::vec3(0.0f, 3.5f, 0.0f);
    GameObject::Create("txt_money", money->transform())->AddComponent<engine::TextMesh>()->fontSize = 40;
    money->SetActive(false);
    gate->money_up = money;
    return root;
}

// Serves both as the template for single beds and as the first bed inside BuildCell, so a change
// here reaches both.
GameObject* BuildCellBed() {
    GameObject* root = GameObject::Create("CellBed");
    auto* bed = root->AddComponent<CellBed>();
    bed->workPoint = Waypoint("workPoint", root, POINT_TYPE::CELL, layout::kCellBedWorkOffset);
    return root;
}

GameObject* BuildCell() {
    GameObject* root = GameObject::Create("Cell");
    root->transform()->localPosition = layout::kFirstCell;
    auto* cell = root->AddComponent<Cell>();
    // The box is off-centre in depth: 2.2 ± 4.5 covers -2.3 to 6.7 along z, while x covers 2.5 to
    // either side.
    TapArea(root, "CellTag", glm::vec3(0.0f, 1.5f, 2.2f), glm::vec3(5.0f, 3.0f, 9.0f));
    GameObject* bed = BuildCellBed();
    bed->name = "cellBed_1";
    // Passing false keeps the bed's local position, which puts it at the cell's origin. Keeping
    // its world position instead would leave it at the scene origin, since the cell has already
    // been moved to kFirstCell.
    bed->transform()->SetParent(root->transform(), false);
    cell->cellBeds.push_back(bed->GetComponent<CellBed>());
    return root;
}
}  // namespace

void RegisterGateAndCellTemplates() {
    engine::Resources::RegisterTemplate(Gate::kPath, BuildGate);
    engine::Resources::RegisterTemplate(Cell::kPath, BuildCell);
    engine::Resources::RegisterTemplate(CellBed::kPath, BuildCellBed);
}

// Creates the two managers and their scenery, but no gate or cell, and hands the managers back
// through refs.
void BuildGatesAndCells(PrisonRefs& refs) {
    GameObject* gateRoot = GameObject::Create("GateMgr");
    auto* gateMgr = gateRoot->AddComponent<GateMgr>();
    auto* audio = gateRoot->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    gateMgr->audioSource = audio;
    GameObject* walls = GameObject::Create("GateWall");
    for (int i = 1; i <= kGateWallPieces; ++i) {
        GameObject* piece = GameObject::Create("GateWall_" + std::to_string(i), walls->transform());
        // Piece i takes the place of check point i + 1 and lands at index i - 1 of GateWall: piece
        // 1 is one spacing from the first gate, at index 0, for check point 2. The offsets are
        // local to the GateWall root, so moving that root would shift the pieces off the gates'
        // places.
        piece->transform()->localPosition = GateMgr::kFirstGatePosition + glm::vec3(0.0f, 0.0f, GateMgr::kGateSpacingZ * static_cast<float>(i));
        gateMgr->GateWall.emplace_back(piece);
    }
    refs.gateMgr = gateMgr;

    GameObject* cellRoot = GameObject::Create("CellMgr");
    auto* cellMgr = cellRoot->AddComponent<CellMgr>();
    GameObject* icon = GameObject::Create("CellBuildIcon");
    // The icon has no parent, so this local position is also its place in the world.
    icon->transform()->localPosition = layout::kCellBuildIcon;
    icon->SetActive(false);  // shown once the first cell stands
    cellMgr->buildIcon = icon;
    refs.cellMgr = cellMgr;
}

}  // namespace content::prison
