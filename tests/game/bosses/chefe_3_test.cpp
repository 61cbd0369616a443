#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "arena_chefe.hpp"
#include "game/bosses/chefao3_destruido.hpp"
#include "game/bosses/chefe_3.hpp"
#include "game/bosses/fumaca_teleporte.hpp"
#include "game/bosses/pedra_chefe_3.hpp"
#include "game/enemies/criador_gosma_rolante.hpp"
#include "game/enemies/gosma_rolante.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/view.hpp"
#include "game/objects/cherry.hpp"
#include "game/objects/efeitos.hpp"

namespace {

using game::Chefao3_Destruido;
using game::Chefe_3;
using game::Cherry;
using game::Criador_Gosma_Rolante;
using game::Gosma_Rolante;
using game::Jogador;
using game::Pedra_Chefe_3;
using game::bossestest::ArenaChefe;
using testsupport::colocar;

constexpr double kChao = ArenaChefe::kChao;

// The boss placed standing on the arena's floor near its middle.
std::vector<engine::PlacedInstance> com_chefe(double x = 800) {
    return {colocar("Chefe_3", x, kChao - 65)};
}

// The arena's player, with the red power, waiting by the left wall out of the boss's way; it is
// there from the first frame, as a level without players is lost at once.
Jogador* ao_lado(ArenaChefe& t) {
    return t.de_pe(0, 100, game::Poder::Vermelho);
}

// Drops the player onto the boss from just above its head, and runs frames until the stomp (or
// 30 frames): true if the boss took a hit.
bool pisar(ArenaChefe& t, Jogador* j) {
    Chefe_3* b = t.chefe();
    const int antes = b->vida;
    j->x = b->x.get();
    j->y = b->bbox().top - 20 - ArenaChefe::kPes;
    j->vs = 4;
    for (int f = 0; f < 30; ++f) {
        t.quadro();
        if (!t.chefe() || t.chefe()->vida != antes) {
            // Back out of the way before the boss teleports onto it.
            j->x = 100;
            return true;
        }
    }
    return false;
}

// Runs frames until the boss can be hit again and stands on the floor.
void esperar_tocavel(ArenaChefe& t) {
    for (int f = 0; f < 3000; ++f) {
        Chefe_3* b = t.chefe();
        if (b->tocavel() && b->bbox().bottom == kChao) return;
        t.quadro();
    }
    FAIL() << "the boss never came back within reach";
}

TEST(Chefe3, ItsCreationTellsTheControllerAStoryIsOn) {
    ArenaChefe t(com_chefe());
    EXPECT_EQ(game::controle_fase(*t.world)->historia, 1);
    EXPECT_EQ(t.chefe()->vida, 3);
    EXPECT_EQ(t.chefe()->alarm[Chefe_3::kTimerFica], 180);
}

// Three seconds where it was placed, then three times a second away and four seconds at a
// spot; then the top centre, where the rocks start after a second and come half a second
// apart, ten of them; half a second and two seconds more, and it vanishes again. A timer
// started by the handler of a lower one is lowered in the same frame, so the second away and
// the second before the rocks show as 59 frames.
TEST(Chefe3, ARoundIsThreeTeleportsThenTenRocksHalfASecondApart) {
    constexpr int kPrimeira = 180, kFora = 59, kEstada = 240, kAntes = 59, kEntre = 30;
    ArenaChefe t(com_chefe());
    ao_lado(t);
    std::vector<int> sumiu, voltou, pedras;
    std::set<engine::InstanceId> vistas;
    int no_alto = -1;
    bool visivel = true;
    for (int f = 1; f <= 1640; ++f) {
        t.quadro();
        Chefe_3* b = t.chefe();
        if (b->visible != visivel) {
            (b->visible ? voltou : sumiu).push_back(f);
        }
        visivel = b->visible;
        if (no_alto < 0 && b->x == Chefe_3::kPontoPedras.x && b->y < 300) no_alto = f;
        for (Pedra_Chefe_3* p : t.world->all_of<Pedra_Chefe_3>())
            if (vistas.insert(p->id()).second) pedras.push_back(f);
    }
    std::vector<int> sumiu_esperado, voltou_esperado;
    int f = kPrimeira;
    for (int k = 0; k < 3; ++k) {
        sumiu_esperado.push_back(f);
        voltou_esperado.push_back(f += kFora);
        f += kEstada;
    }
    EXPECT_EQ(no_alto, f);  // vanished and shown at once at the top centre
    std::vector<int> pedras_esperadas;
    f += kAntes;
    for (int k = 0; k < 10; ++k, f += kEntre) pedras_esperadas.push_back(f);
    f += 2 * 60;  // the eleventh half second ends the phase; two seconds more
    sumiu_esperado.push_back(f);
    voltou_esperado.push_back(f + kFora);
    EXPECT_EQ(sumiu, sumiu_esperado);
    EXPECT_EQ(voltou, voltou_esperado);
    EXPECT_EQ(pedras, pedras_esperadas);
    // Five vanishings, five appearances (the top centre's among them) and ten rocks.
    EXPECT_EQ(t.tocados("snd_Portal"), 5 + 5 + 10);
}

// Every appearance is at one of the five spots, each about as often, the one it has just
// left included; it faces the middle of the view.
TEST(Chefe3, ItReappearsAtAnyOfTheFiveSpotsTheLastOneIncluded) {
    ArenaChefe t(com_chefe());
    Chefe_3* b = t.chefe();
    std::map<double, int> vezes;
    int repetidas = 0;
    double anterior = -1;
    for (int i = 0; i < 250; ++i) {
        b->on_alarm(Chefe_3::kTimerFora);
        ASSERT_TRUE(b->visible);
        EXPECT_EQ(b->y, 455);
        EXPECT_EQ(b->image_xscale, b->x < 960 ? 1 : -1) << b->x;
        EXPECT_EQ(b->alarm[Chefe_3::kTimerFica], 240);
        ++vezes[b->x];
        repetidas += b->x == anterior;
        anterior = b->x;
    }
    std::set<double> pontos;
    for (const auto& [x, n] : vezes) {
        pontos.insert(x);
        EXPECT_GT(n, 25) << x;
        EXPECT_LT(n, 75) << x;
    }
    EXPECT_EQ(pontos, (std::set<double>{245, 630, 945, 1260, 1645}));
    EXPECT_GT(repetidas, 10);
    EXPECT_EQ(t.tocados("snd_Portal"), 250);
}

// Where it vanishes and where it shows up: the portal sound and three dark rings.
TEST(Chefe3, EachTeleportLeavesThreeDarkRingsWithThePortalSound) {
    ArenaChefe t(com_chefe());
    ao_lado(t);
    t.quadros(179);
    ASSERT_EQ(t.tocados("snd_Portal"), 0);
    t.quadro();
    EXPECT_EQ(t.tocados("snd_Portal"), 1);
    const game::Efeitos* efeitos = nullptr;
    for (engine::Instance* i : t.world->instances())
        if (i->is_a<game::Efeitos>()) efeitos = static_cast<const game::Efeitos*>(i);
    ASSERT_NE(efeitos, nullptr);
    const int aneis = game::aneis_escuros(*t.world);
    EXPECT_EQ(t.world->particles().particle_count(efeitos->sistema, aneis), 3);
    t.quadros(35);  // they fade within 30 frames
    EXPECT_EQ(t.world->particles().particle_count(efeitos->sistema, aneis), 0);
}

TEST(Chefe3, AfterEachAppearanceItDropsOntoTheFloorBelowTheSpot) {
    ArenaChefe t(com_chefe());
    t.quadros(240);
    Chefe_3* b = t.chefe();
    ASSERT_TRUE(b->visible);
    EXPECT_LT(b->bbox().bottom, 600);
    t.quadros(40);
    EXPECT_EQ(b->bbox().bottom, kChao);
}

// Ten rocks a phase, each from y 150 at a whole x from 0 to 1920, over the whole width.
TEST(Chefe3, ItsRocksFallFromAcrossTheWholeWidthTenAPhase) {
    ArenaChefe t(com_chefe());
    Chefe_3* b = t.chefe();
    double menor = 1e9, maior = -1e9;
    for (int fase = 0; fase < 40; ++fase) {
        for (int k = 1; k <= 10; ++k) {
            b->on_alarm(Chefe_3::kTimerPedra);
            EXPECT_EQ(b->qtd_meteoros, k);
            EXPECT_EQ(b->alarm[Chefe_3::kTimerPedra], 30);
        }
        std::vector<Pedra_Chefe_3*> pedras = t.world->all_of<Pedra_Chefe_3>();
        ASSERT_EQ(pedras.size(), 10u * (fase + 1));
        b->on_alarm(Chefe_3::kTimerPedra);  // the eleventh call ends the phase
        EXPECT_EQ(t.world->count<Pedra_Chefe_3>(), 10 * (fase + 1));
        EXPECT_EQ(b->qtd_meteoros, 0);
        EXPECT_EQ(b->alarm[Chefe_3::kTimerFica], 120);
    }
    for (Pedra_Chefe_3* p : t.world->all_of<Pedra_Chefe_3>()) {
        EXPECT_EQ(p->y, 150);
        EXPECT_EQ(p->x, std::floor(p->x));
        EXPECT_GE(p->x, 0);
        EXPECT_LE(p->x, 1920);
        menor = std::min(menor, double(p->x));
        maior = std::max(maior, double(p->x));
    }
    EXPECT_LT(menor, 20);
    EXPECT_GT(maior, 1900);
    EXPECT_EQ(t.tocados("snd_Portal"), 400);
}

// It falls faster by one pixel a frame up to 30, through the floor, and leaves at the bottom.
TEST(PedraChefe3, FallsThroughTheFloorAndIsGoneBelowTheRoom) {
    ArenaChefe t;
    auto* p = t.world->create<Pedra_Chefe_3>(500, 150);
    const engine::InstanceId id = p->id();
    double y = 150, vs = 0;
    for (int f = 1; f <= 60; ++f) {
        t.quadro();
        y += vs;
        vs = std::min(vs + 1, 30.0);
        if (y > 1080) {
            EXPECT_EQ(t.world->get_even_inactive(id), nullptr) << f;
            return;
        }
        ASSERT_NE(t.world->get(id), nullptr) << f;
        EXPECT_EQ(p->y, y) << f;
        EXPECT_EQ(p->x, 500);
    }
    FAIL() << "the rock never left the room";
}

struct ToqueNaPedra {
    const char* nome;
    bool estrela;
    bool rocha_fica;
    int power_up_depois;
};

class PedraChefe3Toque : public ::testing::TestWithParam<ToqueNaPedra> {};

// A rock cannot be stomped: falling onto it hurts like any touch, and only the star breaks it.
TEST_P(PedraChefe3Toque, HurtsOnAnyTouchUnlessTheStarBreaksIt) {
    ArenaChefe t;
    Jogador* j = t.de_pe(0, 700, game::Poder::Vermelho);
    j->estrela = GetParam().estrela;
    j->y = kChao - 300;
    j->vs = 3;
    auto* p = t.world->create<Pedra_Chefe_3>(700, kChao - 200);
    const engine::InstanceId id = p->id();
    t.quadros(8);
    EXPECT_EQ(t.world->get(id) != nullptr, GetParam().rocha_fica);
    EXPECT_EQ(j->power_up, GetParam().power_up_depois);
}

INSTANTIATE_TEST_SUITE_P(Casos, PedraChefe3Toque,
                         ::testing::Values(ToqueNaPedra{"FallenOnto", false, true, -1},
                                           ToqueNaPedra{"WithTheStar", true, false, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Three stomps end the fight; each drops one cherry at the boss, numbered 0, 1, 2, the third
// as it is defeated; the round of teleports goes on between them.
TEST(Chefe3, ThreeStompsDropTheThreeCherriesTheLastWithTheDefeat) {
    ArenaChefe t(com_chefe());
    Jogador* j = ao_lado(t);
    std::set<engine::InstanceId> cerejas;
    t.quadros(5);
    for (int k = 1; k <= 3; ++k) {
        esperar_tocavel(t);
        const double bx = t.chefe()->x, by = t.chefe()->y;
        ASSERT_TRUE(pisar(t, j)) << k;
        EXPECT_EQ(t.tocados("snd_Stomp"), k);
        EXPECT_LT(j->vs, 0) << "bounced";
        // The cherries dropped before may have been taken since.
        std::vector<Cherry*> nova;
        for (Cherry* c : t.world->all_of<Cherry>())
            if (!cerejas.count(c->id())) nova.push_back(c);
        ASSERT_EQ(nova.size(), 1u) << k;
        cerejas.insert(nova.front()->id());
        EXPECT_EQ(nova.front()->numero, k - 1);
        EXPECT_EQ(nova.front()->x, bx);
        EXPECT_NEAR(nova.front()->y, by, 1);
        if (k < 3) {
            ASSERT_NE(t.chefe(), nullptr);
            EXPECT_EQ(t.chefe()->vida, 3 - k);
            EXPECT_EQ(t.chefe()->cherry, k);
            EXPECT_EQ(t.world->count<Chefao3_Destruido>(), 0);
        } else {
            EXPECT_EQ(t.chefe(), nullptr);
            ASSERT_EQ(t.world->count<Chefao3_Destruido>(), 1);
            EXPECT_EQ(t.world->first<Chefao3_Destruido>()->xinicial, bx);
        }
        EXPECT_EQ(j->power_up, game::Poder::Vermelho) << "a stomp does not hurt";
    }
}

struct ToqueNoChefe {
    const char* nome;
    int estado;  // 0 visible and ready, 1 away, 2 flashing from a hit
    bool caindo;
    int vida_depois;
    int power_up_depois;
};

class Chefe3Toque : public ::testing::TestWithParam<ToqueNoChefe> {};

// Only a visible boss that is not flashing can be stomped, or hurt a player who walks into it.
TEST_P(Chefe3Toque, OnlyAVisibleBossThatIsNotFlashingIsTouched) {
    const ToqueNoChefe& c = GetParam();
    ArenaChefe t(com_chefe());
    Jogador* j = ao_lado(t);
    t.quadros(10);
    Chefe_3* b = t.chefe();
    if (c.estado == 1) b->visible = false;
    if (c.estado == 2) b->set_timer(Chefe_3::kTimerPiscando, 200);
    if (c.caindo) {
        j->x = b->x.get();
        j->y = b->bbox().top - 20 - ArenaChefe::kPes;
        j->vs = 4;
    } else {
        j->x = b->x - 30;
    }
    t.quadros(6);
    EXPECT_EQ(b->vida, c.vida_depois);
    EXPECT_EQ(j->power_up, c.power_up_depois);
}

INSTANTIATE_TEST_SUITE_P(Casos, Chefe3Toque,
                         ::testing::Values(ToqueNoChefe{"StompedWhenReady", 0, true, 2, 1},
                                           ToqueNoChefe{"WalkedIntoWhenReady", 0, false, 3, -1},
                                           ToqueNoChefe{"StompedWhileAway", 1, true, 3, 1},
                                           ToqueNoChefe{"WalkedIntoWhileAway", 1, false, 3, 1},
                                           ToqueNoChefe{"StompedWhileFlashing", 2, true, 3, 1},
                                           ToqueNoChefe{"WalkedIntoWhileFlashing", 2, false, 3, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Four seconds of black on even counts and red on odd ones, then white.
TEST(Chefe3, AHitFlashesItBlackAndRedForFourSeconds) {
    ArenaChefe t(com_chefe());
    Jogador* j = ao_lado(t);
    t.quadros(5);
    ASSERT_TRUE(pisar(t, j));
    Chefe_3* b = t.chefe();
    for (int f = 0; f < 260; ++f) {
        t.quadro();
        const int resta = b->alarm[Chefe_3::kTimerPiscando];
        const engine::Color esperada =
            resta > 1 ? (resta % 2 == 0 ? engine::kBlack : engine::Color::hex(0xFF0000))
                      : engine::kWhite;
        EXPECT_EQ(b->image_blend, esperada) << resta;
    }
    EXPECT_EQ(b->alarm[Chefe_3::kTimerPiscando], -1);
}

// The defeat dries up every goo pipe, the one switched off far outside the view too: no goo
// comes out of them any more.
TEST(Chefe3, AfterItsDefeatNoGooComesOutOfThePipes) {
    std::vector<engine::PlacedInstance> sala = com_chefe();
    for (double x : {300.0, 3500.0})
        sala.push_back(colocar("Criador_Gosma_Rolante", x, kChao - 35,
                               {{"comportamento", 1.0}, {"velocidade", -15.0}, {"tempo", 1.0}}));
    ArenaChefe t(sala, "rm_Arena_Chefe", 4200);
    Jogador* j = ao_lado(t);
    t.quadros(130);
    ASSERT_GT(t.tocados("snd_Criador_Gosma_Rolante"), 0) << "the near pipe works";
    Chefe_3* b = t.chefe();
    b->vida = 1;
    b->cherry = 2;
    esperar_tocavel(t);
    ASSERT_TRUE(pisar(t, j));
    ASSERT_EQ(t.chefe(), nullptr);
    t.quadros(60);  // the drops in the air fall back
    const int antes = t.tocados("snd_Criador_Gosma_Rolante");
    EXPECT_EQ(t.world->count<Gosma_Rolante>(), 0);
    t.world->view().follow = engine::kNoInstance;
    t.world->view().area.x = 2280;  // the far pipe in view now
    for (int f = 0; f < 600; ++f) {
        t.quadro();
        ASSERT_EQ(t.world->count<Gosma_Rolante>(), 0) << f;
    }
    EXPECT_EQ(t.tocados("snd_Criador_Gosma_Rolante"), antes);
    for (engine::Instance* i : t.world->instances())
        if (i->is_a<Criador_Gosma_Rolante>()) {
            EXPECT_EQ(i->alarm[0], -1);
        }
}

// The death sequence: red, silent, shaking wider each frame until a quarter second before
// the end, then the explosion, music index 1 and the camera back on the players.
TEST(Chefao3Destruido, ShakesInSilenceThenExplodesAndGivesTheCameraBack) {
    ArenaChefe t(com_chefe());
    Jogador* j = ao_lado(t);
    t.quadros(5);
    t.world->audio().music_play(4, true);
    Chefe_3* b = t.chefe();
    t.world->view().follow = b->id();
    b->vida = 1;
    b->cherry = 2;
    ASSERT_TRUE(pisar(t, j));
    Chefao3_Destruido* d = t.world->first<Chefao3_Destruido>();
    ASSERT_NE(d, nullptr);
    const engine::InstanceId id = d->id();
    const double x0 = d->xinicial;
    EXPECT_EQ(d->image_blend, engine::Color::hex(0xFF0000));
    EXPECT_EQ(d->sprite_index, t.world->sprite("spr_Chefe_3"));
    EXPECT_EQ(t.musica(), "");
    std::vector<double> desvios;
    int quadro_final = -1;
    for (int f = 1; f <= 260 && quadro_final < 0; ++f) {
        t.quadro();
        if (!t.world->get(id)) {
            quadro_final = f;
            break;
        }
        desvios.push_back(d->x - x0);
        ASSERT_EQ(t.musica(), "") << f;
    }
    ASSERT_EQ(quadro_final, 240);
    ASSERT_GE(desvios.size(), 6u);
    EXPECT_EQ((std::vector<double>(desvios.begin(), desvios.begin() + 6)),
              (std::vector<double>{1, -2, 3, -4, 5, -6}));
    int tremendo = 0;
    while (tremendo < int(desvios.size()) && desvios[tremendo] != 0) ++tremendo;
    EXPECT_EQ(tremendo, 240 - 15);  // while more than 15 of its 240 frames are left
    for (std::size_t i = tremendo; i < desvios.size(); ++i) EXPECT_EQ(desvios[i], 0);
    EXPECT_GE(t.tocados("snd_Beam_Chefao"), 1);
    EXPECT_EQ(t.tocados("snd_Explosao_Chefao"), 1);
    EXPECT_EQ(t.musica(), t.nome_da_faixa(1));
    EXPECT_EQ(t.world->view().follow, t.world->first<game::View>()->id());
}

}  // namespace
