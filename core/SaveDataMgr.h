#pragma once
// The save folder "GameData/" under the app's data folder, and the records kept in it as JSON.
//
// A record is mapped to JSON through nlohmann's own protocol, found by argument-dependent lookup:
//   void to_json(nlohmann::ordered_json&, const T&);    // SaveByJson(fileName, record)
//   void from_json(const nlohmann::ordered_json&, T&);  // LoadByJson<T>: T default-constructible
// SAVE_RECORD_JSON(Type, member, ...) inside a record writes both: one object with the members by
// name in the order given; reading skips keys the record lacks and leaves members missing from the
// text as the record's constructor made them. Nested records, lists and string-keyed maps map by
// their own to_json / from_json.
//
// File problems never reach the caller: they are written to the debug log and a load gives
// nothing (a missing file silently). A save replaces the file whole or not at all. A file that
// exists but cannot be read as the record is renamed to fileName + ".broken" before the load
// gives nothing, so the fresh record the caller then saves never overwrites the only copy. Files
// are read through engine::ReadJsonFile: one larger than engine::kMaxReadBytes, nested deeper
// than engine::kMaxJsonDepth, or that cannot be read for any other reason (out of memory
// included) is unreadable like one that is not JSON.
// Main thread only.
#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/BaseMgr.h"
#include "engine/JsonFile.h"

namespace save_record_detail {
// Reads one member. A number that does not fit the member (a hand-edited 4294967297 in an int,
// 1.5 in an int) is an error rather than silently wrapped: the file then counts as unreadable.
template <class T>
void ReadMember(const nlohmann::ordered_json& v, T& out) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!v.is_number()) {
            v.get_to(out);  // the library's own type error
            return;
        }
        const std::optional<T> x = engine::JsonNumberAs<T>(v);
        if (!x) throw std::out_of_range("a number out of range: " + v.dump());
        out = *x;
    } else {
        v.get_to(out);
    }
}
}  // namespace save_record_detail

#define SAVE_RECORD_JSON_TO_(m) j[#m] = r.m;
#define SAVE_RECORD_JSON_FROM_(m) \
    if (auto it = j.find(#m); it != j.end()) save_record_detail::ReadMember(*it, r.m);
#define SAVE_RECORD_JSON(Type, ...)                                                              \
    friend void to_json(nlohmann::ordered_json& j, const Type& r) {                              \
        j = nlohmann::ordered_json::object();                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_RECORD_JSON_TO_, __VA_ARGS__))             \
    }                                                                                            \
    friend void from_json(const nlohmann::ordered_json& j, Type& r) {                            \
        if (!j.is_object()) throw std::invalid_argument(#Type ": a JSON object was expected");   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_RECORD_JSON_FROM_, __VA_ARGS__))           \
    }

class SaveDataMgr : public BaseMgr<SaveDataMgr> {
public:
    // The folder of the save files, ending in "/".
    std::string savePath;

    // Writes `save` as compact UTF-8 JSON text to savePath + fileName. Turning it into text may
    // throw (e.g. a string that is not UTF-8); that reaches the caller and the file is untouched.
    void SaveByJson(const std::string& fileName, const nlohmann::ordered_json& save);

    // Any record with to_json; the mapping's own errors reach the caller.
    template <class T>
    void SaveByJson(const std::string& fileName, const T& save) {
        SaveByJson(fileName, nlohmann::ordered_json(save));
    }

    // The parsed file, for callers that look at the keys themselves.
    std::optional<nlohmann::ordered_json> LoadRawJson(const std::string& fileName);

    // A new T made from the file, or nothing.
    template <class T>
    std::optional<T> LoadByJson(const std::string& fileName) {
        std::optional<nlohmann::ordered_json> j = LoadRawJson(fileName);
        if (!j) return std::nullopt;
        try {
            return j->template get<T>();
        } catch (const std::exception& e) {
            SetAside(fileName, e.what());
        } catch (...) {
            SetAside(fileName, "unknown error");
        }
        return std::nullopt;
    }

private:
    friend class BaseMgr<SaveDataMgr>;
    SaveDataMgr();

    // Logs why fileName could not be loaded and renames it to fileName + ".broken".
    void SetAside(const std::string& fileName, std::string_view error);
};
