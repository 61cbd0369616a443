/*
 * Checks how a level ends: the controller completes it when a player is in the marker's column
 * with nothing between, or fails it when no player is left. Either way black bars grow, the end is
 * shown, a confirm starts a fade, and the map room opens with progress, cherries and power-ups
 * stored in t.e(). The tests place players, run frames and read the controller, that state, the
 * sounds and the screen. The level and world are selected before the room is entered, while the
 * controller can be read only once it is loaded.
 */
#include "game/level/controle_fase.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/numbers.hpp"
#include "fase_de_teste.hpp"
#include "game/frontend/pause.hpp"
#include "game/input/controles.hpp"
#include "game/level/jogadores.hpp"
#include "game/player/bolha.hpp"
#include "game/player/dano.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

// Far from x = 500, where the tests put players that must not finish the level.
constexpr double kMarcaX = 3000;
constexpr double kNoChao = FaseDeTeste::kChaoY - 45;  // a player's origin when standing

// Removes every player as the frame begins, before the controller looks.
struct Teste_Matador : engine::Instance {
    void on_begin_step() override {
        for (Jogador* j : jogadores(world())) world().destroy(*j);
    }
};
// Ties the type to the name that colocar uses to place it in a room.
const engine::TypeDef<Teste_Matador> matador_def{"Teste_Matador", ""};

class Controle : public ::testing::Test {
  protected:
    // Adds the end marker to whatever the test places. No player is placed here: a test adds its
    // own before the first frame, or the level fails.
    void entrar(std::vector<engine::PlacedInstance> extras = {}) {
        extras.push_back(colocar("Final_Fase", kMarcaX, FaseDeTeste::kChaoY - 1));
        t.adicionar_sala(t.sala_plana("rm_Teste_Fase", FaseDeTeste::kSalaTeste, std::move(extras)));
        t.world->enter_room("rm_Teste_Fase");
    }
    // Dereferences the controller without a check, so it may be used only while the level room is
    // loaded, not after the return to the map.
    Controle_Fase& c() { return *controle_fase(*t.world); }
    // Holds the button for exactly one frame. Slots count from 1 here but from 0 in t.jogador, so
    // the default is the player made with slot 0.
    void apertar_pulo(int slot = 1) {
        const int k = tecla(t.e(), slot, Botao::O);
        t.apertar(k);
        t.quadro();
        t.soltar(k);
    }
    // Completes the level at once, waits for the end screen and confirms.
    void completar_e_confirmar() {
        t.jogador(0, kMarcaX, kNoChao);
        // The bars fill in 36 frames, and a confirm before that is ignored. After the press, ten
        // frames of fade and one for the room change make the 11 below.
        t.quadros(40);
        ASSERT_EQ(c().status, 1);
        ASSERT_EQ(c().sair_da_fase, 1);
        apertar_pulo();
        t.quadros(11);
    }
    // Of `jogando` players, the first dies with lives left.
    void morrer_com_vidas(int jogando) {
        t.e().vidas[0] = {0, 3};
        // Two players stand at 500 and 600, well away from the marker, so only the death can end
        // the level.
        for (int slot = 0; slot < jogando; ++slot) t.jogador(slot, 500 + 100 * slot, kNoChao);
        t.quadro();
        // Called between frames; the next one lets the controller see the result.
        Morrer(*t.jogadores().front());
        t.quadro();
    }
    // Needs a level without players. Status 0 is a failure and 1 a completion, so the assert stops
    // a test that ended the wrong way.
    void falhar_e_confirmar() {
        t.quadros(40);
        ASSERT_EQ(c().status, 0);
        apertar_pulo();
        t.quadros(11);
    }

    FaseDeTeste t;
};

