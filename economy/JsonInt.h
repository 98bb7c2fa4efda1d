#pragma once
// Saved integers: a JSON integer an int cannot hold must not wrap into some other value.
#include <nlohmann/json.hpp>

#include "engine/JsonFile.h"

// Whether a JSON integer, signed or unsigned, fits an int.
inline bool JsonIntegerFitsInt(const nlohmann::ordered_json& v) {
    return v.is_number_integer() && engine::JsonNumberAs<int>(v).has_value();
}
