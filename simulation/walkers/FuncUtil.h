// TEMPORARY: replaced by the walkers family at merge
#pragma once
// Small stateless helpers shared by the walkers, the work units and the station managers.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "simulation/walkers/Point.h"

class FuncUtil {
public:
    FuncUtil() = delete;

    // `count` distinct values of 0 .. total - 1 in random order (callers pass count == total).
    static std::vector<int> GetRandomSequence(int total, int count);
    // The prisoner's work animation flag for a unit model path; "isWalk" for any other text.
    static std::string GetActionNameByPLName(const std::string& plname);
    // The line number of a unit model path; 0 for any other text.
    static int GetPLIdByPLName(const std::string& plname);
    // With sound on, "Music/" + name played once by the manager that serves the point.
    static void PlayMusic(Point* point, const std::string& name);
    // Starts (flag) or pauses (!flag) a looping source; nothing without one.
    static void SetSoundSwitch(engine::AudioSource* audioSource, bool flag);
    // The class name of the line manager that serves the point; empty for other points.
    static std::string GetWorkTypeByPointType(Point* point);
};