TEST_F(Controle, APlayerHighAboveTheMarkerWithNothingBetweenCompletes) {
    t.e().numero_fase_selecionada = 4;
    entrar();
    // At y 200 the player is far from touching the marker, which shows that sharing its column is
    // enough.
    t.jogador(0, kMarcaX, 200);
    t.quadro();
    EXPECT_EQ(c().fase_terminada, 1);
    EXPECT_EQ(c().status, 1);
    // The first index is the level and the second the world.
    EXPECT_EQ(t.e().fase_terminada[4][0], 1);
    EXPECT_EQ(t.tocados("snd_Passou_Fase"), 1);
}

TEST_F(Controle, AFloorOrAPlatformBetweenThePlayerAndTheMarkerKeepsTheLevelGoing) {
    for (const char* entre : {"Bloqueio_Reto", "Bloqueio_Reto_Atravessavel"}) {
        SCOPED_TRACE(entre);
        // Each pass registers the room again under the same name with the other blocker. It lies
        // at y 800, under the player at 200 and above the marker, and starts 140 px to the
        // marker's left so that it crosses the column.
        t.adicionar_sala(t.sala_plana("rm_Teste_Fase", FaseDeTeste::kSalaTeste,
                                      {colocar("Final_Fase", kMarcaX, FaseDeTeste::kChaoY - 1),
                                       colocar(entre, kMarcaX - 140, 800, {}, 4, 1)}));
        t.world->enter_room("rm_Teste_Fase");
        t.jogador(0, kMarcaX, 200);
        t.quadro();
        EXPECT_EQ(c().fase_terminada, 0);
    }
}

TEST_F(Controle, APlayerBesideTheMarkersColumnDoesNotComplete) {
    entrar();
    // On the floor but 100 px to the side, so being level with the marker does not count.
    t.jogador(0, kMarcaX - 100, kNoChao);
    t.quadros(3);
    EXPECT_EQ(c().fase_terminada, 0);
}

TEST_F(Controle, NoPlayerLeftFailsTheLevel) {
    entrar();
    t.jogador(0, 500, kNoChao);
    t.quadro();
    t.world->destroy(*t.jogadores().front());
    t.quadro();
    EXPECT_EQ(c().fase_terminada, 1);
    EXPECT_EQ(c().status, 0);
    EXPECT_EQ(t.tocados("snd_Perdeu_Fase"), 1);
    EXPECT_FALSE(t.world->audio().music_playing());
}

// A dead player with lives left floats back as a bubble, which is not a player.
TEST_F(Controle, ALonePlayersDeathFailsTheLevelThoughItsBubbleFloats) {
    entrar();
    morrer_com_vidas(1);
    EXPECT_EQ(t.world->count(engine::type<Bolha>()), 1);
    EXPECT_EQ(c().fase_terminada, 1);
    EXPECT_EQ(c().status, 0);
}

TEST_F(Controle, ABubbleBesideALivingPlayerKeepsTheLevelGoing) {
    entrar();
    morrer_com_vidas(2);
    EXPECT_EQ(t.world->count(engine::type<Bolha>()), 1);
    t.quadros(30);
    EXPECT_EQ(c().fase_terminada, 0);
}

TEST_F(Controle, FailureIsTestedFirstAndWinsOverTheMarkerInTheSameFrame) {
    t.e().numero_fase_selecionada = 2;
    // The killer empties the level at the start of the very frame in which the player stands at
    // the marker, so both endings compete.
    entrar({colocar("Teste_Matador", 0, 0)});
    t.jogador(0, kMarcaX, kNoChao);
    t.quadro();
    EXPECT_EQ(c().status, 0);
    EXPECT_EQ(c().fase_terminada, 1);
    EXPECT_EQ(t.e().fase_terminada[2][0], 0);
    EXPECT_EQ(t.tocados("snd_Passou_Fase"), 0);
    // The level stays without players for these frames, yet the failure is handled, and heard,
    // only once.
    t.quadros(3);
    EXPECT_EQ(t.tocados("snd_Perdeu_Fase"), 1);
}

TEST_F(Controle, CompletionDropsEveryEnemy) {
    entrar({colocar("Teste_Inimigo", 1000, 1000), colocar("Teste_Inimigo", 1200, 1000)});
    t.jogador(0, kMarcaX, kNoChao);
    t.quadro();
    // The search by the parent type also finds the Teste_Inimigo placed above.
    EXPECT_TRUE(instancias(*t.world, "Inimigo_Pai").empty());
}

