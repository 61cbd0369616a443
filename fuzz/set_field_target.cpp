/*
 * Treats arbitrary bytes as one field assignment on a freshly initialised state. A refusal passes
 * only with a non-empty, one-line error, and an accepted assignment must leave a state that can be
 * written out as JSON.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "engine/room.hpp"
#include "fuzz/targets.hpp"
#include "game/game.hpp"
#include "game/state/mundos.hpp"

namespace fuzz {

namespace {

const engine::RoomRegistry& rooms() {
    static const engine::RoomRegistry registry = [] {
        engine::RoomRegistry r;
        for (auto [name, number] : {std::pair{"rm_Intro", 0}, std::pair{"rm_Fase_Ice_1", 22}}) {
            engine::RoomDef room;
            room.name = name;
            room.number = number;
            r.add(room);
        }
        return r;
    }();
    return registry;
}

}  // namespace

bool set_field(const std::uint8_t* data, std::size_t size) {
    const std::string assignment(reinterpret_cast<const char*>(data), size);
    game::Estado_Jogo e;
    game::Inic_Mundos(e);
    std::string error;
    if (!game::set_estado_field(e, assignment, rooms(), error))
        return !error.empty() && error.find('\n') == std::string::npos;
    // Whatever was set, the state still reads out as the dump writes it.
    nlohmann::json out;
    game::estado_to_json(e, out);
    // Input bytes that reach a string may not be valid UTF-8; the replace handler substitutes
    // them, where the default one would throw.
    out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

}  // namespace fuzz
