/*
 * Converts the saved record to and from JSON, with one writer and one reader per record type.
 * Reading treats bad input in two ways: a value the field cannot hold throws through Reject and
 * ends the whole read, while a readable number outside the game's tables is clamped, reset or
 * dropped and the read goes on. The GameData reader reaches the other readers through the
 * library's get, so a throw in a sub-record ends the whole read too.
 */
#include "economy/GameData.h"

#include <stdexcept>

#include "core/BigInteger.h"
#include "economy/JsonInt.h"
#include "economy/TaskConfig.h"
#include "engine/Debug.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr int kTaskCount = TaskConfig::taskCount;
constexpr int kMaxGates = 6;

// A value the record cannot hold: the file counts as unreadable.
[[noreturn]] void Reject(const std::string& what) { throw std::invalid_argument("gamedata: " + what); }

void RequireObject(const Json& j, const char* what) {
    if (!j.is_object()) Reject(std::string(what) + " is not an object");
}

// A JSON integer that fits the record's 32-bit field.
int ReadInt(const Json& v, const std::string& key) {
    // True for 5 but not for 5.0 or "5", so those throw.
    if (!v.is_number_integer()) Reject(key + " is not an integer");
    // Has to come before get<int>, which converts without a range check: 4294967297 would silently
    // become 1.
    if (!JsonIntegerFitsInt(v)) Reject(key + " is out of range");
    return v.get<int>();
}

// A hand-edited level beyond what the tables hold is brought back within them, keeping the rest
// of the player's progress.
int Within(int value, int lo, int hi, const std::string& key) {
    if (value >= lo && value <= hi) return value;
    // With bounds 0 to 10, a value of 14 is read as 10 and -3 as 0.
    const int fixed = value < lo ? lo : hi;
    engine::Debug::Log("gamedata.json: " + key + " " + std::to_string(value) + " is out of range, read as " +
                       std::to_string(fixed));
    return fixed;
}

// Sets `out` when the key is present; an absent key keeps the constructor's value.
void ReadIntField(const Json& j, const char* key, int& out) {
    if (auto it = j.find(key); it != j.end()) out = ReadInt(*it, key);
}
void ReadIntField(const Json& j, const char* key, int& out, int lo, int hi) {
    // ReadInt runs first, so a number beyond 32 bits throws instead of being clamped.
    if (auto it = j.find(key); it != j.end()) out = Within(ReadInt(*it, key), lo, hi, key);
}

// A list of task ids; ids outside the table are dropped.
void ReadIdList(const Json& j, const char* key, std::vector<int>& out) {
    auto it = j.find(key);
    // An absent or null key leaves the list as it was, while an empty array empties it.
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) Reject(std::string(key) + " is not an array");
    out.clear();
    out.reserve(it->size());
    for (const Json& v : *it) {
        const int id = ReadInt(v, key);
        if (id >= 0 && id < kTaskCount)
            out.push_back(id);
        else
            engine::Debug::Log("gamedata.json: task " + std::to_string(id) + " in " + key + " is not in the table");
    }
}
}  // namespace

void to_json(Json& j, const PlayerItem& r) {
    j = Json::object();
    j["playerDollars"] = r.playerDollars;
    j["playerDiamonds"] = r.playerDiamonds;
}

void from_json(const Json& j, PlayerItem& r) {
    RequireObject(j, "playerItem");
    if (auto it = j.find("playerDollars"); it != j.end()) {
        BigInteger check;
        // The type test must stand first, since get_ref on a non-string throws the library's own
        // error. The parsed number is dropped: it only proves the text valid, and GameDataMgr
        // parses the text again at start.
        if (!it->is_string() || !BigTryParse(it->get_ref<const std::string&>(), check))
            Reject("playerDollars is not a decimal integer");
        r.playerDollars = it->get<std::string>();
    }
    ReadIntField(j, "playerDiamonds", r.playerDiamonds);  // negative counts are possible
}

void to_json(Json& j, const JailItem& r) {
    j = Json::object();
    j["jailConstructLv"] = r.jailConstructLv;
    j["jailLv"] = r.jailLv;
    j["jailAcId"] = r.jailAcId;
    j["jailAcBeginTime"] = r.jailAcBeginTime;
}

void from_json(const Json& j, JailItem& r) {
    RequireObject(j, "jailItem");
    ReadIntField(j, "jailConstructLv", r.jailConstructLv, 0, 5);
    ReadIntField(j, "jailLv", r.jailLv, 0, 10);
    ReadIntField(j, "jailAcId", r.jailAcId);
    // Reset to none rather than clamped, because the nearest id would be a different event: 7
    // becomes -1, not 3.
    if (r.jailAcId < -1 || r.jailAcId > 3) {
        engine::Debug::Log("gamedata.json: unknown prison event " + std::to_string(r.jailAcId) + ", none runs");
        r.jailAcId = -1;
    }
    ReadIntField(j, "jailAcBeginTime", r.jailAcBeginTime);
}

