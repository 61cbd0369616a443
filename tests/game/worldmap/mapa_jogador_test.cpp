/*
 * Exercises the walker and what it meets on the map: ground, fences, scenery, level nodes and
 * portals. The walker's starting place comes from jogador_mapa_x and jogador_mapa_y, so a test
 * sets these before m.entrar() to put it straight on a node or portal. Standing on one activates
 * it and shows its panel; a confirm then stores the choice in the state and, if the way is open,
 * changes the room. Tests of refused confirms run some extra frames before checking that the room
 * is still the same.
 */
#include <gtest/gtest.h>

#include "game/worldmap/decoracoes.hpp"
#include "game/worldmap/mapa_controle.hpp"
#include "game/worldmap/mapa_de_teste.hpp"
#include "game/worldmap/mapa_info_fase.hpp"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;
using teste::MapaDeTeste;
constexpr int kO = 'G', kY = 'Y', kDireita = 'D', kEsquerda = 'A', kCima = 'W', kBaixo = 'S';

struct Mapa : ::testing::Test {
    MapaDeTeste m;
    teste::JogoDeMenu& t = m.t;
};

TEST_F(Mapa, TheWalkerWearsItsPlayersCharacter) {
    // Characters count from 0 and the sprite names from 1, so 3 wears picture set 4. The choice is
    // read from the slot that walks, here slot 1.
    t.e().personagem_selecionado[1] = 3;
    m.entrar(1);
    EXPECT_EQ(m.walker()->sprite_index, t.sprites.find("spr_Mapa_Jogador4"));
}

TEST_F(Mapa, ButtonsWalkFivePixelsAFrameOnlyOverTheMap) {
    m.entrar(0);
    t.tecla(kDireita, true);
    t.quadro();
    EXPECT_DOUBLE_EQ(m.walker()->x, 333);
    EXPECT_EQ(m.walker()->image_xscale, 1);
    t.tecla(kDireita, false);
    t.tecla(kCima, true);
    // Unchecked, 30 frames would climb 150 pixels. The later frames with the key still down show
    // that the walker has come to rest and is not just slow.
    t.quadros(30);  // above the strip there is nothing to stand on
    const double y = m.walker()->y;
    EXPECT_GT(y, MapaDeTeste::kLinha - 40);
    t.quadros(5);
    EXPECT_DOUBLE_EQ(m.walker()->y, y);
    t.tecla(kCima, false);
    // The walker never gets near x = 0, so the key stays down for all 400 frames and pushes
    // against the end of the grass.
    m.andar_ate(kEsquerda, 0);
    EXPECT_GE(m.walker()->bbox().right, 100 - 32 + 1);  // still on the first grass
}

TEST_F(Mapa, CollidersStopTheButtonsFlushSidewaysAndShortVertically) {
    // The registry hands out constant rooms; the cast lets the test add pieces. This has to come
    // before entry, when the room's instances are created.
    engine::RoomDef& sala = const_cast<engine::RoomDef&>(*t.rooms.find("rm_Menu_Fases_Mundo_1"));
    teste::JogoDeMenu::colocar(sala, "Mapa_Colisor", 400, 200);
    teste::JogoDeMenu::colocar(sala, "Mapa_Colisor", 700, 120);
    // Gives the walker ground on the way up to the second fence; otherwise the missing grass could
    // stop it first.
    teste::JogoDeMenu::colocar(sala, "Mapa_Grama", 700, 250);
    m.entrar(0);
    // The target lies behind the fence at 400, so the walker keeps pushing until its right edge
    // rests exactly on it.
    m.andar_ate(kDireita, 450);
    EXPECT_DOUBLE_EQ(m.walker()->bbox().right, 400);
    EXPECT_FALSE(t.world->first<Mapa_Colisor>()->visible);

    t.e().jogador_mapa_x = 700;
    t.world->enter_room("rm_Menu_Fases_Mundo_1");
    t.tecla(kCima, true);
    t.quadros(30);
    // The gap is measured from the fence's lower edge. Upward the walker stops short of a step
    // that would hit, so anything from 0 to just under one five-pixel step may remain.
    const double folga = m.walker()->bbox().top - 184;
    EXPECT_GE(folga, 0);
    EXPECT_LT(folga, 5);
}

