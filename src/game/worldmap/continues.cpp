/*
 * Gives lives to slots that have run out, counts those continues later from the same list, which
 * the caller must keep between the two calls, and erases the save.
 */
#include "game/worldmap/continues.hpp"

#include <filesystem>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/inic_jogo.hpp"
#include "game/state/save_file.hpp"

namespace game {

bool Dar_Continues(Estado_Jogo& e, Lista_Continues& lista) {
    lista.fill(-1);
    std::size_t n = 0;
    for (int p = 0; p < kSlots; ++p) {
        // Both counters must be zero; a slot holding 0 and 2 is passed over and keeps what it has.
        if (!engine::num::eq(e.vidas[p][0], 0) || !engine::num::eq(e.vidas[p][1], 0)) continue;
        e.vidas[p][1] = 3;
        lista[n++] = p;
    }
    // The list fills from the front, so an empty first entry means nobody was listed.
    return lista[0] != -1;
}

void Contar_Continues(Estado_Jogo& e, const Lista_Continues& lista) {
    for (int p : lista)
        if (p >= 0) e.continues_usados[p] += 1;
}

bool Apagar_Dados(engine::World& world) {
    Jogo& j = jogo(world);
    std::error_code erro;
    const std::filesystem::path arquivo = caminho_save(j, j.estado.salvo_escolhindo);
    if (!std::filesystem::exists(arquivo, erro)) return false;
    // A file the game could not read may still hold progress: it is never erased unread.
    if (j.saves_intocados.count(arquivo.string())) return false;
    if (!std::filesystem::remove(arquivo, erro)) return false;
    Inic_Jogo(j);
    return true;
}

}  // namespace game
