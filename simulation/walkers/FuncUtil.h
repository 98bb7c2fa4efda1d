// TEMPORARY: replaced by the waypoints and walker helpers family at merge
#pragma once
// Small stateless helpers shared by the walkers, the work units and the stations.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "simulation/walkers/Point.h"

class FuncUtil {
public:
    // `count` distinct values of 0 .. total - 1 in random order.
    static std::vector<int> GetRandomSequence(int total, int count);
    // The prisoner's work animation flag for a work unit's model name; "isWalk" otherwise.
    static std::string GetActionNameByPLName(const std::string& plname);
    // The line number of a work unit's model name; 0 otherwise.
    static int GetPLIdByPLName(const std::string& plname);
    // Plays "Music/" + name once on the audio source of the line manager serving the point.
    static void PlayMusic(Point* point, const std::string& name);
    // Starts a stopped source (flag set) or pauses a playing one (flag clear).
    static void SetSoundSwitch(engine::AudioSource* audioSource, bool flag);
    // The class name of the line manager serving the point; empty for other kinds.
    static std::string GetWorkTypeByPointType(Point* point);
};