// A map gives its scenery its world's sprite after the pieces were created; the picture each
// shows is one of that sprite's, not of the type's own.
TEST_F(Mapa, SceneryShowsAPictureOfTheSpriteItsMapGivesIt) {
    t.figura("spr_Mapa_Arvores_Gelo", 96, 128, 48, 128, 12, {32, 96, 64, 128});
    engine::RoomDef& sala = const_cast<engine::RoomDef&>(*t.rooms.find("rm_Menu_Fases_Mundo_1"));
    // With so many trees, at least one should show a picture past index 3 if the whole sprite is
    // used. Checking the highest index is enough for the upper limit too: twelve pictures end at
    // 11.
    for (int i = 0; i < 40; ++i)
        teste::JogoDeMenu::colocar(sala, "Mapa_Arvores", 40 * i, 900,
                                   {{"sprite_index", std::string("spr_Mapa_Arvores_Gelo")}});
    m.entrar(0);
    double mais_alta = 0;
    for (Mapa_Arvores* a : t.world->all_of<Mapa_Arvores>()) {
        EXPECT_EQ(a->sprite_index, t.sprites.find("spr_Mapa_Arvores_Gelo"));
        EXPECT_EQ(a->image_speed, 0);
        mais_alta = std::max(mais_alta, double(a->image_index));
    }
    EXPECT_GE(mais_alta, 4);  // beyond the four pictures of the type's own sprite
    EXPECT_LE(mais_alta, 11);
}

TEST_F(Mapa, ThePointerDragsTheWalkerAnywhereAndStopsAtTheViewEdge) {
    m.entrar(0);
    t.ponteiro(Kind::PointerDown, 328, 700);
    t.quadros(20);
    EXPECT_GT(m.walker()->y, MapaDeTeste::kLinha + 60);  // off the grass
    // A target below the view: the walker stops once its lower edge has reached 1080, which it may
    // overshoot by up to one step.
    t.ponteiro(Kind::PointerMove, 328, 1500);
    t.quadros(400);
    EXPECT_LE(m.walker()->bbox().bottom, 1080 + 5);
    EXPECT_GE(m.walker()->bbox().bottom, 1080);
    t.ponteiro(Kind::PointerUp, 328, 1500);
    t.quadro();
    EXPECT_EQ(m.walker()->speed(), 0);
    // The place reached by dragging is also kept in the state, from which the next entry puts the
    // walker back.
    EXPECT_DOUBLE_EQ(t.e().jogador_mapa_y, m.walker()->y);
}

TEST_F(Mapa, APressOnTheBackButtonDoesNotStartPointerWalking) {
    m.entrar(0);
    engine::Instance* voltar = t.world->first(engine::types().get("Botao_Voltar"));
    const double x = m.walker()->x, y = m.walker()->y;
    t.ponteiro(Kind::PointerDown, voltar->x, voltar->y);
    t.quadros(5);
    EXPECT_DOUBLE_EQ(m.walker()->x, x);
    EXPECT_DOUBLE_EQ(m.walker()->y, y);
    // Pointer walking is switched off while the press that began on the button lasts, and comes
    // back on with the release.
    EXPECT_EQ(m.walker()->mover, 0);
    t.ponteiro(Kind::PointerUp, voltar->x, voltar->y);
    t.quadro();
    EXPECT_EQ(m.walker()->mover, 1);
}

TEST_F(Mapa, NodesShowLockedOpenAndFinishedAndTheFinishedOnesNextIsOpen) {
    t.e().fase_terminada[0][0] = 1;
    // Finished and locked are separate flags, so the test sets both. Level 2 keeps the new game's
    // value and shows as locked.
    t.e().fase_bloqueada[1][0] = 0;
    m.entrar(0);
    t.quadro();
    EXPECT_EQ(m.no(0)->sprite_index, t.sprites.find("spr_Mapa_Fase_Terminada"));
    EXPECT_EQ(m.no(1)->sprite_index, t.sprites.find("spr_Mapa_Fase_Aberta"));
    EXPECT_EQ(m.no(2)->sprite_index, t.sprites.find("spr_Mapa_Fase"));
}

TEST_F(Mapa, StandingOnANodeShowsItsNameCherriesAndPanel) {
    t.e().fase_cherry1[0][0] = 1;
    m.entrar(0);
    t.quadro();
    EXPECT_EQ(m.no(0)->ativado, 1);
    EXPECT_EQ(m.no(1)->ativado, 0);
    EXPECT_TRUE(t.tela.shows("Grasslands 1"));
    ASSERT_EQ(t.world->count<Mapa_Info_Fase>(), 1);
    EXPECT_EQ(t.world->first<Mapa_Info_Fase>()->texto, "Enter Level!");
    int achadas = 0, faltando = 0;
    // Each cherry is drawn whether found or not; frame 0 means found, another frame missing. One
    // flag set gives one found and two missing.
    for (const auto& f : t.tela.sprites)
        if (f.sprite == t.sprites.find("spr_Cherry")) (f.frame == 0 ? achadas : faltando)++;
    EXPECT_EQ(achadas, 1);
    EXPECT_EQ(faltando, 2);
    // Roughly halfway between the nodes at 328 and 600, so it touches neither and the panel has to
    // go.
    m.andar_ate(kDireita, 460);
    EXPECT_EQ(t.world->count<Mapa_Info_Fase>(), 0);
}

