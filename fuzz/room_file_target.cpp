#include <cmath>
#include <string>

#include "assets/assets.hpp"
#include "assets/loaders.hpp"
#include "fuzz/targets.hpp"

namespace fuzz {

namespace {

// The game's own sprites and plain object types, which rooms name.
const engine::SpriteRegistry& sprites() {
    static const engine::SpriteRegistry registry = [] {
        engine::SpriteRegistry s;
        assets::load_sprite_manifests(CEREJEIRA_SOURCE_ASSETS, s);
        assets::register_plain_types(std::string(CEREJEIRA_SOURCE_ASSETS) + "/types.json", s);
        return s;
    }();
    return registry;
}

bool finite(double v) {
    return std::isfinite(v);
}

}  // namespace

bool room_file(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Beside the game's rooms, so that a tileset named by a file is looked for where the
    // real ones are.
    const std::string path = std::string(CEREJEIRA_SOURCE_ASSETS) + "/rooms/rm_Fuzz.tmj";
    engine::RoomDef room;
    try {
        room = assets::parse_room_text(text, path, sprites());
    } catch (const assets::AssetError& e) {
        const std::string m = e.what();
        return m.rfind(path + ": ", 0) == 0 && m.find('\n') == std::string::npos;
    }
    if (!finite(room.width) || !finite(room.height)) return false;
    for (const auto& p : room.instances)
        if (!finite(p.x) || !finite(p.y) || !finite(p.xscale) || !finite(p.yscale)) return false;
    for (const auto& layer : room.tile_layers)
        for (const auto& t : layer.tiles)
            if (!finite(t.x) || !finite(t.y) || t.left < 0 || t.top < 0) return false;
    return true;
}

}  // namespace fuzz
