#pragma once
// A position in a form the save files can hold (the engine's vector is three floats).
#include <fmt/format.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <string>

struct SerializableVector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts like the engine's vector

    operator glm::vec3() const {  // NOLINT: converts like the engine's vector
        return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }

    std::string ToString() const { return fmt::format("[{}, {}, {}]", x, y, z); }

    bool operator==(const SerializableVector3&) const = default;
};

inline void to_json(nlohmann::ordered_json& j, const SerializableVector3& v) {
    j = nlohmann::ordered_json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

inline void from_json(const nlohmann::ordered_json& j, SerializableVector3& v) {
    if (auto it = j.find("x"); it != j.end()) it->get_to(v.x);
    if (auto it = j.find("y"); it != j.end()) it->get_to(v.y);
    if (auto it = j.find("z"); it != j.end()) it->get_to(v.z);
}
