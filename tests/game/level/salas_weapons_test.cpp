/*
 * Checks the plane and weapon pieces placed in the real levels in two ways. The first two tests
 * count placed types in the loaded room definitions and compare them with the two sets of room
 * names below, with no game running. The last test plays the flown levels through a fixture that
 * boards a plane, flies it by key presses and reports whether the level was completed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assets/asset_test_support.hpp"
#include "game/airplane/aviao.hpp"
#include "game/airplane/muro_aviao.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/final_fase.hpp"
#include "game/level/sala_real.hpp"
#include "game/player/jogador.hpp"

namespace game {
namespace {

// A level named in neither set must hold none of the counted pieces, so a level that gains planes
// or turrets has to be added here too.
const std::set<std::string> kVoadas = {"rm_Fase_Ice_8", "rm_Fase_Mushroom_7", "rm_Fase_Kids_8"};
const std::set<std::string> kArmadas = {"rm_Fase_Mushroom_8", "rm_Fase_Mushroom_9",
                                        "rm_Fase_Candy_6"};

// An unknown room gives an empty map. A type that was not placed reads as 0 through operator[],
// which inserts the key, so callers keep a copy that is not const.
std::map<std::string, int> tipos(const std::string& sala) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find(sala);
    std::map<std::string, int> n;
    if (!def) return n;
    for (const engine::PlacedInstance& p : def->instances) ++n[p.type];
    return n;
}

// Read from the room files alone: no game needs to run.
TEST(SalasArmas, PlanesWallsAndCansStandOnlyInTheFlownLevels) {
    for (const SalaFase& sala : salas_fase()) {
        SCOPED_TRACE(sala.nome);
        std::map<std::string, int> n = tipos(sala.nome);
        const bool voada = kVoadas.contains(sala.nome);
        EXPECT_EQ(n["Aviao"], voada ? 3 : 0);
        EXPECT_EQ(n["Muro_Aviao"] > 0, voada);
        // A flown level needs 3 to 6 cans: this line sets the lower bound and the next the upper.
        // Elsewhere one or two cans would pass here, and it is the next line that forces the count
        // to 0.
        EXPECT_EQ(n["Combustivel"] >= 3, voada);
        EXPECT_LE(n["Combustivel"], voada ? 6 : 0);
    }
}

TEST(SalasArmas, TurretsLaunchersAndRocksStandInTheArmedLevels) {
    for (const SalaFase& sala : salas_fase()) {
        SCOPED_TRACE(sala.nome);
        std::map<std::string, int> n = tipos(sala.nome);
        const int esperado = kArmadas.contains(sala.nome) ? 1 : 0;
        for (const char* t : {"Arma_Laser", "Arma_Missil", "Pedra_Inimiga"})
            EXPECT_EQ(n[t], esperado) << t;
    }
}

// A flown level, with a pilot who flaps whenever the plane has sunk below a cruising height and
// is not rising: about the most a tank of fuel can carry it.
class Voo : public salatest::SalaReal {
  protected:
    // Holds Up for at most 30 frames, until the player's aviao field is set, then lets go. A flown
    // level has three planes, so the boarded one is found by its pilot's id; null means no plane
    // took the player.
    Aviao* embarcar() {
        entrar();
        quadro();
        Jogador* j = world->first<Jogador>();
        EXPECT_NE(j, nullptr);
        tecla(tecla_de(Botao::Cima), true);
        for (int i = 0; i < 30 && j->aviao == 0; ++i) quadro();
        tecla(tecla_de(Botao::Cima), false);
        quadro();
        for (Aviao* a : world->all_of<Aviao>())
            if (a->piloto.id == j->id()) return a;
        return nullptr;
    }
    int tecla_de(int botao) { return game::tecla(jogo.estado, 1, botao); }

    // Flies until the level is over or the plane is gone; true if the level was completed.
    bool voar(Aviao* a, double cruzeiro) {
        const engine::InstanceId id = a->id();
        bool apertado = false;
        for (int i = 0; i < 5000; ++i) {
            // The end of the level is tested before the plane's absence, so if both come in one
            // frame the level's status decides.
            Controle_Fase* c = world->first<Controle_Fase>();
            if (c && c->fase_terminada) return c->status == 1;
            if (!world->get_even_inactive(id)) return false;
            // A larger y is lower, so this flaps below the cruising height while sinking by at
            // least 1 a frame. The key is released on the frame after a press, which makes the
            // next flap a new press.
            const bool bater = !apertado && a->y > cruzeiro && a->vs >= 1;
            if (apertado || bater) tecla(tecla_de(Botao::O), bater);
            apertado = bater;
            quadro();
        }
        return false;
    }
};

TEST_P(Voo, FullFuelAndTheCansFinishTheLevelButFullFuelAloneDoesNot) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find(sala().nome);
    ASSERT_NE(def, nullptr);
    for (bool latas : {true, false}) {
        SCOPED_TRACE(latas ? "with the cans" : "without them");
        Aviao* a = embarcar();
        ASSERT_NE(a, nullptr);
        const double chao = a->bbox().bottom;
        if (!latas)
            for (Combustivel* l : world->all_of<Combustivel>()) world->remove_silently(*l);
        EXPECT_EQ(voar(a, chao - 310), latas);
    }
}

INSTANTIATE_TEST_SUITE_P(Voadas, Voo, ::testing::Values(19, 30, 43), salatest::nome_do_teste);

}  // namespace
}  // namespace game