// Each enemy leaves as the falling picture of itself: its sprite and its facing, from frame 0.
TEST_F(Controle, OnCompletionEachEnemyFallsAwayWithItsSpriteAndFacing) {
    entrar({colocar("Teste_Inimigo", 1000, 1000), colocar("Teste_Inimigo", 1500, 1100)});
    std::vector<engine::Instance*> inimigos = instancias(*t.world, "Inimigo_Pai");
    ASSERT_EQ(inimigos.size(), 2u);
    const engine::SpriteId looks[] = {t.sprites.find("spr_Hud"), t.sprites.find("spr_Toque")};
    const double facings[] = {-1, 1};
    struct Antes {
        double x, y;
    };
    // The positions are copied because the enemies are gone after the completing frame and their
    // pointers must not be read then.
    std::vector<Antes> antes;
    for (int i = 0; i < 2; ++i) {
        inimigos[i]->sprite_index = looks[i];
        // Frame 3 and the red blend differ from what the body should have, so copying them along
        // with the sprite and facing would show.
        inimigos[i]->image_index = 3;
        inimigos[i]->image_xscale = facings[i];
        inimigos[i]->image_blend = engine::Color::hex(0xFF0000);
        antes.push_back({inimigos[i]->x, inimigos[i]->y});
    }
    t.jogador(0, kMarcaX, kNoChao);
    t.quadro();
    EXPECT_TRUE(instancias(*t.world, "Inimigo_Pai").empty());
    std::vector<Inimigo_Destruido*> corpos = t.world->all_of<Inimigo_Destruido>();
    ASSERT_EQ(corpos.size(), 2u);
    // Makes the bodies match the order of looks and antes whatever order the world lists them in;
    // 500 px apart, a small first movement cannot swap them.
    std::sort(corpos.begin(), corpos.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(corpos[i]->sprite_index, looks[i]);
        EXPECT_EQ(corpos[i]->image_xscale, facings[i]);
        EXPECT_EQ(corpos[i]->image_index, 0);
        EXPECT_EQ(corpos[i]->image_blend, engine::kWhite);
        // The 10 px leave room for a body that has already moved in its first frame.
        EXPECT_NEAR(corpos[i]->x, antes[i].x, 10);
        EXPECT_NEAR(corpos[i]->y, antes[i].y, 10);
    }
    t.quadros(20);
    for (int i = 0; i < 2; ++i) EXPECT_GT(corpos[i]->y, antes[i].y + 50) << i;
}

TEST_F(Controle, TheLevelMakesItsPauseAndTheStartButtonPausesIt) {
    entrar();
    ASSERT_EQ(t.world->count<Pause>(), 1);
    Jogador* j = t.jogador(0, 500, kNoChao);
    t.quadros(5);
    const int start = tecla(t.e(), 1, Botao::Start);
    t.apertar(start);
    t.quadro();
    t.soltar(start);
    EXPECT_EQ(t.world->first<Pause>()->pause, 1);
    const double x = j->x;
    // Holding right would move a player in a running level, so an unchanged x over ten frames
    // shows that the pause holds it.
    t.apertar(tecla(t.e(), 1, Botao::Direita));
    t.quadros(10);
    EXPECT_DOUBLE_EQ(j->x, x);
}

TEST_F(Controle, CompletingLevelFourOpensLevelFive) {
    t.e().numero_fase_selecionada = 4;
    t.e().mundo_selecionado = 0;
    entrar();
    completar_e_confirmar();
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    // Zero means open. The selection stays at 4, one below the level just opened.
    EXPECT_EQ(t.e().fase_bloqueada[5][0], 0);
    EXPECT_EQ(t.e().numero_fase_selecionada, 4);
    EXPECT_EQ(t.e().mundo_selecionado, 0);
}

