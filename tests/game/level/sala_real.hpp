#pragma once

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/enemies/inimigo_pai.hpp"
#include "game/level/salas_fase.hpp"
#include "game/state/estado_jogo.hpp"
#include "support/real_game.hpp"

namespace game::salatest {

// A room of the game's assets by name, as its file holds it.
inline const engine::RoomDef& sala(const testsupport::RealGame& g, const std::string& nome) {
    const engine::RoomDef* r = g.world->rooms().find(nome);
    if (!r) throw std::runtime_error("no room " + nome);
    return *r;
}

// The instances a room places of one type, in placement order.
inline std::vector<const engine::PlacedInstance*> do_tipo(const engine::RoomDef& r,
                                                          const std::string& tipo) {
    std::vector<const engine::PlacedInstance*> out;
    for (const engine::PlacedInstance& p : r.instances)
        if (p.type == tipo) out.push_back(&p);
    return out;
}

// A type of object and the level rooms that hold it.
struct Lugar {
    const char* tipo;
    std::vector<const char*> salas;
};

// Each type stands in each of its rooms, somewhere between the start (a player's width from
// the left wall) and the end marker, so that a player meets it on the way.
inline void antes_do_fim(const testsupport::RealGame& g, const std::vector<Lugar>& lugares) {
    for (const Lugar& l : lugares) {
        for (const char* nome : l.salas) {
            const engine::RoomDef& r = sala(g, nome);
            const std::vector<const engine::PlacedInstance*> fim = do_tipo(r, "Final_Fase");
            ASSERT_EQ(fim.size(), 1u) << nome;
            const std::vector<const engine::PlacedInstance*> achados = do_tipo(r, l.tipo);
            EXPECT_FALSE(achados.empty()) << l.tipo << " in " << nome;
            for (const engine::PlacedInstance* p : achados) {
                EXPECT_GE(p->x, 280) << l.tipo << " in " << nome;
                EXPECT_LT(p->x, fim.front()->x) << l.tipo << " in " << nome;
            }
        }
    }
}

// The first solid row under (x, y), or the room's height when there is none.
inline double chao_abaixo(engine::World& w, double x, double y, bool plataformas) {
    while (y < w.room().height && !chao_em(w, x, y, plataformas)) ++y;
    return y;
}

// One of the game's own level rooms, by its place in the level table, as the asset files hold
// it, entered as its world map enters it in a headless world.
class SalaReal : public ::testing::TestWithParam<int>, protected testsupport::RealGame {
  protected:
    const SalaFase& sala() { return salas_fase()[GetParam()]; }
    void entrar(std::array<double, kSlots> jogando = {1, 0, 0, 0}) {
        Estado_Jogo& e = jogo.estado;
        e.jogador = jogando;
        e.mundo_selecionado = e.mundo_Atual = sala().mundo;
        e.numero_fase_selecionada = sala().fase;
        world->enter_room(sala().nome);
    }
};

// A level room's test name: its room name without "rm_Fase_".
inline std::string nome_do_teste(const ::testing::TestParamInfo<int>& info) {
    return std::string(salas_fase()[info.param].nome).substr(8);
}

}  // namespace game::salatest
