/*
 * Turns the state of a world into JSON for two uses: a dump to be read, and a short check value
 * that recordings store and replays compare. Both build their instance list with the same helper,
 * so a change to what it writes for an instance also changes the check values, and recordings made
 * before it no longer match.
 */
#include "cli/dump.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace cli {

namespace {

using nlohmann::json;

// A value that is not a number must be text; std::get throws for anything else.
json value_json(const engine::Value& v) {
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::get<std::string>(v);
}

json instance_json(const engine::World& world, const engine::Instance& inst) {
    json fields = json::object();
    for (const engine::Field* f : inst.type().all_fields())
        fields[f->name] = value_json(f->get(inst));
    // Stays null when the instance's index names no sprite.
    json sprite = nullptr;
    if (world.sprites().valid(inst.sprite_index))
        sprite = world.sprites().get(inst.sprite_index).name;
    return json{{"id", inst.id()},
                {"type", inst.type().name},
                {"x", double(inst.x)},
                {"y", double(inst.y)},
                {"hspeed", double(inst.hspeed)},
                {"vspeed", double(inst.vspeed)},
                {"visible", inst.visible},
                {"active", inst.active()},
                {"depth", inst.depth},
                {"sprite", sprite},
                {"frame", double(inst.image_index)},
                {"alarm", inst.alarm.values()},
                {"fields", fields}};
}

json instances_json(const engine::World& world) {
    json list = json::array();
    for (const engine::Instance* inst : world.instances())
        if (!inst->removed()) list.push_back(instance_json(world, *inst));
    return list;
}

json music_json(engine::World& world) {
    const engine::SoundInfo* track = world.sounds().get(world.audio().music_track());
    // Both branches are wrapped in json because a string and a null pointer have no common type
    // for the conditional.
    return json{{"name", track ? json(track->name) : json(nullptr)},
                {"index", track ? json(track->index) : json(nullptr)},
                {"playing", world.audio().music_playing()}};
}

json sounds_json(engine::World& world) {
    json list = json::array();
    for (const auto& s : world.audio().started())
        list.push_back({{"frame", s.frame}, {"name", s.name}});
    return list;
}

// Bytes are taken as unsigned, since a signed char above 127 would be widened with ones and give
// another hash on some platforms. The product wraps at 64 bits, as intended for this hash.
std::uint64_t fnv1a(const std::string& text, std::uint64_t h = 0xcbf29ce484222325ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

json dump_world(engine::World& world, const json& estado) {
    return json{{"frame", world.frame()},
                {"room", world.room().name},
                {"estado", estado},
                {"instances", instances_json(world)},
                {"sounds", sounds_json(world)},
                {"music", music_json(world)},
                {"ads", world.ads().calls()}};
}

std::string state_check(engine::World& world, const json& estado) {
    // Sounds, music and ads are left out, so a difference in those alone goes unnoticed. The JSON
    // library keeps object keys sorted, so the text does not depend on the order in which they are
    // listed.
    json state{{"frame", world.frame()},
               {"room", world.room().name},
               {"estado", estado},
               {"instances", instances_json(world)},
               {"random", world.random().state_hash()}};
    // Sixteen hex digits and the closing null. Padding with zeros keeps the width fixed: 0x1f
    // becomes 000000000000001f.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", (unsigned long long)fnv1a(state.dump()));
    return text;
}

}  // namespace cli