TEST_F(Controle, CompletingTheLastLevelOfWorldZeroOpensTheFirstOfWorldOne) {
    t.e().numero_fase_selecionada = 11;
    t.e().mundo_selecionado = 0;
    entrar();
    completar_e_confirmar();
    // Index 11 is the world's last level. The selection again ends one below the opened level,
    // which is now level 0 of world 1, hence -1.
    EXPECT_EQ(t.e().numero_fase_selecionada, -1);
    EXPECT_EQ(t.e().mundo_selecionado, 1);
    EXPECT_EQ(t.e().fase_bloqueada[0][1], 0);
    EXPECT_EQ(t.e().fase_terminada[11][0], 1);
}

TEST_F(Controle, CompletingTheLastLevelOfTheLastWorldLeavesTheSelectionOnAWorldThatExists) {
    t.e().numero_fase_selecionada = 11;
    t.e().mundo_selecionado = 4;
    t.e().mundo_Atual = 4;
    entrar();
    completar_e_confirmar();
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_5");
    // World 4 has no successor, so the selection must not move on to 5 as it does after the other
    // worlds' last level.
    EXPECT_EQ(t.e().mundo_selecionado, 4);
    EXPECT_EQ(t.e().fase_terminada[11][4], 1);
}

TEST_F(Controle, CompletionClearsTheCheckpointAndKeepsTheCherriesTakenInThisRun) {
    t.e().numero_fase_selecionada = 3;
    t.e().checkpoint_status = 1;
    t.e().fase_cherry0[3][0] = 1;
    entrar();
    // Stands for a cherry picked up in this run, set after entry because the controller must
    // exist. Cherry 0 was stored earlier, so the result joins both: 1, 0, 1.
    c().temp_cherry2 = 1;
    completar_e_confirmar();
    EXPECT_EQ(t.e().checkpoint_status, 0);
    EXPECT_EQ(t.e().fase_cherry0[3][0], 1);
    EXPECT_EQ(t.e().fase_cherry1[3][0], 0);
    EXPECT_EQ(t.e().fase_cherry2[3][0], 1);
}

TEST_F(Controle, AfterAFailureNoSlotKeepsItsPowerUpAndTheCursorStepsBack) {
    t.e().numero_fase_selecionada = 6;
    t.e().power_up = {2, 4, 0, 1};
    t.e().checkpoint_status = 1;
    entrar();
    // No player was added, so the level fails by itself on its first frame.
    falhar_e_confirmar();
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    for (int p = 0; p < 4; ++p) EXPECT_EQ(t.e().power_up[p], -1) << p;
    EXPECT_EQ(t.e().numero_fase_selecionada, 5);
    // Unlike a completion, a failure keeps the checkpoint, so the next try can resume from it.
    EXPECT_EQ(t.e().checkpoint_status, 1);
    EXPECT_EQ(t.e().fase_terminada[6][0], 0);
}

TEST_F(Controle, AfterACompletionLivingPlayersStoreTheirPowerUpAndTheDeadKeepTheirs) {
    t.e().power_up = {2, 4, 0, -1};
    entrar();
    engine::Instance* vivo = t.jogador(0, 500, kNoChao, 2);
    engine::Instance* morto = t.jogador(1, 600, kNoChao, 4);
    t.quadro();
    // Changes the living player's power-up from 2 to 1 during the level, so the stored 1 must come
    // from the player and not from the old value. The dead player's slot keeps 4, and slots 2 and
    // 3, which did not play, keep 0 and -1.
    escrever_campo(*vivo, "power_up", 1);
    t.world->destroy(*morto);
    // Moved to the marker only now, so the level cannot complete before the other player is gone.
    vivo->x = kMarcaX;
    t.quadros(40);
    apertar_pulo();
    t.quadros(11);
    EXPECT_EQ(t.e().power_up[0], 1);
    EXPECT_EQ(t.e().power_up[1], 4);
    EXPECT_EQ(t.e().power_up[2], 0);
    EXPECT_EQ(t.e().power_up[3], -1);
}

