/*
 * Checks the walkers' helper functions: random orders, the lookup from a model name to a work
 * animation and a line number, the line manager that belongs to a waypoint, and the switching of a
 * looped sound. The lookup test works on plain strings, while the other three set up a Harness
 * first. To see where a sound goes, recording managers are put into every slot of GameCtrl's
 * baseMgrs, and each of them is inspected after a call.
 */
#include "simulation/walkers/FuncUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "engine/GameObject.h"
#include "simulation/GameCtrl.h"
#include "simulation/lines/BaseMgr.h"
#include "tests/support/Harness.h"

namespace {

// Covers both forms of the call, the one that returns a new vector and the one that fills a vector
// of the caller.
TEST(FuncUtil, RandomSequenceIsAnEvenlyDrawnPermutation) {
    Harness h;
    EXPECT_TRUE(FuncUtil::GetRandomSequence(0, 0).empty());
    EXPECT_EQ(FuncUtil::GetRandomSequence(1, 1), std::vector<int>{0});
    // Sorting removes the random order, so the comparison proves that each number from 0 to 7 is
    // there once.
    std::vector<int> eight = FuncUtil::GetRandomSequence(8, 8);
    std::sort(eight.begin(), eight.end());
    EXPECT_EQ(eight, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Each of the six orders of three comes up about equally often.
    std::map<std::vector<int>, int> seen;
    // Handed in again with the previous result still inside; if the call appended to it, the
    // orders would grow longer and more than six would be seen.
    std::vector<int> reused;
    for (int i = 0; i < 6000; ++i) {
        FuncUtil::GetRandomSequence(3, 3, reused);
        ++seen[reused];
    }
    ASSERT_EQ(seen.size(), 6u);
    // 6000 draws over six orders give 1000 each. Chance alone spreads a count by about 29, so 150
    // is roughly five times that and an even draw practically never fails.
    for (const auto& [order, n] : seen) EXPECT_NEAR(n, 1000, 150);
}

TEST(FuncUtil, ModelNamesMapToTheWorkAnimationAndTheLine) {
    const struct {
        const char* model;
        const char* action;
        int line;
    } cases[] = {
        {"Prefabs/Building/ProLine1/proLine1_lv5", "isWash1_5", 0},
        {"Prefabs/Building/ProLine1/proLine1_lv10", "isWash9_10", 0},
        {"Prefabs/Building/ProLine2/proLine2_lv3", "isWood3", 1},
        {"Prefabs/Building/SpecProLine1/SpecPL1_lv6", "isShower", 2},
        {"Prefabs/Building/ProLine3/proLine3_lv2", "isSew4_7", 3},
        {"Prefabs/Building/ProLine4/proLine4_lv10", "isCar10", 4},
        {"Prefabs/Building/SpecProLine2/SpecPL2_lv1", "isChurch", 5},
        {"Prefabs/Building/ProLine5/proLine5_lv5", "isBuild_125", 6},
        {"Prefabs/Building/ProLine5/proLine5_lv10", "isBuild_346710", 6},
        {"Prefabs/Building/ProLine6/proLine6_lv7", "isArms7", 7},
        {"Prefabs/Building/SpecProLine3/SpecPL3_lv5", "isLibrary5", 8},
        {"Prefabs/Building/ProLine7/proLine7_lv3", "isBiota125678910", 9},
        {"Prefabs/Building/ProLine7/proLine7_lv4", "isBiota4", 9},
        {"Prefabs/Building/SpecProLine4/SpecPL4_lv4", "isNba_huashi", 10},
        // Anything else walks and counts as line 0.
        {"Prefabs/Building/TestProLine4", "isWalk", 0},
        {"Prefabs/Building/proline3/proLine3_lv2", "isWalk", 0},
        {"Prefabs/Building/ProLine3/proLine3_lv2 ", "isWalk", 0},
        {"Prefabs/Building/ProLine1/proLine1_lv11", "isWalk", 0},
        {"Prefabs/Building/SpecProLine1/SpecPL1_lv7", "isWalk", 0},
        {"", "isWalk", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FuncUtil::GetActionNameByPLName(c.model), c.action) << c.model;
        EXPECT_EQ(FuncUtil::GetPLIdByPLName(c.model), c.line) << c.model;
    }
}

// A line manager that records the sounds handed to it.
class SoundLine : public BaseMgr<> {
public:
    std::vector<std::string> played;
    // Overrides the manager's playback and notes the clip's name instead; a null clip is noted as
    // an empty name.
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& ac) override { played.push_back(ac ? ac->DisplayName() : ""); }
};

TEST(FuncUtil, WaypointsOfTheLinesNameTheirManagerAndPlayOnIt) {
    Harness h;
    auto* ctrl = engine::GameObject::Create("GameCtrl")->AddComponent<GameCtrl>();
    // PlayMusic is given only a waypoint and a clip name, so the managers it is to reach have to
    // hang on this instance.
    GameCtrl::Instance = ctrl;
    std::vector<SoundLine*> lines;
    // Every slot gets its own recorder, so that a sound sent to a wrong line is seen too.
    for (size_t i = 0; i < ctrl->baseMgrs.size(); ++i) {
        lines.push_back(engine::GameObject::Create("Line")->AddComponent<SoundLine>());
        ctrl->baseMgrs[i] = lines.back();
    }
    auto* point = engine::GameObject::Create("Point")->AddComponent<Point>();
    // The line is an index into baseMgrs, not the number in the type's name: PROLINE7 plays on
    // slot 9. A -1 equals no index, so every recorder is then expected to be empty.
    const struct {
        POINT_TYPE type;
        const char* manager;
        int line;  // -1: no sound
    } cases[] = {
        {POINT_TYPE::PROLINE1, "ProLine1Mgr", 0},         {POINT_TYPE::PROLINE3, "ProLine3Mgr", 3},
        {POINT_TYPE::PROLINE7, "ProLine7Mgr", 9},         {POINT_TYPE::SPECPROLINE1, "SpecProLine1Mgr", 2},
        {POINT_TYPE::SPECPROLINE4, "SpecProLine4Mgr", 10}, {POINT_TYPE::PROLINE8, "", -1},
        {POINT_TYPE::CELL, "", -1},                       {POINT_TYPE::NORMAL, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Cleared so that each case sees just its own sound.
        for (SoundLine* l : lines) l->played.clear();
        point->pointType = c.type;
        EXPECT_EQ(FuncUtil::GetWorkTypeByPointType(point), c.manager);
        FuncUtil::PlayMusic(point, "baoQian");
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            EXPECT_EQ(lines[static_cast<size_t>(i)]->played,
                      i == c.line ? std::vector<std::string>{"baoQian"} : std::vector<std::string>{});
    }
    // Sound off: nothing plays.
    AudioMgr::getInstance()->IsSoundOn(false);
    point->pointType = POINT_TYPE::PROLINE1;
    FuncUtil::PlayMusic(point, "baoQian");
    EXPECT_TRUE(lines[0]->played.empty());
}

TEST(FuncUtil, SoundSwitchStartsAndPausesALoop) {
    Harness h;
    FuncUtil::SetSoundSwitch(nullptr, true);  // no source: nothing
    auto* source = engine::GameObject::Create("Area")->AddComponent<engine::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>("area", 2.0f);
    source->loop = true;
    FuncUtil::SetSoundSwitch(source, true);
    EXPECT_TRUE(source->isPlaying());
    // Switching on a source that already plays must not start it again; playCount stays at 1.
    FuncUtil::SetSoundSwitch(source, true);
    EXPECT_EQ(source->playCount, 1);
    FuncUtil::SetSoundSwitch(source, false);
    // Switching off pauses the loop.
    EXPECT_TRUE(source->isPaused());
}

}  // namespace
