/*
 * Answers the walkers' lookup questions and holds a few small actions they share. Model names are
 * resolved through one table built on first use, which gives both the work animation and the line
 * number, so the two answers for a name agree. Waypoint kinds are mapped separately to the same
 * line numbering, and PlayMusic uses that number as an index into GameCtrl's managers. Unknown
 * names and kinds get a fallback value instead of an error. Apart from the table and one fallback
 * string nothing is kept between calls.
 */
#include "simulation/walkers/FuncUtil.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/AudioMgr.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "simulation/GameCtrl.h"
#include "simulation/stations/GateMgr.h"

namespace {

struct ModelInfo {
    std::string action;
    int line = 0;
};

// One model family: its path prefix, its line number and its flag for each level 1 .. n.
struct Family {
    std::string prefix;  // up to the level number
    int line;
    std::vector<std::string_view> flags;
};

std::unordered_map<std::string, ModelInfo> BuildModelTable() {
    const auto ordinary = [](int n) {
        const std::string s = std::to_string(n);
        return "Prefabs/Building/ProLine" + s + "/proLine" + s + "_lv";
    };
    const auto special = [](int n) {
        const std::string s = std::to_string(n);
        return "Prefabs/Building/SpecProLine" + s + "/SpecPL" + s + "_lv";
    };
    // The second value is the line number, in which ordinary and special lines are interleaved; it
    // has to agree with LineOfPointType. The length of a flag list sets how many levels a family
    // has, so a new level needs a new entry at the end.
    const std::array<Family, 11> families{{
        {ordinary(1), 0, {"isWash1_5", "isWash1_5", "isWash1_5", "isWash1_5", "isWash1_5", "isWash6_7", "isWash6_7",
                          "isWash8", "isWash9_10", "isWash9_10"}},
        {ordinary(2), 1, {"isWood1_2", "isWood1_2", "isWood3", "isWood4_7", "isWood4_7", "isWood4_7", "isWood4_7",
                          "isWood8", "isWood9_10", "isWood9_10"}},
        {special(1), 2, {"isShower", "isShower", "isShower", "isShower", "isShower", "isShower"}},
        {ordinary(3), 3, {"isSew4_7", "isSew4_7", "isSew4_7", "isSew4_7", "isSew4_7", "isSew4_7", "isSew4_7",
                          "isSew8_10", "isSew8_10", "isSew8_10"}},
        {ordinary(4), 4, {"isCar1_4", "isCar1_4", "isCar1_4", "isCar1_4", "isCar5_9", "isCar5_9", "isCar5_9",
                          "isCar5_9", "isCar5_9", "isCar10"}},
        {special(2), 5, {"isChurch", "isChurch", "isChurch", "isChurch", "isChurch", "isChurch"}},
        {ordinary(5), 6, {"isBuild_125", "isBuild_125", "isBuild_346710", "isBuild_346710", "isBuild_125",
                          "isBuild_346710", "isBuild_346710", "isBuild_89", "isBuild_89", "isBuild_346710"}},
        {ordinary(6), 7, {"isArms1_3", "isArms1_3", "isArms1_3", "isArms4_6", "isArms4_6", "isArms4_6", "isArms7",
                          "isArms8_9", "isArms8_9", "isArms10"}},
        {special(3), 8, {"isLibrary1_2", "isLibrary1_2", "isLibrary3_4", "isLibrary3_4", "isLibrary5", "isLibrary6"}},
        {ordinary(7), 9, {"isBiota125678910", "isBiota125678910", "isBiota125678910", "isBiota4",
                          "isBiota125678910", "isBiota125678910", "isBiota125678910", "isBiota125678910",
                          "isBiota125678910", "isBiota125678910"}},
        {special(4), 10, {"isNba_yunqiu", "isNba_yunqiu", "isNba_huashi", "isNba_huashi", "isNba_toulan",
                          "isNba_toulan"}},
    }};
    std::unordered_map<std::string, ModelInfo> table;
    for (const Family& f : families)
        for (size_t k = 0; k < f.flags.size(); ++k)
            table.emplace(f.prefix + std::to_string(k + 1), ModelInfo{std::string(f.flags[k]), f.line});
    return table;
}

// The table is built on the first call and not changed afterwards, so the returned pointer stays
// valid. Null means the name belongs to no listed family and level.
const ModelInfo* FindModel(const std::string& plname) {
    static const std::unordered_map<std::string, ModelInfo> table = BuildModelTable();
    const auto it = table.find(plname);
    return it == table.end() ? nullptr : &it->second;
}

// The line number of a line waypoint kind, -1 for every other kind (PROLINE8 included).
int LineOfPointType(POINT_TYPE type) {
    switch (type) {
        case POINT_TYPE::PROLINE1: return 0;
        case POINT_TYPE::PROLINE2: return 1;
        case POINT_TYPE::SPECPROLINE1: return 2;
        case POINT_TYPE::PROLINE3: return 3;
        case POINT_TYPE::PROLINE4: return 4;
        case POINT_TYPE::SPECPROLINE2: return 5;
        case POINT_TYPE::PROLINE5: return 6;
        case POINT_TYPE::PROLINE6: return 7;
        case POINT_TYPE::SPECPROLINE3: return 8;
        case POINT_TYPE::PROLINE7: return 9;
        case POINT_TYPE::SPECPROLINE4: return 10;
        default: return -1;
    }
}

}  // namespace

