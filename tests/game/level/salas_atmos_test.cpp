#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_test_support.hpp"
#include "game/level/salas_fase.hpp"
#include "game/player/jogador.hpp"
#include "game/state/estado_jogo.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using Salas = std::set<std::string>;

Salas com_prefixo(const std::string& mundo, std::initializer_list<int> niveis) {
    Salas s;
    for (int n : niveis) s.insert("rm_Fase_" + mundo + "_" + std::to_string(n));
    return s;
}

Salas juntar(std::initializer_list<Salas> partes) {
    Salas s;
    for (const Salas& p : partes) s.insert(p.begin(), p.end());
    return s;
}

const Salas kCavernas =
    juntar({com_prefixo("GreenLands", {5}), com_prefixo("Ice", {10}), com_prefixo("Kids", {5})});
const Salas kFrias = juntar({com_prefixo("Ice", {1, 4, 7, 11}), com_prefixo("Kids", {9})});
const Salas kNoites =
    juntar({com_prefixo("Ice", {6}), com_prefixo("Mushroom", {6}), com_prefixo("Kids", {6})});
const Salas kChuvosas =
    juntar({com_prefixo("GreenLands", {8}), com_prefixo("Mushroom", {9}), com_prefixo("Kids", {7}),
            com_prefixo("Candy", {4}), com_prefixo("Mushroom", {11})});
// Rooms kept for layouts of their own, which the atmosphere leaves alone.
const Salas kReservadas = juntar(
    {com_prefixo("GreenLands", {11}), com_prefixo("Ice", {12}), com_prefixo("Mushroom", {1, 2, 12}),
     com_prefixo("Kids", {10, 11, 12}), com_prefixo("Candy", {7, 8, 9, 10, 11, 12})});

Salas todas_menos(std::initializer_list<Salas> fora) {
    Salas s;
    for (const SalaFase& sala : salas_fase()) s.insert(sala.nome);
    for (const Salas& f : fora)
        for (const std::string& n : f) s.erase(n);
    return s;
}

Salas do_mundo(const std::string& mundo, const Salas& fora) {
    Salas s;
    for (const SalaFase& sala : salas_fase())
        if (std::string(sala.nome).starts_with("rm_Fase_" + mundo + "_") && !fora.count(sala.nome))
            s.insert(sala.nome);
    return s;
}

// For every atmosphere type, the level rooms that hold it, and no others.
std::map<std::string, Salas> esperado() {
    const Salas sem_decoracao_comum =
        juntar({kReservadas, kCavernas, do_mundo("Ice", {}), com_prefixo("Mushroom", {10})});
    return {
        {"Nuvens", juntar({todas_menos({kReservadas, kCavernas, kNoites})})},
        {"Estrelas", kNoites},
        // The second boss's arena has its own snow, which the boss's defeat stops.
        {"Neve", juntar({kFrias, com_prefixo("Ice", {12})})},
        {"Temperatura", kFrias},
        {"Chuva", kChuvosas},
        {"Iluminacao", kCavernas},
        // Ghosts' rooms hold a torch too, which drives the ghost off.
        {"Tocha",
         juntar({kCavernas, kFrias, com_prefixo("Mushroom", {6}), com_prefixo("Kids", {6})})},
        {"Items_Ambiente_Caverna", kCavernas},
        {"Items_Ambiente_Gelo", do_mundo("Ice", juntar({kReservadas, kCavernas}))},
        {"Items_Ambiente", todas_menos({sem_decoracao_comum})},
        {"Lava_Subindo", {}},  // made by the start code of the climb, never placed
        // The open air has hills and bushes in front of its sky.
        {"Fundo", juntar({todas_menos({kReservadas, kCavernas, kNoites})})},
    };
}

std::map<std::string, int> contar(const std::string& sala) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find(sala);
    EXPECT_NE(def, nullptr) << sala;
    std::map<std::string, int> n;
    if (def)
        for (const engine::PlacedInstance& p : def->instances) ++n[p.type];
    return n;
}

TEST(SalasAtmosfera, EachTypeStandsInTheRoomsNamedForItAndNoOthers) {
    for (const auto& [tipo, salas] : esperado())
        for (const SalaFase& sala : salas_fase()) {
            const int n = contar(sala.nome)[tipo];
            if (salas.count(sala.nome))
                EXPECT_GE(n, 1) << tipo << " missing from " << sala.nome;
            else
                EXPECT_EQ(n, 0) << tipo << " in " << sala.nome;
        }
}

