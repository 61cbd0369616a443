/*
 * Builds Tiled maps as JSON values for the room tests, from the inside out: properties go into
 * objects, objects into a layer, layers into a map. Callers then add or overwrite keys on the
 * returned value before it is written to a file.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace assettest {

// An object type with one number and one text field, for rooms built in tests.
struct AlvoDeTeste : engine::Instance {
    double velocidade = 3;
    std::string nome = "alvo";
};

// `type` is just the label written beside the value; nothing here checks that the two agree.
inline nlohmann::json property(const std::string& name, const std::string& type,
                               nlohmann::json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

inline nlohmann::json object(int id, const std::string& name, const std::string& type, double x,
                             double y, double w = 0, double h = 0) {
    nlohmann::json o = {{"id", id},   {"name", name}, {"type", type},  {"x", x},         {"y", y},
                        {"width", w}, {"height", h},  {"rotation", 0}, {"visible", true}};
    // Both sizes must be zero: 70 x 0 stays a rectangle.
    if (w == 0 && h == 0) o["point"] = true;
    return o;
}

// Each layer gets the same id and name, so maps with several layers repeat them.
inline nlohmann::json object_layer(nlohmann::json objects) {
    return {
        {"id", 1}, {"name", "objects"}, {"type", "objectgroup"}, {"objects", std::move(objects)}};
}

// A 20 x 10 map of 70-pixel tiles holding `layers`.
inline nlohmann::json tiled_map(nlohmann::json layers) {
    return {{"type", "map"},
            {"version", "1.8"},
            {"orientation", "orthogonal"},
            {"infinite", false},
            {"width", 20},
            {"height", 10},
            {"tilewidth", 70},
            {"tileheight", 70},
            {"tilesets", nlohmann::json::array()},
            {"layers", std::move(layers)}};
}

}  // namespace assettest
