#pragma once
// Saved integers: a JSON integer an int cannot hold must not wrap into some other value.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

// Whether a JSON integer, signed or unsigned, fits an int.
inline bool JsonIntegerFitsInt(const nlohmann::ordered_json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    const int64_t x = v.get<int64_t>();
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
}
