/*
 * Checks how the camera object moves the world's view and which far objects it freezes. The tests
 * build a flat level with a chosen camera mode, place players by hand, step frames and read the
 * view rectangle and the camera's fields. Mode 0 follows the players, mode 1 flips a whole screen
 * at a time and mode 2 climbs without coming down; one level has its view follow a rail instead.
 * The last group places an enemy just inside or outside the freezing distance.
 */
#include "game/level/view.hpp"

#include <gtest/gtest.h>

#include "fase_de_teste.hpp"
#include "game/level/jogadores.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

class Camera : public ::testing::Test {
  protected:
    // The mode is written to the second instance that sala_plana places, so this depends on the
    // order in which that function lists them. The room must be added before it can be entered,
    // and the player slots are cleared afterwards so that tests add their own players.
    void entrar(int comportamento, double view_x = 0, double view_y = FaseDeTeste::kChaoY - 900,
                std::vector<engine::PlacedInstance> extras = {}) {
        engine::RoomDef sala = t.sala_plana("rm_Teste_Camera", FaseDeTeste::kSalaTeste, extras);
        sala.view.x = view_x;
        sala.view.y = view_y;
        sala.instances[1].params.push_back({"comportamento", double(comportamento)});
        t.adicionar_sala(sala);
        t.world->enter_room("rm_Teste_Camera");
        t.e().jogador = {0, 0, 0, 0};
    }
    View& camera() { return *t.world->first<View>(); }
    const engine::Rect& v() { return t.world->view().area; }

    FaseDeTeste t;
};

TEST_F(Camera, WithOnePlayerTheTargetIsThatPlayer) {
    entrar(0);
    t.jogador(0, 1234, 1100);
    t.quadro();
    EXPECT_DOUBLE_EQ(camera().x, 1234);
    EXPECT_DOUBLE_EQ(camera().y, 1100);
}

TEST_F(Camera, WithSeveralPlayersTheTargetIsTheMidpointOfTheExtremesNotTheAverage) {
    entrar(0);
    t.jogador(0, 1000, 1300);
    t.jogador(1, 1100, 1000);
    t.jogador(2, 1800, 1300);
    t.quadro();
    // The extremes give (1000 + 1800) / 2 = 1400 and (1000 + 1300) / 2 = 1150, while the averages
    // would be 1300 and 1200.
    EXPECT_DOUBLE_EQ(camera().x, 1400);
    EXPECT_DOUBLE_EQ(camera().y, 1150);
}

TEST_F(Camera, TheViewFollowsTheTargetAtThirtyPixelsAFrame) {
    entrar(0, 0);
    t.jogador(0, 1400, 1100);
    t.quadro();
    // The player at 1400 is far to the right of the view's middle, so both frames show the full
    // step rather than a shorter last one.
    EXPECT_DOUBLE_EQ(v().x, 30);
    t.quadro();
    EXPECT_DOUBLE_EQ(v().x, 60);
}

TEST_F(Camera, APlayerAtASideEdgeLosesOnlyItsOutwardSpeed) {
    entrar(0);
    engine::Instance* direita = t.jogador(0, 1920 - 19, 1100);
    engine::Instance* esquerda = t.jogador(1, 19, 1100);
    escrever_campo(*direita, "hs", 5);
    escrever_campo(*esquerda, "hs", -5);
    // The end step is called directly, so nothing else in a frame can change hs between the write
    // and the check.
    t.world->first<View>()->on_end_step();
    EXPECT_EQ(ler_campo(*direita, "hs"), 0);
    EXPECT_EQ(ler_campo(*esquerda, "hs"), 0);
    escrever_campo(*direita, "hs", -5);
    escrever_campo(*esquerda, "hs", 5);
    t.world->first<View>()->on_end_step();
    EXPECT_EQ(ler_campo(*direita, "hs"), -5);
    EXPECT_EQ(ler_campo(*esquerda, "hs"), 5);
}

TEST_F(Camera, FlippingMovesExactlyOneScreenOneFrameAfterAPlayerReachesTheEdge) {
    entrar(1, 0, 0);
    engine::Instance* guia = t.jogador(0, 1920, 900);
    engine::Instance* outro = t.jogador(1, 1900, 700);
    t.quadro();
    EXPECT_DOUBLE_EQ(v().x, 0);
    // Reaching the edge arms a shift of one screen width and leaves the view alone. The next frame
    // applies it and clears both fields, so the shift is not repeated.
    EXPECT_DOUBLE_EQ(camera().temp_mudanca_x, 1920);
    t.quadro();
    EXPECT_DOUBLE_EQ(v().x, 1920);
    EXPECT_DOUBLE_EQ(v().y, 0);
    EXPECT_DOUBLE_EQ(camera().temp_mudanca_x, 0);
    EXPECT_DOUBLE_EQ(camera().temp_mudanca_x_b, 0);
    // At x 1900 the second player would be left behind the new screen, which starts at 1920, so it
    // is brought to the guide, 10 px above.
    EXPECT_DOUBLE_EQ(outro->x, guia->x);
    EXPECT_DOUBLE_EQ(outro->y, guia->y - 10);
    // Both move well inside the new screen, so no edge can arm another flip.
    guia->x = outro->x = 2100;
    t.quadros(3);
    EXPECT_DOUBLE_EQ(v().x, 1920);
}

