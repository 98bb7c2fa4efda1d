#pragma once
// Small stateless helpers shared by the walkers, the work units and the station managers: a
// random order without repeats, the maps from a work unit's model name (its pool key) to the
// prisoner's work animation and to the line number, the map from a waypoint to the class name
// of its line manager, the station sounds and the walk of those who go without the navigation
// mesh.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "simulation/walkers/Point.h"

class FuncUtil {
public:
    // `count` distinct values of 0 .. total - 1 in random order (count <= total).
    static std::vector<int> GetRandomSequence(int total, int count);
    // The same draw into `result`, whose capacity is reused.
    static void GetRandomSequence(int total, int count, std::vector<int>& result);
    // The first of `check` and its active descendants (depth first) named `name`, or null.
    static engine::Transform* GetTransform(engine::Transform* check, const std::string& name);
    // The prisoner's work animation flag for a work unit's model name; "isWalk" for any other.
    static const std::string& GetActionNameByPLName(const std::string& plname);
    // The line number 0 .. 10 of a work unit's model name; 0 for any other.
    static int GetPLIdByPLName(const std::string& plname);
    static int GetToolIndexByPLName(const std::string& plname) { return 999; }
    // Plays "Music/<name>" once on the manager that serves the point's kind (lines 1-7, the
    // special lines, the check points), when sound is on.
    static void PlayMusic(Point* point, const std::string& name);
    // Starts a looping source that is not playing (flag set) or pauses one that plays.
    static void SetSoundSwitch(engine::AudioSource* audioSource, bool flag);
    // "ProLine1Mgr" .. "ProLine7Mgr", "SpecProLine1Mgr" .. "SpecProLine4Mgr"; else empty.
    static std::string GetWorkTypeByPointType(Point* point);
    // One frame of the walk of cars, policemen and guards, who go without the navigation mesh:
    // turns `walker` to face `goal`, moves it forward by speed x frame time and gives the
    // straight distance left.
    static float StepTowards(engine::Transform* walker, const glm::vec3& goal, float speed);
};