void to_json(Json& j, const GateItem& r) {
    j = Json::object();
    j["gateId"] = r.gateId;
    j["gateLv"] = r.gateLv;
}

void from_json(const Json& j, GateItem& r) {
    RequireObject(j, "gate");
    ReadIntField(j, "gateId", r.gateId);
    ReadIntField(j, "gateLv", r.gateLv, 0, 49);
}

void to_json(Json& j, const GameData& r) {
    j = Json::object();
    // An empty optional is written as null, so the key is present in the file either way.
    j["playerItem"] = r.playerItem ? Json(*r.playerItem) : Json(nullptr);
    j["jailItem"] = r.jailItem ? Json(*r.jailItem) : Json(nullptr);
    if (r.gateDic) {
        Json gates = Json::object();
        // The map iterates in insertion order and ordered_json keeps it, so the reader meets the
        // check points in the order they were built.
        for (const auto& [key, gate] : *r.gateDic) gates[key] = gate;
        j["gateDic"] = std::move(gates);
    } else {
        j["gateDic"] = nullptr;
    }
    j["ceilLv"] = r.ceilLv;
    j["adsTargetTimes"] = r.adsTargetTimes;
    j["vendTargetTimes"] = r.vendTargetTimes;
    j["adsTimes"] = r.adsTimes;
    j["vendTimes"] = r.vendTimes;
    j["taskCursor"] = r.taskCursor;
    j["curTasks"] = r.curTasks;
    j["taskIDs"] = r.taskIDs;
    j["taskComplateIDs"] = r.taskComplateIDs;
    j["taskLinquList"] = r.taskLinquList;
}

void from_json(const Json& j, GameData& r) {
    RequireObject(j, "the record");
    // The sub-record is built with its defaults first, so keys missing inside it keep those
    // values.
    if (auto it = j.find("playerItem"); it != j.end() && !it->is_null()) r.playerItem = it->get<PlayerItem>();
    if (auto it = j.find("jailItem"); it != j.end() && !it->is_null()) r.jailItem = it->get<JailItem>();
    if (auto it = j.find("gateDic"); it != j.end() && !it->is_null()) {
        RequireObject(*it, "gateDic");
        // A new check point takes the count as its number and key, so the keys must run 0, 1, 2 ...
        // in order; a hand-edited list is renumbered in its order, up to the six there are.
        GateDic gates;
        for (const auto& [key, value] : it->items()) {
            // Read before the count is tested, so a malformed seventh entry still throws, while
            // later ones are not looked at.
            GateItem gate = value.get<GateItem>();
            const int n = static_cast<int>(gates.size());
            if (n == kMaxGates) {
                engine::Debug::Log("gamedata.json: check points beyond the sixth are dropped");
                break;
            }
            // Keys "0", "2", "5" come out as "0", "1", "2", and each gateId is set to match its
            // new key.
            if (key != std::to_string(n) || gate.gateId != n) {
                engine::Debug::Log("gamedata.json: check point " + key + " renumbered " + std::to_string(n));
                gate.gateId = n;
            }
            gates.emplace(std::to_string(n), std::move(gate));
        }
        r.gateDic = std::move(gates);
    }
    ReadIntField(j, "ceilLv", r.ceilLv, 0, 31);
    ReadIntField(j, "adsTargetTimes", r.adsTargetTimes);
    ReadIntField(j, "vendTargetTimes", r.vendTargetTimes);
    ReadIntField(j, "adsTimes", r.adsTimes);
    ReadIntField(j, "vendTimes", r.vendTimes);
    // The upper bound is the task count itself, one past the last row: a cursor there has no rows
    // left to consider.
    ReadIntField(j, "taskCursor", r.taskCursor, 0, kTaskCount);
    if (auto it = j.find("curTasks"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) Reject("curTasks is not an array");
        // One id per slot: missing slots are empty (-1), extra entries and unknown ids dropped.
        for (size_t i = 0; i < r.curTasks.size(); ++i) {
            // A list of [2] gives 2, -1, -1. Entries past the last slot are never read, so a wrong
            // type there does not throw.
            int id = i < it->size() ? ReadInt((*it)[i], "curTasks") : -1;
            if (id < -1 || id >= kTaskCount) id = -1;
            r.curTasks[i] = id;
        }
    }
    ReadIdList(j, "taskIDs", r.taskIDs);
    ReadIdList(j, "taskComplateIDs", r.taskComplateIDs);
    ReadIdList(j, "taskLinquList", r.taskLinquList);
}
