#pragma once

#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/world.hpp"
#include "game/state/estado_jogo.hpp"

namespace game {

// The running game as the world carries it.
struct Jogo : engine::GameContext {
    Estado_Jogo estado;
    std::string save_dir;  // where save_one.ini lives
    // Save files that exist but could not be read: the run leaves them as they are.
    std::set<std::string> saves_intocados;
};

Jogo& jogo(engine::World& world);
Estado_Jogo& estado(engine::World& world);

// The two instances that live for the whole run: the gamepad poller and the screen fade.
void create_globals(engine::World& world);

// The game-state part of the boot, shared by the intro room and by starting in any room:
// the button glyphs, Inic_Jogo, the second load of the save file and the texts.
void boot_state(engine::World& world);

// Every field by its name; tables as nested arrays, rooms as room numbers.
void estado_to_json(const Estado_Jogo& e, nlohmann::json& out);

// "FIELD=VALUE" with as many indices as the field has, e.g. jogador[0]=1, vidas[2][1]=5;
// a room-valued field takes a room name (or a room number). False with `error` set when
// the field, an index or the value is wrong. Setting `lingua` fills the texts in that language.
bool set_estado_field(Estado_Jogo& e, const std::string& assignment,
                      const engine::RoomRegistry& rooms, std::string& error);

// $XDG_DATA_HOME/cerejeira or ~/.local/share/cerejeira, created if missing.
std::string default_save_dir();

}  // namespace game
