#include <gtest/gtest.h>

#include "assets/asset_test_support.hpp"
#include "cli/input_script.hpp"
#include "game/state/inic_jogo.hpp"
#include "support/game_world.hpp"
#include "support/registries.hpp"

namespace game {
namespace {

void colocar(engine::RoomDef& sala, const char* tipo, double x, double y, double xs = 1,
             double ys = 1) {
    sala.instances.push_back(testsupport::colocar(tipo, x, y, {}, xs, ys));
}

// The game's own assets and rooms, except that the first GreenLands level is floored over its
// pit with an end marker close by (the real course is played by the binary's play-through
// test), and that the level-entry room holds its entry screen.
engine::RoomRegistry salas_com_fase_curta() {
    engine::RoomRegistry salas = assettest::game_assets().rooms;
    engine::RoomDef fase = *salas.find("rm_Fase_GreenLands_1");
    colocar(fase, "Bloqueio_Reto", 0, 815, fase.width / 70, 4);
    colocar(fase, "Final_Fase", 800, 814);
    salas.add(fase);
    engine::RoomDef entrada = *salas.find("rm_Intro_Fase");
    if (entrada.instances.empty()) colocar(entrada, "Intro_Fase", 0, 0);
    salas.add(entrada);
    return salas;
}

// Boot, the maker's line, Play, player 1 joins and confirms and starts, a little walk on the
// GreenLands map back to level 1, in through the opening scene (skipped with Y) and the entry
// screen (skipped with jump), a run to the end marker, the confirm of the end screen, and the
// map again.
constexpr const char* kRoteiro = R"(
220 key down G
221 key up G
250 key down G
251 key up G
260 key down G
261 key up G
270 key down G
271 key up G
300 key down D
320 key up D
321 key down A
341 key up A
350 key down G
351 key up G
375 key down Y
376 key up Y
420 key down G
421 key up G
450 key down D
620 key up D
670 key down G
671 key up G
)";

TEST(JogoInteiro, FromTheBootThroughALevelAndBackToTheMapWithTheNextLevelOpen) {
    const assets::Assets& a = assettest::game_assets();
    const engine::RoomRegistry salas = salas_com_fase_curta();
    testsupport::GameWorld t;
    t.start(testsupport::world_setup(a.sprites, a.sounds, salas));
    t.world->enter_room("rm_Intro");

    const cli::InputScript roteiro = cli::parse_input_script(kRoteiro, "roteiro");
    std::vector<std::string> salas_vistas{t.world->room().name};
    for (std::int64_t f = 0; f < 740; ++f) {
        auto it = roteiro.events.find(f);
        if (it != roteiro.events.end()) t.eventos = it->second;
        t.quadro();
        if (t.world->room().name != salas_vistas.back())
            salas_vistas.push_back(t.world->room().name);
    }
    const std::vector<std::string> esperadas = {
        "rm_Intro", "rm_Menu_Principal", "rm_Menu_Personagens",  "rm_Menu_Fases_Mundo_1",
        "rm_Cena1", "rm_Intro_Fase",     "rm_Fase_GreenLands_1", "rm_Menu_Fases_Mundo_1"};
    EXPECT_EQ(salas_vistas, esperadas);
    const Estado_Jogo& e = t.e();
    EXPECT_EQ(e.fase_terminada[0][0], 1);
    EXPECT_EQ(e.fase_bloqueada[1][0], 0);

    Jogo relido;
    relido.save_dir = t.pasta.str();
    Inic_Jogo(relido);  // a fresh start reads the file back
    EXPECT_EQ(relido.estado.fase_terminada[0][0], 1);
    EXPECT_EQ(relido.estado.fase_bloqueada[1][0], 0);
    EXPECT_EQ(relido.estado.fase_bloqueada[2][0], 1);
}

}  // namespace
}  // namespace game
