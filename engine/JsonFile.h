#pragma once
// Reading JSON from outside (save files, the settings store) so that no file can crash the game
// or stall it: one read path with a size limit (kMaxReadBytes), a nesting limit and a parse whose
// time grows linearly with the text. Every failure, whatever its kind (the file cannot be read,
// is too large, runs out of memory, is not JSON, nests too deeply), is one Failed result with
// its reason, so callers have a single way to treat an unreadable file.
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/FileUtil.h"

namespace engine {

// Deeper than any record the game stores (three levels), shallow enough that nothing that walks
// a document recursively can run out of stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses `text` into `out`, objects keeping their keys in the order written (a repeated key
// keeps its first place and its last value). Empty on success, else why not.
std::string ParseJson(std::string_view text, nlohmann::ordered_json& out);

// ReadFile, then ParseJson.
ReadResult ReadJsonFile(const std::string& path, nlohmann::ordered_json& out, std::string& error);

// A JSON number as a T when T holds it: for an integer type a whole number within its range
// (12 or 12.0, not 12.5 nor 4294967297 for an int), for a floating type a number within its
// range. Anything else, another JSON type included, gives nothing.
template <class T>
std::optional<T> JsonNumberAs(const nlohmann::ordered_json& v) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using L = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned()) {
            const auto x = v.get<unsigned long long>();
            if (x <= static_cast<unsigned long long>(L::max())) return static_cast<T>(x);
        } else if (v.is_number_integer()) {
            const auto x = v.get<long long>();
            if (std::in_range<T>(x)) return static_cast<T>(x);
        } else if (v.is_number_float()) {
            // The bounds as doubles: min is exact, max + 1 is a power of two and exact too.
            const double d = v.get<double>();
            const double lo = static_cast<double>(L::min());
            const double hiExclusive = (static_cast<double>(L::max() / 2 + 1)) * 2.0;
            if (d == std::trunc(d) && d >= lo && d < hiExclusive) return static_cast<T>(d);
        }
    } else if (v.is_number()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(L::max())) return static_cast<T>(d);
    }
    return std::nullopt;
}

}  // namespace engine