TEST_F(Controle, TheBarsGrowTenAFrameAndOnlyThenIsTheEndShown) {
    entrar();
    t.jogador(0, kMarcaX, kNoChao);
    // At 10 px a frame the bars reach 360 on frame 36, and the end text and the permission to
    // leave come on that same frame, not one later.
    for (int i = 1; i <= 36; ++i) {
        t.quadro();
        EXPECT_DOUBLE_EQ(c().tamanho_caixa_preta, 10 * i);
        EXPECT_EQ(c().sair_da_fase, i == 36 ? 1 : 0) << i;
        EXPECT_EQ(t.tela.shows("Level Completed!"), i == 36) << i;
    }
    // More frames must not push the bars past 360.
    t.quadros(5);
    EXPECT_DOUBLE_EQ(c().tamanho_caixa_preta, 360);
}

TEST_F(Controle, AConfirmBeforeTheBarsAreFullDoesNothingAndAfterStartsOneFade) {
    entrar();
    t.jogador(0, kMarcaX, kNoChao);
    t.quadros(10);
    apertar_pulo();
    t.quadros(5);
    // The press came on frame 11, with the bars at 110, and left nothing pending: -1 is a timer
    // that is not running.
    EXPECT_EQ(c().alarm[Controle_Fase::kTimerSaida], -1);
    EXPECT_TRUE(engine::num::eq(t.e().transicao, 0));
    t.quadros(30);
    ASSERT_EQ(c().sair_da_fase, 1);
    apertar_pulo();
    for (int i = 1; i <= 10; ++i) {
        // The second player confirms in the middle of the fade, which must go on evenly instead of
        // starting over. The helper runs a frame itself, so either branch advances exactly one.
        if (i == 4)
            apertar_pulo(2);
        else
            t.quadro();
        EXPECT_NEAR(t.e().transicao, 0.1 * i, 1e-9) << i;
        EXPECT_EQ(t.world->room().name, "rm_Teste_Fase");
    }
    t.quadro();
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    // The fade level is kept in t.e() and so survives the room change; the map then clears from
    // 0.9 down to 0.
    for (int i = 1; i <= 10; ++i) {
        t.quadro();
        EXPECT_NEAR(t.e().transicao, 1 - 0.1 * i, 1e-9) << i;
    }
}

TEST_F(Controle, ATouchAnywhereConfirms) {
    entrar();
    t.jogador(0, kMarcaX, kNoChao);
    t.quadros(40);
    t.tocar_tela();
    t.quadro();
    // An armed exit timer is enough proof here, since the key test follows the fade to its end.
    EXPECT_NE(c().alarm[Controle_Fase::kTimerSaida], -1);
}

TEST_F(Controle, TheLevelMusicStartsAgainWheneverItStops) {
    t.e().musica = 3;
    entrar();
    t.jogador(0, 500, kNoChao);
    t.quadro();
    EXPECT_EQ(t.musica(), t.nome_da_faixa(3));
    t.world->audio().music_stop();
    t.quadro();
    EXPECT_EQ(t.musica(), t.nome_da_faixa(3));
    ASSERT_FALSE(t.som.music.empty());
    // The restarted track must loop, or it would stop again at its end.
    EXPECT_TRUE(t.som.music.back().loop);
}

TEST_F(Controle, TheHiddenCoinsJingleSilencesTheMusicAndAStoryKeepsItOff) {
    t.e().musica = 3;
    entrar();
    t.jogador(0, 500, kNoChao);
    t.quadro();
    t.world->audio().play("snd_Pegou_Todas_Moedas_Inv");
    t.quadro();
    EXPECT_EQ(t.musica(), "");
    // Forty frames outlast the jingle, after which the controller starts the track again.
    t.quadros(40);
    EXPECT_EQ(t.musica(), t.nome_da_faixa(3));
    c().historia = 1;
    // The music is stopped by hand, so the silence shows that the controller does not restart it
    // while historia is 1.
    t.world->audio().music_stop();
    t.quadros(3);
    EXPECT_EQ(t.musica(), "");
}