TEST_F(Mapa, ALockedNodeGetsThePanelButNoHeaderAndIgnoresConfirm) {
    t.e().jogador_mapa_x = MapaDeTeste::kNo[2];
    m.entrar(0);
    t.quadro();
    // Activation depends on where the walker stands, not on the lock; the lock only holds back the
    // header and the confirm.
    EXPECT_EQ(m.no(2)->ativado, 1);
    EXPECT_EQ(t.world->count<Mapa_Info_Fase>(), 1);
    EXPECT_FALSE(t.tela.shows("Grasslands 3"));
    t.apertar(kO);
    t.quadros(20);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
}

TEST_F(Mapa, AnOpenNodeEntersItsLevelThroughTheEntryScreen) {
    t.e().fase_bloqueada[1][0] = 0;
    t.e().jogador_mapa_x = MapaDeTeste::kNo[1];
    m.entrar(0);
    t.apertar(kO);
    EXPECT_GT(t.ate_a_sala("rm_Intro_Fase"), 0);
    // Two numbers describe the choice: 11 is the level's room and 1 its place in the world,
    // counted from 0.
    EXPECT_EQ(t.e().fase_selecionada, 11);
    EXPECT_EQ(t.e().numero_fase_selecionada, 1);
    EXPECT_EQ(t.e().mundo_selecionado, 0);
}

// Skipped at once, the opening scene goes on to the entry screen of the level the node chose.
TEST_F(Mapa, TheFirstLevelGoesThroughTheOpeningSceneToItsEntryScreen) {
    m.entrar(0);
    t.apertar(kO);
    EXPECT_GT(t.ate_a_sala("rm_Cena1"), 0);
    EXPECT_EQ(t.e().fase_selecionada, 10);
    // The skip must lead to the entry screen with the node's choice unchanged, hence the second
    // check of fase_selecionada.
    t.apertar(kY);
    EXPECT_GT(t.ate_a_sala("rm_Intro_Fase", 12), 0);
    EXPECT_GT(t.e().transicao, 0.5);
    EXPECT_EQ(t.e().fase_selecionada, 10);
}

// Finished or not, the first level is always entered through its opening scene.
TEST_F(Mapa, TheFirstLevelReplayedGoesThroughTheOpeningSceneAgain) {
    t.e().fase_terminada[0][0] = 1;
    t.e().fase_bloqueada[1][0] = 0;
    m.entrar(0);
    t.apertar(kO);
    EXPECT_GT(t.ate_a_sala("rm_Cena1"), 0);
    EXPECT_EQ(t.e().fase_selecionada, 10);
}

TEST_F(Mapa, TappingTheWalkerConfirmsForSlotOne) {
    m.entrar(0);
    // The walker's room position serves as the screen position of the tap. The confirm works
    // because slot 0 owns this walker.
    t.tocar_tela(m.walker()->x, m.walker()->y);
    EXPECT_GT(t.ate_a_sala("rm_Cena1"), 0);
}

TEST_F(Mapa, TouchConfirmsDoNotReachTheNodesOfAnotherPlayersWalker) {
    m.entrar(1);
    // The tap lands at y = 892. It is heard once, but a touch does not count as a confirm from
    // slot 1, which owns the walker here, so the level stays unentered.
    t.tocar_tela(960, 0.9 * 1080 - 80);  // the info panel
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 1);
    t.quadros(20);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
}

TEST_F(Mapa, ACheckpointOfALevelMarksItsNode) {
    t.e().checkpoint_status = 1;
    t.e().checkpoint_nivel = 1;
    t.e().checkpoint_mundo = 0;
    m.entrar(0);
    int bandeiras = 0;
    for (const auto& f : t.tela.sprites)
        if (f.sprite == t.sprites.find("spr_Checkpoint_1")) {
            ++bandeiras;
            // Level 1 is the node at 600. Counting the flags as well makes sure no other node
            // draws one.
            EXPECT_DOUBLE_EQ(f.x, MapaDeTeste::kNo[1]);
            EXPECT_DOUBLE_EQ(f.xscale, 0.5);
        }
    EXPECT_EQ(bandeiras, 1);
}