// One of each weather and condition at most: two cloud layers would draw two skies.
TEST(SalasAtmosfera, NoRoomHoldsTwoOfOneCondition) {
    for (const SalaFase& sala : salas_fase()) {
        std::map<std::string, int> n = contar(sala.nome);
        for (const char* tipo :
             {"Nuvens", "Estrelas", "Neve", "Chuva", "Iluminacao", "Temperatura", "Fundo"})
            EXPECT_LE(n[tipo], 1) << tipo << " in " << sala.nome;
    }
}

// Standing at the start of a cold level is standing in the cold, and no torch is further
// from the previous one than a walker goes before the cold has taken half its warmth.
TEST(SalasAtmosfera, ColdLevelsKeepTheirTorchesApartFromTheStartAndCloseToEachOther) {
    constexpr double kRaioCalor = 180, kMaiorVao = 900;
    for (const std::string& nome : kFrias) {
        const engine::RoomDef* def = assettest::game_assets().rooms.find(nome);
        ASSERT_NE(def, nullptr);
        const SalaFase* sala = sala_fase(nome);
        std::vector<double> tochas;
        for (const engine::PlacedInstance& p : def->instances)
            if (p.type == "Tocha") tochas.push_back(p.x);
        ASSERT_GE(tochas.size(), 3u) << nome;
        for (double x : tochas)
            for (const PontoInicial& p : sala->inicio)
                EXPECT_GT(std::abs(x - p.x), kRaioCalor + 40) << nome;
        for (std::size_t i = 1; i < tochas.size(); ++i)
            EXPECT_LE(tochas[i] - tochas[i - 1], kMaiorVao) << nome;
    }
}

// The climb: every ladder rises above a ledge that stands at its top, so that a climber steps
// off onto it, and the end waits on the last ledge near the top of the room.
TEST(SalasAtmosfera, TheClimbsLaddersEachReachALedgeAndTheEndIsAtTheTop) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find("rm_Fase_Mushroom_10");
    ASSERT_NE(def, nullptr);
    struct Peca {
        double x, y, w, h;
    };
    std::vector<Peca> escadas, ledges;
    const engine::PlacedInstance* fim = nullptr;
    for (const engine::PlacedInstance& p : def->instances) {
        if (p.type == "Escada") escadas.push_back({p.x, p.y, 70 * p.xscale, 70 * p.yscale});
        if (p.type == "Bloqueio_Reto_Atravessavel") ledges.push_back({p.x, p.y, 70, 20});
        if (p.type == "Final_Fase") fim = &p;
    }
    ASSERT_GE(escadas.size(), 10u);
    for (const Peca& e : escadas) {
        bool ledge = false;
        for (const Peca& l : ledges) ledge |= l.x == e.x && l.y > e.y + 80 && l.y < e.y + 200;
        EXPECT_TRUE(ledge) << e.x << " " << e.y;
    }
    ASSERT_NE(fim, nullptr);
    EXPECT_LT(fim->y, 1500);
    bool em_pe = false;
    for (const Peca& l : ledges) em_pe |= fim->x >= l.x && fim->x < l.x + l.w && l.y == fim->y + 1;
    EXPECT_TRUE(em_pe);
}