std::vector<int> FuncUtil::GetRandomSequence(int total, int count) {
    std::vector<int> result;
    GetRandomSequence(total, count, result);
    return result;
}

// Needs 0 <= count <= total; a larger count would make the range of a draw empty and the back
// index negative.
void FuncUtil::GetRandomSequence(int total, int count, std::vector<int>& result) {
    // Draw j takes a[r] of the values not yet drawn (a[0 .. total - j - 1]) and moves the last of
    // them into its place; keeping the drawn value at a[total - j - 1] does both in one swap, so
    // the draws stand at the back in reverse order.
    result.resize(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) result[static_cast<size_t>(i)] = i;
    for (int j = 0; j < count; ++j) {
        const int r = engine::Random::Range(0, total - j);
        std::swap(result[static_cast<size_t>(r)], result[static_cast<size_t>(total - j - 1)]);
    }
    // Brings the draws to the front in the order they were made. With total 4 and count 2, drawing
    // r = 1 and then r = 0 turns 0 1 2 3 into 0 3 2 1 and then 2 3 0 1; reversed that is 1 0 3 2,
    // and the cut leaves 1 0.
    std::reverse(result.begin(), result.end());
    result.resize(static_cast<size_t>(count));
}

engine::Transform* FuncUtil::GetTransform(engine::Transform* check, const std::string& name) {
    if (!check) return nullptr;
    if (check->gameObject()->name == name) return check;
    for (engine::Transform* child : check->children()) {
        // An inactive child is skipped with its whole subtree, even if something below it has the
        // name. The transform passed in by the caller is not tested for being active.
        if (!child->gameObject()->activeSelf()) continue;
        if (engine::Transform* found = GetTransform(child, name)) return found;
    }
    return nullptr;
}

// Both possible results live in static storage, so the caller may keep the reference.
const std::string& FuncUtil::GetActionNameByPLName(const std::string& plname) {
    static const std::string walk = "isWalk";
    const ModelInfo* m = FindModel(plname);
    return m ? m->action : walk;
}

// 0 is also the number of the first ordinary line, so the result cannot tell an unknown name from
// that line.
int FuncUtil::GetPLIdByPLName(const std::string& plname) {
    const ModelInfo* m = FindModel(plname);
    return m ? m->line : 0;
}

void FuncUtil::PlayMusic(Point* point, const std::string& name) {
    if (!point || !AudioMgr::getInstance()->IsSoundOn()) return;
    const POINT_TYPE type = point->pointType;
    const int line = LineOfPointType(type);
    BaseMgr<>* lineMgr = nullptr;
    // The line number is the index here, so baseMgrs must be filled in line order, 0 to 10.
    if (line >= 0 && GameCtrl::Instance) lineMgr = GameCtrl::Instance->baseMgrs[static_cast<size_t>(line)].get();
    GateMgr* gateMgr = type == POINT_TYPE::GATE ? GateMgr::Instance.get() : nullptr;
    if (!lineMgr && !gateMgr) return;
    // Loaded after the manager checks, so a waypoint that no manager serves costs no load.
    const auto clip = engine::Resources::Load<engine::AudioClip>("Music/" + name);
    if (lineMgr) lineMgr->PlayMusic(clip);
    if (gateMgr) gateMgr->PlayMusic(clip);
}

void FuncUtil::SetSoundSwitch(engine::AudioSource* audioSource, bool flag) {
    if (!audioSource) return;
    // Testing isPlaying first lets callers repeat the same flag freely: a running source is not
    // started again.
    if (flag) {
        if (!audioSource->isPlaying()) audioSource->Play();
    } else if (audioSource->isPlaying()) {
        audioSource->Pause();
    }
}

// Relies on the enum values of each range being consecutive: SPECPROLINE3 is 15, and 15 - 13 + 1
// gives "SpecProLine3Mgr". PROLINE8 lies between the two ranges and gives the empty string.
std::string FuncUtil::GetWorkTypeByPointType(Point* point) {
    if (!point) return {};
    const int type = static_cast<int>(point->pointType);
    if (point->pointType >= POINT_TYPE::PROLINE1 && point->pointType <= POINT_TYPE::PROLINE7)
        return "ProLine" + std::to_string(type - static_cast<int>(POINT_TYPE::PROLINE1) + 1) + "Mgr";
    if (point->pointType >= POINT_TYPE::SPECPROLINE1 && point->pointType <= POINT_TYPE::SPECPROLINE4)
        return "SpecProLine" + std::to_string(type - static_cast<int>(POINT_TYPE::SPECPROLINE1) + 1) + "Mgr";
    return {};
}

float FuncUtil::StepTowards(engine::Transform* walker, const glm::vec3& goal, float speed) {
    // On the goal itself there is no direction to look in, so the old heading is kept.
    if (walker->position() != goal) walker->LookAt(goal);
    walker->Translate(walker->forward() * (speed * engine::Time::deltaTime()));
    // Measured after the move, so the caller's arrival test sees this frame's position.
    return glm::distance(walker->position(), goal);
}