TEST_F(Camera, FlippingArmsOnlyOneAxisAndOnlyForTheFirstPlayer) {
    entrar(1, 1920, 1080);
    engine::Instance* canto = t.jogador(0, 3840, 2160);
    t.jogador(1, 1920, 1500);
    t.quadro();
    // Player 0 touches the right and bottom edges at once and player 1 the left edge. Only player
    // 0's horizontal shift is armed, so x goes from 1920 to 3840 while y stays at 1080.
    EXPECT_DOUBLE_EQ(camera().temp_mudanca_x, 1920);
    EXPECT_DOUBLE_EQ(camera().temp_mudanca_y, 0);
    EXPECT_EQ(camera().jogador_view.id, canto->id());
    t.quadro();
    EXPECT_DOUBLE_EQ(v().x, 3840);
    EXPECT_DOUBLE_EQ(v().y, 1080);
}

TEST_F(Camera, FlippingGivesTheViewNoFollowTarget) {
    entrar(1, 0, 0);
    t.jogador(0, 1000, 500);
    t.quadros(2);
    EXPECT_EQ(t.world->view().follow, engine::kNoInstance);
}

TEST_F(Camera, ClimbingRisesWithTheHighestPlayerAndNeverComesDown) {
    entrar(2, 0, 800);
    engine::Instance* j = t.jogador(0, 900, 1500);
    // The middle line starts at 800 + 540 = 1340, and a player at 1500 is below it, so the view
    // does not move yet.
    t.quadro();
    EXPECT_DOUBLE_EQ(v().y, 800);
    j->y = 1000;
    t.quadro();
    // Pixel by pixel until the player is no longer above the middle line.
    EXPECT_LE(v().y + 540, j->y);
    // Together the two bounds leave less than one pixel of play: for a player at 1000 the view's
    // top must be above 459 and at most 460.
    EXPECT_GT(v().y + 541, j->y);
    const double subiu = v().y;
    j->y = 1300;
    t.quadros(3);
    EXPECT_DOUBLE_EQ(v().y, subiu);
    EXPECT_DOUBLE_EQ(v().x, 0);
    EXPECT_EQ(t.world->view().follow, engine::kNoInstance);
}

TEST_F(Camera, AScrollingLevelsViewFollowsItsRail) {
    engine::RoomDef sala = t.sala_plana("rm_Teste_Camera", FaseDeTeste::kSalaTeste);
    engine::PathDef trilho;
    trilho.name = "trilho";
    trilho.points = {{960, 1000}, {4000, 1000}};
    sala.paths.push_back(trilho);
    engine::PlacedInstance vp = colocar("View_Path", 960, 1000);
    engine::PlacedStatement seguir, andar;
    seguir.kind = engine::PlacedStatement::Kind::FollowView;
    andar.kind = engine::PlacedStatement::Kind::StartPath;
    andar.path = "trilho";
    andar.speed = 3;
    vp.statements = {seguir, andar};
    sala.instances.push_back(vp);
    // 460 is 1000 - 540, so the view is already centred on the rail's height and has only x left
    // to follow.
    sala.view.y = 460;
    t.adicionar_sala(sala);
    t.world->enter_room("rm_Teste_Camera");
    t.quadros(10);
    // Ten frames at 3 px take the object from 960 to 990; less half a view, 960, that leaves 30.
    EXPECT_DOUBLE_EQ(v().x, 30);
}

// With the view's left edge at 2000, the freezing line lies at x 1600. The enemy is placed by its
// right edge, 20 px from its origin, so tests can put that edge a pixel to either side of the
// line.
class Regiao : public Camera {
  protected:
    // A view from x 2000; an enemy whose box ends at `direita_da_caixa`.
    engine::Instance* inimigo(double direita_da_caixa) {
        entrar(
            0, 2000, 600,
            {colocar("Teste_Inimigo", direita_da_caixa - 20, 1000), colocar("Bomba", 5800, 1000)});
        return t.primeiro("Teste_Inimigo");
    }
};

TEST_F(Regiao, AnEnemyMoreThan400PixelsLeftOfTheViewFreezesFromTheSixthFrame) {
    engine::Instance* e = inimigo(2000 - 401);
    for (int i = 0; i < 5; ++i) {
        t.quadro();
        EXPECT_TRUE(e->active()) << i;
    }
    t.quadro();
    EXPECT_FALSE(e->active());
    // The Bomba at 5800 is more than 400 px past the view's right edge at 3920, and still runs.
    EXPECT_TRUE(t.primeiro("Bomba")->active());
}

TEST_F(Regiao, AFrozenEnemyRunsAgainOnceItsBoxReachesTheWidenedView) {
    engine::Instance* e = inimigo(2000 - 401);
    t.quadros(8);
    ASSERT_FALSE(e->active());
    // The right edge goes from 1599 to 1601, one pixel inside the line.
    e->x = e->x + 2;
    t.quadro();
    EXPECT_TRUE(e->active());
}

TEST_F(Regiao, AnEnemyJustInsideTheWidenedViewStaysAwake) {
    engine::Instance* e = inimigo(2000 - 399);
    t.quadros(8);
    EXPECT_TRUE(e->active());
}

TEST_F(Regiao, PlayersTheControllerAndSolidsAreNeverFrozen) {
    entrar(0, 2000, 600);
    // The midpoint of the two players draws the view left, but at 30 px a frame it gets no further
    // than 1760 in eight frames. This player is then still far beyond the distance at which an
    // enemy freezes.
    engine::Instance* longe = t.jogador(0, 100, 1300);
    t.jogador(1, 2500, 1300);
    t.quadros(8);
    EXPECT_TRUE(longe->active());
    EXPECT_TRUE(t.primeiro("Bloqueio_Reto")->active());
    EXPECT_TRUE(t.primeiro("Controle_Fase")->active());
}

}  // namespace
}  // namespace game