// In front of each world's sky stand that world's own far hills and near shrubs: the levels of a
// world that play one track show one pair, no two worlds share a picture, the toy world's snowy
// level has a pair of its own, and each pair keeps the sizes the scrolling repeats (a whole view
// wide, the far layer 540 tall and the near one 360).
TEST(SalasAtmosfera, EachWorldHasItsOwnHillsAndShrubsInFrontOfItsSky) {
    const assets::Assets& a = assettest::game_assets();
    using Camadas = std::vector<engine::SpriteId>;
    std::map<std::pair<int, int>, Camadas> por_mundo_e_musica;
    std::map<std::string, Camadas> da_sala;
    std::map<engine::SpriteId, int> mundo_da_figura;
    for (const SalaFase& sala : salas_fase()) {
        if (contar(sala.nome)["Fundo"] == 0) continue;
        SCOPED_TRACE(sala.nome);
        const engine::RoomDef* def = a.rooms.find(sala.nome);
        ASSERT_NE(def, nullptr);
        ASSERT_EQ(def->backgrounds.size(), 3u);
        const Camadas camadas = {def->backgrounds[0].sprite, def->backgrounds[1].sprite,
                                 def->backgrounds[2].sprite};
        da_sala[sala.nome] = camadas;
        auto par = por_mundo_e_musica.emplace(std::pair{sala.mundo, sala.musica}, camadas).first;
        EXPECT_EQ(par->second, camadas) << "another pair than the world's levels of its track";
        for (engine::SpriteId figura : camadas) {
            auto m = mundo_da_figura.emplace(figura, sala.mundo).first;
            EXPECT_EQ(m->second, sala.mundo)
                << a.sprites.get(figura).name << " is world " << m->second << "'s too";
        }
        const engine::SpriteInfo& longe = a.sprites.get(camadas[1]);
        const engine::SpriteInfo& perto = a.sprites.get(camadas[2]);
        EXPECT_EQ(longe.width, 1920);
        EXPECT_EQ(longe.height, 540);
        EXPECT_EQ(perto.width, 1920);
        EXPECT_EQ(perto.height, 360);
        EXPECT_TRUE(def->backgrounds[1].tile_h && def->backgrounds[2].tile_h);
    }
    std::set<int> mundos;
    for (const auto& [figura, mundo] : mundo_da_figura) mundos.insert(mundo);
    EXPECT_EQ(mundos.size(), 5u);
    ASSERT_TRUE(da_sala.count("rm_Fase_Kids_9") && da_sala.count("rm_Fase_Kids_3"));
    EXPECT_NE(da_sala["rm_Fase_Kids_9"][1], da_sala["rm_Fase_Kids_3"][1]);
    EXPECT_NE(da_sala["rm_Fase_Kids_9"][2], da_sala["rm_Fase_Kids_3"][2]);
}

// Walked well into the level, the far hills stand at nine tenths of the camera's left edge and
// the near bushes at seven tenths plus 100, each picture repeated from there across the view.
TEST(SalasAtmosfera, TheHillsAndBushesOfAnOpenAirLevelScrollSlowerThanTheCamera) {
    for (const char* nome : {"rm_Fase_GreenLands_1", "rm_Fase_Ice_4"}) {
        SCOPED_TRACE(nome);
        testsupport::RealGame g;
        const SalaFase* sala = sala_fase(nome);
        ASSERT_NE(sala, nullptr);
        Estado_Jogo& e = g.jogo.estado;
        e.jogador = {1, 0, 0, 0};
        e.mundo_selecionado = e.mundo_Atual = sala->mundo;
        e.numero_fase_selecionada = sala->fase;
        g.world->enter_room(nome);
        g.quadro();
        Jogador* j = g.world->first<Jogador>();
        ASSERT_NE(j, nullptr);
        j->x += 2000;
        for (int i = 0; i < 60; ++i) g.quadro();
        const double esquerda = g.world->view().area.left();
        ASSERT_GT(esquerda, 1000);
        const std::vector<engine::Background>& camadas = g.world->backgrounds();
        ASSERT_EQ(camadas.size(), 3u);
        EXPECT_EQ(camadas[0].offset_x, 0);
        EXPECT_DOUBLE_EQ(camadas[1].offset_x, 0.9 * esquerda);
        EXPECT_DOUBLE_EQ(camadas[2].offset_x, 0.7 * esquerda + 100);
        for (int k : {1, 2}) {
            const engine::SpriteId figura = camadas[k].def.sprite;
            const double largura = g.world->sprites().get(figura).width;
            EXPECT_EQ(largura, 1920);
            std::vector<double> xs;
            for (const auto& s : g.tela.sprites)
                if (s.sprite == figura) xs.push_back(s.x);
            ASSERT_GE(xs.size(), 1u) << k;
            EXPECT_LE(xs.front(), esquerda);
            EXPECT_GE(xs.back() + largura, esquerda + 1920);
            for (double x : xs) {
                const double resto = std::fmod(x - camadas[k].offset_x, largura);
                EXPECT_NEAR(std::min(std::abs(resto), largura - std::abs(resto)), 0, 1e-6) << x;
            }
        }
    }
}

}  // namespace
}  // namespace game
