#pragma once
// The player's saved state, kept whole in "gamedata.json": money, jail, check points, cells and
// task progress. Plain records; GameDataMgr owns the behaviour.
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Money of the player.
class PlayerItem {
public:
    std::string playerDollars = "100";  // the wallet as plain decimal digits, of any length
    int playerDiamonds = 0;
};

// State of the jail itself.
class JailItem {
public:
    int jailConstructLv = 0;  // renovation level 0..5
    int jailLv = 0;           // security level 0..10
    int jailAcId = -1;        // running prison event 0..3, -1 for none
    int jailAcBeginTime = 0;  // Unix seconds at which that event began (32-bit, as saved)
};

// One built check point.
class GateItem {
public:
    int gateId = 0;  // the check point's number, equal to its key
    int gateLv = 0;  // 0-based
};

// Built check points by number as decimal text ("0", "1", ...), in the order they were built.
using GateDic = nlohmann::ordered_map<std::string, GateItem>;

class GameData {
public:
    // Empty until the fresh-record step fills them (or the file gave them).
    std::optional<PlayerItem> playerItem;
    std::optional<JailItem> jailItem;
    std::optional<GateDic> gateDic;
    int ceilLv = 0;  // cell level 0..31

    // Task progress: see GameDataMgr's task calls.
    int adsTargetTimes = 0;   // targets of the displayed, unclaimed "watch ads" tasks
    int vendTargetTimes = 0;  // the same for the vending-collection tasks
    int adsTimes = 0;         // watched videos counted, at most adsTargetTimes
    int vendTimes = 0;        // vending collections counted, at most vendTargetTimes
    int taskCursor = 0;       // next row of the task table to consider
    std::array<int, 3> curTasks{0, 0, 0};  // ids on display, slot by slot; -1 an empty slot
    std::vector<int> taskIDs;              // ids deferred because a task of their kind was on display
    std::vector<int> taskComplateIDs;      // the task panel's working list of satisfied, unclaimed ids
    std::vector<int> taskLinquList;        // claimed ids, in claim order
};

// The file form: every field under its name in the order above; integers as JSON integers.
// Reading makes the record as constructed and sets the fields whose keys are present (null
// sub-records read as absent; keys the record lacks are skipped). A value of the wrong JSON type,
// an integer beyond 32 bits or a wallet text that is not a decimal integer throws
// std::invalid_argument: the file counts as unreadable. Values the tables cannot serve (a level
// beyond its table, an unknown event or task id, check points out of sequence) are brought
// within range and logged, so the rest of the player's progress survives a hand edit.
void to_json(nlohmann::ordered_json& j, const PlayerItem& r);
void from_json(const nlohmann::ordered_json& j, PlayerItem& r);
void to_json(nlohmann::ordered_json& j, const JailItem& r);
void from_json(const nlohmann::ordered_json& j, JailItem& r);
void to_json(nlohmann::ordered_json& j, const GateItem& r);
void from_json(const nlohmann::ordered_json& j, GateItem& r);
void to_json(nlohmann::ordered_json& j, const GameData& r);
void from_json(const nlohmann::ordered_json& j, GameData& r);
