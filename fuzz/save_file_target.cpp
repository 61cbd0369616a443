#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/targets.hpp"
#include "game/game.hpp"
#include "game/state/mundos.hpp"
#include "game/state/save_file.hpp"

namespace fuzz {

namespace {

bool digit(double v) {
    return v >= 0 && v <= 9;
}

// What any save, however broken, must leave: the HUD's digits, a world that exists, finite
// numbers everywhere and the first level open.
bool sound_state(const game::Estado_Jogo& e) {
    for (const auto& vidas : e.vidas)
        if (!digit(vidas[0]) || !digit(vidas[1])) return false;
    if (!digit(e.moedas[0]) || !digit(e.moedas[1])) return false;
    if (!(e.mundo_Atual >= 0 && e.mundo_Atual <= game::kMundos - 1)) return false;
    if (!std::isfinite(e.jogador_mapa_x) || !std::isfinite(e.jogador_mapa_y)) return false;
    return e.fase_bloqueada[0][0] == 0;
}

}  // namespace

bool save_file(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::Estado_Jogo lido;
    game::Inic_Mundos(lido);
    game::Ler_Save(lido, text);
    if (!sound_state(lido)) return false;

    // Written and read again, the state comes back exactly, whatever else the file held.
    auto escrito = game::Texto_Save(lido, text);
    if (!escrito) return true;
    game::Estado_Jogo relido;
    game::Inic_Mundos(relido);
    game::Ler_Save(relido, *escrito);
    nlohmann::json a, b;
    game::estado_to_json(lido, a);
    game::estado_to_json(relido, b);
    return a == b;
}

}  // namespace fuzz
