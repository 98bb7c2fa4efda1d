#pragma once
// Where the prison's open places stand: everything the game's rules leave to the level
// designer (the car route, the walkers' start and queue heads, the stations and their places,
// the release route, the restart points), chosen once, here. The rules fix the rest (the check
// points, the line grids, the cell and vending-machine spacing, the fences) and those
// coordinates live with the code that places them.
//
// The prison in plan (x to the left is negative, z grows towards the back):
//
//   z ~ 45    release desks        infirmary   restaurant
//   z 25-33   lines 1 4 7 (8)      ... ordinary lines, back row
//   z ~ 19    vending machines (x 20, 7, -6, -19)
//   z 6-21    lines 0 3 6 9        ... ordinary lines, front row    check points x 46, z -3..19
//   z -16     the cell queue (x 36, growing +z)                     cars x 72, prisoners come in
//   z -27..-18 cells (x 52.5 down to 13)
//   z -32     special lines 2 5 8 10
//
// Every queue grows in a fixed direction (check points +x, line queues -x, the cell queue +z,
// release desks -z) into free floor.
//
// The camera looks from the road's side towards -x -z, tilted 36 degrees down (the tutorial's
// views), so that the check points and the cells are in front and the lines behind them.
#include <glm/glm.hpp>

namespace layout {

// ---- walkers: cars, the prisoners' entry, the cell queue, the way out
inline constexpr glm::vec3 kCarStart{72.0f, 0.0f, -40.0f};
inline constexpr glm::vec3 kCarParking{72.0f, 0.0f, -8.0f};
inline constexpr glm::vec3 kCarEnd{72.0f, 0.0f, 40.0f};
inline constexpr glm::vec3 kPrisonerStart{66.0f, 0.0f, -8.0f};
inline constexpr glm::vec3 kCellQueueHead{36.0f, 0.0f, -16.0f};  // grows along +z
inline constexpr glm::vec3 kFreePlacesText{36.0f, 4.0f, -18.0f};
inline constexpr glm::vec3 kReleasedPoint{52.0f, 0.0f, 46.0f};
inline constexpr glm::vec3 kReleaseExit{64.0f, 0.0f, 52.0f};
inline constexpr glm::vec3 kExitDoor{58.0f, 0.0f, 49.0f};
// Where prisoners sent to the cells at a restore appear.
inline constexpr glm::vec3 kToCellWhenRestart[] = {{30.0f, 0.0f, -16.0f}, {22.0f, 0.0f, -16.0f}, {14.0f, 0.0f, -16.0f}};

// ---- check points: the first stands where the rules put it; queues grow along +x
inline constexpr glm::vec3 kGateWorkOffset{0.0f, 0.0f, 0.0f};  // from the check point
inline constexpr glm::vec3 kGateWaitOffset{2.5f, 0.0f, 0.0f};

// ---- cells: the first cell (its first bed at the template's place), the build marker. The
// tutorial's cell view (camera at (180, 122.4, 84.6)) shows the first cell at the screen's centre.
inline constexpr glm::vec3 kFirstCell{52.5f, 0.0f, -24.5f};
inline constexpr glm::vec3 kCellBedWorkOffset{0.0f, 0.0f, -2.0f};  // from the bed
inline constexpr glm::vec3 kCellBuildIcon{46.85f, 0.0f, -24.5f};     // where the second cell will stand

// ---- service stations
inline constexpr glm::vec3 kInfirmaryBeds[] = {{4.0f, 0.0f, 44.0f}, {0.0f, 0.0f, 44.0f}, {-4.0f, 0.0f, 44.0f}};
inline constexpr glm::vec3 kRestaurantSeats[] = {{24.0f, 0.0f, 42.0f}, {20.0f, 0.0f, 42.0f}, {16.0f, 0.0f, 42.0f},
                                                 {24.0f, 0.0f, 46.0f}, {20.0f, 0.0f, 46.0f}, {16.0f, 0.0f, 46.0f}};
inline constexpr glm::vec3 kFirstVendingMachine{20.0f, 0.0f, 19.0f};
inline constexpr glm::vec3 kReleaseDesks[] = {{40.0f, 0.0f, 44.0f}, {34.0f, 0.0f, 44.0f}};
inline constexpr glm::vec3 kReleaseWaitOffset{0.0f, 0.0f, -2.0f};  // from the desk; queue grows along -z
inline constexpr glm::vec3 kOffice{36.0f, 0.0f, 30.0f};
// Where a prisoner stands at a place, from the place: beside a bed, at a seat, before a
// machine (it stands on his -z side) and before a desk.
inline constexpr glm::vec3 kBedWorkOffset{1.2f, 0.0f, 0.0f};
inline constexpr glm::vec3 kSeatWorkOffset{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kVendingWorkOffset{0.0f, 0.0f, 1.5f};
inline constexpr glm::vec3 kReleaseWorkOffset{0.0f, 0.0f, 0.0f};

// ---- ordinary lines (managers ProLine1Mgr .. ProLine8Mgr, index 0 .. 7): the unit grids are
// the rules'; the queue heads lie in front of each grid (queues grow along -x into the aisle),
// the areas and the first work floor lie under their grids.
inline constexpr glm::vec3 kLineWaitPoints[] = {
    {5.9f, 0.0f, 3.5f},    {5.9f, 0.0f, 22.0f},  {-10.23f, 0.0f, 3.5f}, {-11.2f, 0.0f, 22.0f},
    {-27.0f, 0.0f, 3.5f},  {-27.0f, 0.0f, 22.0f}, {-42.5f, 0.0f, 5.5f}, {-44.2f, 0.0f, 22.0f},
};
inline constexpr float kLineBuildIconHeight = 0.5f;
// Where a prisoner stands at a machine, from the machine, so that the facing the prisoner takes
// on arrival (line 0 -z, line 3 +x, line 11 none, the others -x) looks at it.
inline constexpr glm::vec3 kLineWorkOffsets[] = {
    {0.0f, 0.0f, 1.5f}, {1.5f, 0.0f, 0.0f}, {-1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f},
    {1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f},  {0.0f, 0.0f, -1.5f},
};
// The areas "PL2_Area" .. "PL8_Area" (managers 2 .. 8).
inline constexpr glm::vec3 kLineAreas[] = {
    {1.4f, 0.0f, 28.83f},   {-14.73f, 0.0f, 10.2f}, {-15.7f, 0.0f, 29.2f}, {-31.5f, 0.0f, 10.0f},
    {-31.5f, 0.0f, 29.2f},  {-46.5f, 0.0f, 14.63f}, {-48.7f, 0.0f, 28.64f},
};
// Line 3's work floor; lines 6 and 9 move theirs along -x by the rules' distances.
inline constexpr glm::vec3 kLineWorkFloor{-14.73f, 0.0f, 10.2f};

// ---- special lines: the first place of each (the others follow the rules' spacing)
inline constexpr glm::vec3 kSpecialFirstPlace[] = {
    {20.0f, 0.0f, -34.0f},   // line 2
    {2.0f, 0.0f, -34.0f},    // line 5
    {-16.0f, 0.0f, -34.0f},  // line 8
    {-40.0f, 0.0f, -36.0f},  // line 10
};
// A place's work point, from the place (the prisoner faces the place along -z).
inline constexpr glm::vec3 kSpecialWorkOffset{0.0f, 0.0f, 1.5f};
// Line 10's two baskets: the left column of places faces the first, the right one the second.
inline constexpr glm::vec3 kBasketLookPoints[] = {{-30.0f, 0.0f, -31.5f}, {-65.0f, 0.0f, -31.5f}};
// Line 10's counter of places, above the court.
inline constexpr glm::vec3 kBasketDisplayScreen{-47.5f, 6.0f, -24.0f};

// ---- the game controller's scenery: building models by renovation level, the walls that a
// line's first build moves aside, the rooms, decorations, cooks and basket it removes or shows,
// and the fences it takes down
inline constexpr int kRenovationLevels = 6;
inline constexpr glm::vec3 kBuildingModels{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kMoveWalls[] = {{-8.0f, 0.0f, 18.0f}, {-24.0f, 0.0f, 18.0f}, {-40.0f, 0.0f, 18.0f}};
inline constexpr glm::vec3 kRoom1{10.0f, 0.0f, -40.0f};
inline constexpr glm::vec3 kRoom2{-10.0f, 0.0f, -40.0f};
inline constexpr glm::vec3 kCactus[] = {{-10.0f, 0.0f, 16.0f}, {-27.0f, 0.0f, 16.0f}, {-44.0f, 0.0f, 16.0f}};
inline constexpr glm::vec3 kCook2{18.0f, 0.0f, 50.0f};
inline constexpr glm::vec3 kCook3{22.0f, 0.0f, 50.0f};
inline constexpr glm::vec3 kBasket{-32.0f, 0.0f, -30.0f};
inline constexpr glm::vec3 kFences[] = {{2.0f, 0.0f, 23.0f}, {-12.0f, 0.0f, 23.0f}, {-28.0f, 0.0f, 23.0f}, {-44.0f, 0.0f, 23.0f}};

// ---- the main camera: the tutorial's play view, looking down 36 degrees towards -x -z (angles
// (36, -130, 0)) from 122.4 up, so the ground point it shows lies (129.06, 122.4, 108.29) from it.
// It starts over the check points and the cells, the point of the tutorial's play view
// (165.7, 122.4, 99.3). The player pans the shown point over the prison's floor, x -56 .. 66 (past
// the special line 10 court on the left, the road on the right) and z -34 .. 48 (the special
// lines to the release desks), at sizes 15 .. 25.
inline constexpr glm::vec3 kCameraFromGround{129.06f, 122.4f, 108.29f};
inline constexpr glm::vec3 kCameraTilt{36.0f, -130.0f, 0.0f};  // Euler angles
inline constexpr glm::vec3 kCameraFirstGround{36.64f, 0.0f, -8.99f};  // the check points and the cells
inline constexpr float kCameraSize = 22.0f;
inline constexpr float kCameraGroundXMin = -56.0f, kCameraGroundXMax = 66.0f;
inline constexpr float kCameraGroundZMin = -34.0f, kCameraGroundZMax = 48.0f;

// ---- the tutorial's holes: where the views of the check-point step (camera at (176.2, 122.4,
// 109.7)), the cell step (180, 122.4, 84.6) and the line hint (139.3, 122.4, 120.37) show the first
// check point, the first cell and line 0's first unit, in canvas units from the screen's centre
// (the interface is laid out at 1080 x 2160, the screen's proportion).
inline constexpr glm::vec2 kGuideGateHole{-133.5f, 237.5f};
inline constexpr glm::vec2 kGuideCellHole{3.2f, -0.6f};
inline constexpr glm::vec2 kGuideLineHole{-72.7f, 249.2f};

// ---- decor walkers, on closed loops of waypoints. A guard starts at the first waypoint of his
// loop; its first leg runs along +z for more than 20, since his start step moves him up to 20
// along +z. The guards walk the yard between the cells and the check points and the aisles
// round the lines; the policeman rounds the office.
inline constexpr glm::vec3 kGuardRoutes[][4] = {
    {{42.0f, 0.0f, -16.0f}, {42.0f, 0.0f, 26.0f}, {58.0f, 0.0f, 26.0f}, {58.0f, 0.0f, -16.0f}},
    {{-58.0f, 0.0f, -22.0f}, {-58.0f, 0.0f, 38.0f}, {-6.0f, 0.0f, 38.0f}, {-6.0f, 0.0f, -22.0f}},
};
inline constexpr glm::vec3 kPoliceRoute[] = {{30.0f, 0.0f, 24.0f}, {42.0f, 0.0f, 24.0f}, {42.0f, 0.0f, 36.0f}, {30.0f, 0.0f, 36.0f}};
// The kitchen's first cook, beside those that lines 3 and 6 bring (kCook2, kCook3).
inline constexpr glm::vec3 kCook1{14.0f, 0.0f, 50.0f};
// The exit door's trigger, on the way from kReleasedPoint to kReleaseExit.
inline constexpr glm::vec3 kExitDoorTrigger{3.0f, 3.0f, 3.0f};

}  // namespace layout
