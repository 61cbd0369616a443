/*
 * Drives the second boss through its cycle of descent, swing, drop and return to the rope, then
 * through its shots, its stomps and its defeat. Most boss tests build an Arena, run frames until
 * the state they need or write that state straight into the boss, and then call the contact
 * function themselves, so that a touch happens at a chosen moment and not as a side effect of
 * movement. Expected frame counts depend on whether a timer was started in the step or in the
 * timer phase. The last tests cover the shot and the defeated boss alone, without an Arena.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/numbers.hpp"
#include "game/atmosphere/neve.hpp"
#include "game/bosses/chefao2_destruido.hpp"
#include "game/bosses/chefao_2.hpp"
#include "game/bosses/projetil_chefao_2.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/level/view.hpp"
#include "game/objects/blocker_azul.hpp"
#include "game/objects/cherry.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Chefao2_Destruido;
using game::Chefao_2;
using game::Cherry;
using game::Jogador;
using game::Projetil_Chefao_2;
using objetostest::FaseObjetos;
namespace T = game::TimerChefao2;

constexpr double kChao = 1400;
constexpr double kTopo = 100;  // where the boss is placed: its rope's rest is far over the floor
constexpr double kMeioDaView = 960;
constexpr int kSolta = 360;   // six seconds on the rope
constexpr int kNoChao = 300;  // five on the ground
constexpr int kPiscando = 240;

// Tells a hurt by the power lost, so it holds only for a player created with a power; one created
// without any would read as hurt from the start.
bool ferido(const Jogador& j) {
    return j.power_up == game::Poder::Nenhum;
}

// A boss that hangs from the top of a view over a floor.
struct Arena : FaseObjetos {
    Chefao_2* b;
    // The view is moved before the boss is created because the boss takes its x from the view's
    // middle: with view_x 1000 it is asked for at 1200 but hangs at 1960.
    Arena(double view_x = 0) {
        world->view().area.x = view_x;
        chao(kChao);
        b = criar<Chefao_2>(view_x + 200, kTopo);
    }
    // Until the boss stands on the floor after letting go of the rope.
    void ate_pousar() {
        // The limit of 660 frames covers one whole turn on the rope and one on the ground, so a
        // boss that fails to land ends the loop.
        for (int i = 0; i < kSolta + kNoChao; ++i) {
            quadro();
            // Being off the rope is not enough, as it may still be falling or sliding: the feet
            // must be exactly on the floor and the sideways speed spent.
            if (!b->pendurado && b->bbox().bottom == kChao && b->vs <= 1 &&
                engine::num::eq(b->hs, 0))
                return;
        }
        // FAIL returns from this helper alone, so the calling test is marked as failed but goes on
        // running.
        FAIL() << "the boss never landed";
    }
    // A player just over the boss, falling onto it.
    Jogador* caindo_em_cima(int power_up = game::Poder::Vermelho) {
        // Puts the feet one pixel inside the top of the boss, and the downward speed of 5 makes
        // the touch a stomp.
        Jogador* j = jogador(0, b->x, b->bbox().top + 1, power_up);
        j->vs = 5;
        j->pulo = 1;
        return j;
    }
    std::vector<Projetil_Chefao_2*> tiros() { return world->all_of<Projetil_Chefao_2>(); }
};

TEST(Chefao2, LowersItselfFromTheViewsMiddleForTwoSecondsThenSwingsOff) {
    Arena a(1000);
    Chefao_2& b = *a.b;
    EXPECT_DOUBLE_EQ(b.x, 1000 + kMeioDaView);
    EXPECT_DOUBLE_EQ(b.inicialX, 1000 + kMeioDaView);
    EXPECT_DOUBLE_EQ(b.image_yscale, 2);
    a.quadros(119);
    // After 119 frames it has moved 118 times, 5 px each, so it is at 100 + 590 = 690.
    EXPECT_DOUBLE_EQ(b.y, kTopo + 5 * 118);
    EXPECT_DOUBLE_EQ(b.inicialY, b.y);
    EXPECT_EQ(b.ativado, 0);
    EXPECT_DOUBLE_EQ(b.x, 1000 + kMeioDaView);
    a.quadro();
    EXPECT_EQ(b.ativado, 1);
    EXPECT_DOUBLE_EQ(b.x, 1000 + kMeioDaView + 18);
    // The kick of 18 moves it in full first, and the friction of 0.2 comes off afterwards, leaving
    // 17.8.
    EXPECT_DOUBLE_EQ(b.hs, 18 - 0.2);
    EXPECT_DOUBLE_EQ(b.inicialY, kTopo + 5 * 118);  // the rope's rest, kept from now on
}

// Past 350 px either side of the middle at or below the rope's rest, it is kicked back.
TEST(Chefao2, TheSwingKicksItBackPast350PxFromTheMiddle) {
    struct Caso {
        double dx, dy, hs;
        // The speed after any kick but before friction, which the check below adds.
        double hs_depois;
        int pra_frente;
    };
    // The limits are tried from both sides: 351 px out is kicked and 349 is not, 10 px above the
    // rest is not kicked even at 351, and exactly at the rest it is.
    for (const Caso& c :
         {Caso{351, 10, 5, -18, 0}, Caso{-351, 10, -5, 18, 1}, Caso{349, 10, 5, 5, 1},
          Caso{351, -10, 5, 5, 1}, Caso{-351, 0, -5, 18, 1}}) {
        Arena a;
        Chefao_2& b = *a.b;
        // One frame past the 120 of the descent, so the swing is already running when the state is
        // overwritten.
        a.quadros(121);
        b.pra_frente = 1;
        b.x = b.inicialX + c.dx;
        b.y = b.inicialY + c.dy;
        b.hs = c.hs;
        b.vs = 0;
        a.quadro();
        // Friction pulls toward zero whichever way it moves: 5 becomes 4.8 and -18 becomes -17.8.
        const double friccao = c.hs_depois > 0 ? -0.2 : 0.2;
        EXPECT_DOUBLE_EQ(b.hs, c.hs_depois + friccao) << c.dx << " " << c.dy;
        EXPECT_EQ(b.pra_frente, c.pra_frente) << c.dx << " " << c.dy;
    }
}

TEST(Chefao2, EverySixSecondsItLetsGoAndStaysOnTheGroundFive) {
    Arena a;
    Chefao_2& b = *a.b;
    // Its clock starts in its first step and fires in the timer phase six seconds later.
    a.quadros(kSolta);
    EXPECT_EQ(b.pendurado, 1);
    a.quadro();
    EXPECT_EQ(b.pendurado, 0);
    // The five seconds below start in the timer phase that let go, which counts them down
    // once more in the same phase.
    a.quadros(kNoChao - 2);
    // Frame 659 is the last one on the ground: it let go on frame 361 and takes the rope again on
    // frame 660.
    EXPECT_EQ(b.pendurado, 0);
    EXPECT_EQ(b.bbox().bottom, kChao);
    a.quadro();
    EXPECT_EQ(b.pendurado, 1);
    a.quadros(40);
    EXPECT_LT(b.bbox().bottom, kChao - 300);  // the rope pulls it back up
}

// Shots every 0.8 s from where it stands, toward the middle of the view wherever the view is;
// it faces away from the middle all the while.
TEST(Chefao2, OnTheGroundItShootsTowardTheMiddleWhicheverWayItFaces) {
    struct Caso {
        double view_x, x;
        double hs;
        double facing;
    };
    // The view at 1000 has its middle at 1960, so a boss at 1600 must shoot right, although it
    // would shoot left if the middle were taken as 960 whatever the view.
    for (const Caso& c : {Caso{0, 400, 12, -2}, Caso{0, 1500, -12, 2}, Caso{1000, 1600, 12, -2},
                          Caso{1000, 2300, -12, 2}}) {
        Arena a(c.view_x);
        Chefao_2& b = *a.b;
        // Stops the descent's timer and sets the state by hand, so the boss begins on the ground
        // and its shot clock starts with the first frame.
        b.alarm[T::Descida] = -1;
        b.ativado = 1;
        b.pendurado = 0;
        b.x = c.x;
        b.y = kChao - 100;
        a.quadros(48);
        EXPECT_TRUE(a.tiros().empty());
        a.quadro();
        ASSERT_EQ(a.tiros().size(), 1u) << c.x;
        const Projetil_Chefao_2& t = *a.tiros().front();
        EXPECT_DOUBLE_EQ(t.hs, c.hs) << c.x;
        EXPECT_DOUBLE_EQ(t.x, c.x + c.hs) << c.x;  // it set off in its first step
        EXPECT_DOUBLE_EQ(t.y, kChao - 100);
        // The scale is 2 for shots going either way; their direction shows only in hs.
        EXPECT_DOUBLE_EQ(t.image_xscale, 2);
        EXPECT_DOUBLE_EQ(b.image_xscale, c.facing) << c.x;
        EXPECT_EQ(a.tocados("snd_Tiro_Abelha"), 1);
        // Started again in the frame after it fired, as an idle timer is.
        a.quadros(49);
        EXPECT_EQ(a.tiros().size(), 2u) << c.x;
    }
}

TEST(Chefao2, AStompOnTheGroundSendsItStraightBackUpTheRope) {
    // The pass without a stomp is the control: it shows that the boss would otherwise still be on
    // the floor 31 frames later.
    for (bool pisado : {false, true}) {
        Arena a;
        Chefao_2& b = *a.b;
        a.ate_pousar();
        // With over 200 frames left on the ground timer, a return to the rope in the next frame
        // can only come from the stomp.
        ASSERT_GT(b.alarm[T::NoChao], 200);
        if (pisado) {
            Jogador* j = a.caindo_em_cima();
            game::Contato_Jogador_Inimigo(*j, b);
            EXPECT_FALSE(ferido(*j));
            EXPECT_DOUBLE_EQ(j->vs, -12);
        }
        a.quadro();
        EXPECT_EQ(b.pendurado, pisado ? 1 : 0);
        a.quadros(30);
        if (!pisado) {
            EXPECT_EQ(b.bbox().bottom, kChao);
            continue;
        }
        EXPECT_EQ(b.vida, 3);
        EXPECT_EQ(b.alarm[T::NoChao], -1);  // the rest of its time below is gone
        EXPECT_LT(b.bbox().bottom, kChao - 300);
        // The rope's clock starts afresh at six seconds: 31 frames after the stomp it must still
        // have more than 320 of its 360.
        EXPECT_GT(b.alarm[T::Pendurado], kSolta - 40);
    }
}

TEST(Chefao2, FourStompsEndItAndTheFirstThreeLeaveCherries012WhereItWas) {
    Arena a;
    Chefao_2& b = *a.b;
    a.ate_pousar();
    std::vector<int> numeros;
    for (int pisada = 1; pisada <= 4; ++pisada) {
        // Position and id are taken before the contact, because the fourth stomp removes the boss.
        const double x = b.x, y = b.y;
        const engine::InstanceId id = b.id();
        Jogador* j = a.caindo_em_cima();
        game::Contato_Jogador_Inimigo(*j, b);
        EXPECT_FALSE(ferido(*j)) << pisada;
        EXPECT_EQ(a.tocados("snd_Stomp"), pisada);
        std::vector<Cherry*> cerejas = a.world->all_of<Cherry>();
        ASSERT_EQ(cerejas.size(), std::size_t(std::min(pisada, 3))) << pisada;
        if (pisada <= 3) {
            EXPECT_DOUBLE_EQ(cerejas.back()->x, x);
            EXPECT_DOUBLE_EQ(cerejas.back()->y, y);
            numeros.push_back(cerejas.back()->numero);
        }
        j->destroy();
        if (pisada == 4) {
            EXPECT_TRUE(a.removido(id));
            auto fim = a.world->all_of<Chefao2_Destruido>();
            ASSERT_EQ(fim.size(), 1u);
            EXPECT_DOUBLE_EQ(fim.front()->x, x);
            EXPECT_DOUBLE_EQ(fim.front()->image_yscale, 2);
            break;
        }
        EXPECT_EQ(b.vida, 4 - pisada);
        EXPECT_EQ(b.cherry, pisada);
        // Outlasts the flash, during which the next stomp would be ignored. The boss keeps moving
        // meanwhile, so later stomps hit it wherever its cycle has taken it.
        a.quadros(kPiscando + 1);
    }
    EXPECT_EQ(numeros, (std::vector<int>{0, 1, 2}));
}

// Falling from above, sliding, the star or a cutscene's hold hits it from any side; anything
// else hurts; during the four-second flash a touch does nothing to either side.
TEST(Chefao2, StarSlideOrHoldHitItOnAnyTouchOtherwiseItHurtsAndItsFlashIgnoresAll) {
    struct Caso {
        double vs;
        bool de_baixo, escorregando, estrela, segurado, piscando;
        bool acerta, fere;
    };
    // The first row is a plain stomp and the second a plain touch from below. The next three
    // repeat the touch from below with star, slide and hold, and the last two show the flash
    // cancelling both the hurt and the stomp.
    for (const Caso& c : {Caso{5, false, false, false, false, false, true, false},
                          Caso{-10, true, false, false, false, false, false, true},
                          Caso{-10, true, false, true, false, false, true, false},
                          Caso{0, true, true, false, false, false, true, false},
                          Caso{-10, true, false, false, true, false, true, false},
                          Caso{-10, true, false, false, false, true, false, false},
                          Caso{5, false, false, false, false, true, false, false}}) {
        Arena a;
        Chefao_2& b = *a.b;
        a.ate_pousar();
        if (c.piscando) b.set_timer(T::Piscando, 100);
        // From below, the feet are one pixel above its bottom, so the boxes still overlap but the
        // touch cannot pass for a landing on top.
        const double pes = c.de_baixo ? b.bbox().bottom - 1 : b.bbox().top + 1;
        Jogador* j = a.jogador(0, b.x - 40, pes, game::Poder::Vermelho);
        j->vs = c.vs;
        if (c.escorregando) j->sprite_index = j->sprite_escorregando;
        j->estrela = c.estrela;
        // One frame of hold is enough, as the contact is called before any frame can count it
        // down.
        if (c.segurado) j->set_timer(game::TimerJogador::Congelado, 1);
        game::Contato_Jogador_Inimigo(*j, b);
        EXPECT_EQ(b.vida, c.acerta ? 3 : 4) << c.vs << c.de_baixo << c.estrela << c.piscando;
        EXPECT_EQ(ferido(*j), c.fere) << c.vs << c.de_baixo << c.estrela << c.piscando;
    }
}

TEST(Chefao2, TheFlashAlternatesBlackAndRedForFourSecondsThenItsTouchableAgain) {
    Arena a;
    Chefao_2& b = *a.b;
    a.ate_pousar();
    game::Contato_Jogador_Inimigo(*a.caindo_em_cima(), b);
    std::set<std::uint32_t> cores;
    for (int f = 0; f < kPiscando - 1; ++f) {
        a.quadro();
        ASSERT_FALSE(b.tocavel()) << f;
        const engine::Color esperada =
            b.alarm[T::Piscando] % 2 == 0 ? engine::kBlack : engine::Color::hex(0xFF0000);
        // A count of 238 must show black and 237 red. The colour is not compared at 1 or less,
        // where the flash is ending and white returns.
        if (b.alarm[T::Piscando] > 1) {
            EXPECT_EQ(b.image_blend, esperada) << f;
        }
    }
    a.quadros(2);
    EXPECT_TRUE(b.tocavel());
    EXPECT_EQ(b.image_blend, engine::kWhite);
}

TEST(Chefao2, ItsDefeatStopsTheSnowAndGivesTheCameraBackToThePlayers) {
    Arena a;
    auto* neve = a.criar<game::Neve>(0, 0);
    auto* camera = a.criar<game::View>(0, 0);
    auto* trilho = a.criar<game::View_Path>(960, 540);
    engine::View& v = a.world->view();
    // Follow and borders start at values unlike the expected ones, so the checks below can pass
    // only if the defeat changed them.
    v.follow = trilho->id();
    v.hborder = v.vborder = 0;
    Chefao_2& b = *a.b;
    a.ate_pousar();
    // One life left makes the next stomp the final one.
    b.vida = 1;
    EXPECT_EQ(neve->desativado, 0);
    game::Contato_Jogador_Inimigo(*a.caindo_em_cima(), b);
    EXPECT_EQ(neve->desativado, 1);
    EXPECT_EQ(v.follow, camera->id());
    EXPECT_DOUBLE_EQ(v.hborder, 960);
    EXPECT_DOUBLE_EQ(v.vborder, 540);
    // No gust ever again, nor the wind's sound.
    ASSERT_EQ(neve->ativado, 0);
    for (int f = 0; f < 20 * 60; ++f) {
        a.quadro();
        ASSERT_EQ(neve->ativado, 0) << f;
        ASSERT_DOUBLE_EQ(neve->particula_velocidade_x, 0) << f;
    }
    EXPECT_EQ(a.tocados("snd_Vento"), 0);
}

TEST(ProjetilChefao2, FliesThroughThePlayerItHurtsAndEndsAtAWallOrAPlatform) {
    for (const char* parede : {"Bloqueio_Reto", "Bloqueio_Reto_Atravessavel"}) {
        FaseObjetos f;
        f.chao(kChao);
        engine::Instance* p = f.criar(parede, 1600, kChao - 200);
        // The box is measured before either scale is set, then stretched to 70 by 200 px; a box 35
        // px wide, for example, would get a scale of 2.
        const engine::Box caixa = p->bbox();
        p->image_xscale = 70 / (caixa.right - caixa.left);
        p->image_yscale = 200 / (caixa.bottom - caixa.top);
        Jogador* j = f.jogador(0, 1200, kChao, game::Poder::Vermelho);
        auto* t = f.criar<Projetil_Chefao_2>(1000, kChao - 60);
        t->hs = 12;
        const engine::InstanceId id = t->id();
        double direita = 0;
        for (int quadro = 0; quadro < 100 && !f.removido(id); ++quadro) {
            // Read before each frame, so that after the shot is removed this still holds its last
            // edge. At 12 px a frame, that edge must lie within 12 px of the wall at 1600.
            direita = t->bbox().right;
            EXPECT_LE(direita, 1600) << parede;
            f.quadro();
        }
        EXPECT_TRUE(f.removido(id)) << parede;
        EXPECT_TRUE(ferido(*j)) << parede;
        EXPECT_GT(direita, 1600 - 12) << parede;  // on past the player, right up to the wall
    }
}

TEST(Chefao2Destruido, SevenStairsHalfASecondApartAtTheirPlacesWithTheMetalSound) {
    FaseObjetos f;
    f.world->audio().music_play(4, true);
    f.criar<Chefao2_Destruido>(960, 1700);
    EXPECT_FALSE(f.world->audio().music_playing());
    std::vector<int> quando;
    for (int quadro = 1; quadro <= 240; ++quadro) {
        f.quadro();
        const auto degraus = f.world->all_of<game::Blocker_Azul>();
        // A growing count marks the frame a stair appeared, and the number already noted gives its
        // place in kDegraus: the third stair is checked against index 2.
        if (degraus.size() > quando.size()) {
            quando.push_back(quadro);
            const game::Lugar_Degrau& esperado = game::kDegraus[quando.size() - 1];
            EXPECT_DOUBLE_EQ(degraus.back()->x, esperado.x);
            EXPECT_DOUBLE_EQ(degraus.back()->y, esperado.y);
            EXPECT_DOUBLE_EQ(degraus.back()->image_yscale, 0.5);
            EXPECT_EQ(f.tocados("snd_Parede_Metal"), int(quando.size()));
        }
        // Frame 240 is left out because the burst starts the music again in it.
        if (quadro < 240) {
            EXPECT_FALSE(f.world->audio().music_playing()) << quadro;
        }
    }
    EXPECT_EQ(quando, (std::vector<int>{30, 60, 90, 120, 150, 180, 210}));
    // The stairs above are compared with kDegraus itself, so the places are written out here to
    // catch a change in that table.
    const double degraus[][2] = {{1400, 980},  {1190, 1120}, {1400, 1260}, {1190, 1400},
                                 {1400, 1540}, {1260, 1680}, {1120, 1820}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(game::kDegraus[i].x, degraus[i][0]);
        EXPECT_DOUBLE_EQ(game::kDegraus[i].y, degraus[i][1]);
    }
    EXPECT_EQ(f.world->count<Chefao2_Destruido>(), 0);
    EXPECT_EQ(f.tocados("snd_Explosao_Chefao"), 1);
    EXPECT_TRUE(f.world->audio().music_playing());
    EXPECT_EQ(f.world->audio().music_track(), 1);
}

// It shakes a pixel further each frame about where it died, and holds still for its last
// quarter second.
TEST(Chefao2Destruido, ShakesWiderEachFrameThenHoldsStillBeforeItBursts) {
    FaseObjetos f;
    auto* d = f.criar<Chefao2_Destruido>(960, 1700);
    double maior = 0;
    // Stops at 239, while d still exists; the burst comes on frame 240.
    for (int quadro = 1; quadro < 240; ++quadro) {
        f.quadro();
        const double desvio = std::abs(d->x - 960);
        if (d->alarm[game::TimerChefao2Destruido::Explosao] < 15) {
            EXPECT_DOUBLE_EQ(d->x, 960) << quadro;
        } else {
            EXPECT_GE(desvio, maior) << quadro;
            maior = desvio;
        }
    }
    // About 225 frames of shaking, each a pixel wider, must carry it past 200 px.
    EXPECT_GT(maior, 200);
    EXPECT_GE(f.tocados("snd_Beam_Chefao"), 1);
}

}  // namespace