TEST_F(Mapa, TheWalkersPositionIsSavedOnEntryAndBackAfterARestart) {
    m.entrar(0);
    m.andar_ate(kDireita, 500);
    const double x = m.walker()->x;
    t.world->enter_room("rm_Fase_GreenLands_2");
    // Coming back to the map is what writes the walked position to the file; the second game below
    // depends on it.
    t.world->enter_room("rm_Menu_Fases_Mundo_1");
    EXPECT_DOUBLE_EQ(m.walker()->x, x);

    MapaDeTeste depois;
    depois.t.jogo.save_dir = t.pasta.str();
    // The second game booted in its own folder when it was built, so it must boot again to load
    // the first game's save.
    boot_state(*depois.t.world);
    depois.entrar(0);
    EXPECT_DOUBLE_EQ(depois.walker()->x, x);
    EXPECT_DOUBLE_EQ(depois.walker()->y, MapaDeTeste::kLinha);
}

struct Portal : Mapa {
    void ir_ao_portal(double x) {
        // Only x is set, because the portals stand at the height where a new game starts the
        // walker. The extra frame lets the portal under it react.
        t.e().jogador_mapa_x = x;
        m.entrar(0);
        t.quadro();
    }
};

TEST_F(Portal, TheIcePortalIsClosedOnANewGame) {
    ir_ao_portal(MapaDeTeste::kPortalGelo);
    // A closed portal still activates and shows its panel; only the confirm has no effect, and the
    // walker stays.
    EXPECT_EQ(m.portal(1)->ativado, 1);
    EXPECT_TRUE(t.tela.shows("Finish the Levels!"));
    EXPECT_EQ(t.world->first<Mapa_Info_Fase>()->texto, "Change World!");
    t.apertar(kO);
    t.quadros(20);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    EXPECT_NE(m.walker(), nullptr);
}

TEST_F(Portal, FinishingGreenLandsElevenOpensTheWayToIce) {
    // Levels count from 0, so index 10 is the eleventh; the twelfth is not needed to open this
    // way.
    t.e().fase_terminada[10][0] = 1;
    ir_ao_portal(MapaDeTeste::kPortalGelo);
    EXPECT_TRUE(t.tela.shows("Go to Icelands"));
    t.apertar(kO);
    // The confirm removes the walker at once and stores the arrival point, here (240, 224), before
    // the room changes. The next map then builds its own walker from that point.
    EXPECT_EQ(m.walker(), nullptr);
    EXPECT_EQ(t.e().jogador_mapa_x, 240);
    EXPECT_EQ(t.e().jogador_mapa_y, 224);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Fases_Mundo_2"), 0);
    EXPECT_EQ(t.e().mundo_Atual, 1);
    ASSERT_NE(m.walker(), nullptr);
    EXPECT_DOUBLE_EQ(m.walker()->x, 240);
}

TEST_F(Portal, TheOpenRuleByTarget) {
    struct Caso {
        int mundo;
        double voltar, disponivel;
        int terminada_fase, terminada_mundo;  // -1: nothing finished
        bool aberto;
    };
    // A way back (voltar 1) is open whatever else holds, even with disponivel 0. The way to world
    // 4 needs nothing finished. Other ways on need disponivel 1 and a late level of the world just
    // before: level index 11 of world 0 opens world 1 but not world 2.
    const Caso casos[] = {
        {1, 0, 1, -1, -1, false}, {1, 0, 1, 11, 0, true},  {1, 0, 1, 10, 0, true},
        {2, 0, 1, 11, 0, false},  {2, 0, 1, 11, 1, true},  {3, 0, 0, 11, 2, false},
        {4, 0, 1, -1, -1, true},  {0, 1, 1, -1, -1, true}, {2, 1, 0, -1, -1, true},
    };
    m.entrar(0);
    // One portal stands in for every case by having its fields rewritten; no frame runs in
    // between, so aberto() has to work from the current values.
    Mapa_Portal* p = m.portal(1);
    for (const Caso& c : casos) {
        // Clears the flags of the case before, which could otherwise open this one.
        for (auto& linha : t.e().fase_terminada) linha.fill(0);
        if (c.terminada_fase >= 0) t.e().fase_terminada[c.terminada_fase][c.terminada_mundo] = 1;
        p->mundo = c.mundo;
        p->voltar = c.voltar;
        p->disponivel = c.disponivel;
        EXPECT_EQ(p->aberto(), c.aberto) << "to world " << c.mundo;
    }
}

TEST_F(Portal, TheCandyPortalReadsAvailableLaterEvenWithMushroomsFinished) {
    t.e().fase_terminada[11][2] = 1;
    ir_ao_portal(MapaDeTeste::kPortalGelo);
    Mapa_Portal* p = m.portal(1);
    p->mundo = 3;
    // Set once the walker already stands on the portal, so another frame must be drawn before the
    // text is checked. World 2 is finished, yet the 0 here still decides what is shown.
    p->disponivel = 0;
    t.quadro();
    EXPECT_TRUE(t.tela.shows("Avaliable on August"));
}

}  // namespace
}  // namespace game