TEST_F(Controle, TheLastLevelOfWorldZeroKeepsItsMusicOnCompletion) {
    t.e().musica = 6;
    // Uses the level's real room name, because this ending differs from the one tested in
    // rm_Teste_Fase: no completion sound, and the track plays on.
    engine::RoomDef sala = t.sala_plana("rm_Fase_GreenLands_12", 21,
                                        {colocar("Final_Fase", kMarcaX, FaseDeTeste::kChaoY - 1)});
    t.adicionar_sala(sala);
    t.e().jogador = {0, 0, 0, 0};
    t.world->enter_room("rm_Fase_GreenLands_12");
    t.world->audio().music_play(6, false);
    t.jogador(0, kMarcaX, kNoChao);
    t.quadro();
    EXPECT_EQ(c().status, 1);
    EXPECT_EQ(t.tocados("snd_Passou_Fase"), 0);
    EXPECT_EQ(t.musica(), "mus_Fase_Final_Green");
}

TEST_F(Controle, OnAPhoneTheEndOfALevelShowsTheBanner) {
    // The platform is chosen at construction, so this test builds its own level instead of using
    // the fixture's. With no player in it the level ends on the first frame.
    FaseDeTeste telefone(engine::PlatformKind::Phone);
    telefone.adicionar_sala(telefone.sala_plana("rm_Teste_Fase", FaseDeTeste::kSalaTeste));
    telefone.world->enter_room("rm_Teste_Fase");
    telefone.quadro();
    bool banner = false;
    for (const std::string& chamada : telefone.anuncios.calls())
        banner |= chamada.find("banner") != std::string::npos;
    EXPECT_TRUE(banner);
}

TEST_F(Controle, TheFloorFillCoversTheEmptyCellsBelow910AndLiftsTheLoadingCover) {
    engine::RoomDef sala = t.sala_plana("rm_Teste_Fase", FaseDeTeste::kSalaTeste);
    // At 70 px a cell the room has 10 columns, and from y 910 down to 1190 there are 4 rows: 910,
    // 980, 1050 and 1120.
    sala.width = 700;
    sala.height = 1190;
    sala.view.y = 0;
    engine::TileLayerDef camada;
    camada.depth = 1000000;
    camada.tiles.push_back(engine::Tile{0, 0, 0, 70, 70, 70, 910});
    sala.tile_layers.push_back(camada);
    // The first instance of the flat room must be the controller, as it takes the loading flag and
    // the timer given here. With 2 frames on the timer, the cover shows on the first and is gone
    // on the second.
    sala.instances.front().params.push_back({"carregando_fase", 1.0});
    engine::PlacedStatement timer;
    timer.timer = Controle_Fase::kTimerChao;
    timer.frames = 2;
    sala.instances.front().statements.push_back(timer);
    t.adicionar_sala(sala);
    t.world->enter_room("rm_Teste_Fase");
    t.e().jogador = {0, 0, 0, 0};
    t.quadro();
    EXPECT_TRUE(t.tela.shows("Loading Level..."));
    t.quadro();
    EXPECT_EQ(c().carregando_fase, 0);
    EXPECT_FALSE(t.tela.shows("Loading Level..."));
    const engine::TileLayer* chao = t.world->tile_layer_at_depth(1000000);
    ASSERT_NE(chao, nullptr);
    // 10 columns by 4 rows make 40 tiles, one of them the tile placed at (70, 910), so the fill
    // adds 39. Counting that cell on its own shows that it was not covered twice.
    EXPECT_EQ(chao->tiles.size(), 10u * 4u);
    int em_70_910 = 0;
    for (const engine::Tile& tile : chao->tiles) {
        em_70_910 += tile.x == 70 && tile.y == 910;
        if (tile.tileset == t.sprites.find("spr_Tileset_1")) {
            EXPECT_EQ(tile.left, 520);
            EXPECT_EQ(tile.top, 224);
        }
    }
    EXPECT_EQ(em_70_910, 1);
}

}  // namespace
}  // namespace game
