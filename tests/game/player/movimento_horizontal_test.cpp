#include <gtest/gtest.h>

#include "sala_teste.hpp"

namespace {

using playertest::SalaTeste;
using playertest::Teste_Criatura;

struct Passada {
    const char* nome;
    bool gelo;
    double aceleracao, maxima;
    std::vector<double> passos;
};

void PrintTo(const Passada& p, std::ostream* os) {
    *os << p.nome;
}

class Passadas : public testing::TestWithParam<Passada> {};

// Input read after the movement only moves the creature in the next frame, so every run
// starts with a frame that does not move.
TEST_P(Passadas, HoldingRightFromRestOnFlatGround) {
    const Passada& p = GetParam();
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    if (p.gelo) sala.peca("Bloqueio_Reto_Gelo", 0, 500, sala.chao);
    Teste_Criatura* c = sala.criatura(100, 500);
    c->controle = [&](Teste_Criatura& self) { game::Andar(self, 1, p.aceleracao, p.maxima); };
    EXPECT_EQ(sala.passos_x(*c, int(p.passos.size())), p.passos);
    EXPECT_EQ(c->y, 455);
}

INSTANTIATE_TEST_SUITE_P(
    Movimento, Passadas,
    testing::Values(Passada{"andando", false, 2, 9, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 9, 10}},
                    Passada{
                        "correndo", false, 3, 12, {0, 3, 5, 7, 9, 11, 13, 12, 14, 13, 12, 14, 13}},
                    // On ice 0.6 is gained and 0.5 lost each frame; any speed moves a whole pixel.
                    Passada{"andando_no_gelo", true, 2, 9, {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Movimento, IceAcceleratesByWalkAndRunAndSlowsByHalfAPixel) {
    struct Caso {
        double aceleracao;
        std::vector<double> hs;  // after each frame's friction and input
    };
    for (const Caso& caso : {Caso{2, {0.6, 0.7, 0.8, 0.9}}, Caso{3, {0.9, 1.3, 1.7, 2.1}}}) {
        SalaTeste sala;
        sala.solido(0, 500, sala.chao);
        sala.peca("Bloqueio_Reto_Gelo", 0, 500, sala.chao);
        Teste_Criatura* c = sala.criatura(100, 500);
        c->controle = [&](Teste_Criatura& self) { game::Andar(self, 1, caso.aceleracao, 12); };
        for (double want : caso.hs) {
            sala.quadros(1);
            EXPECT_NEAR(c->hs, want, 1e-9);
            EXPECT_DOUBLE_EQ(c->friccao, 0.5);
            EXPECT_DOUBLE_EQ(c->friccao_chao, 30);
        }
    }
}

TEST(Movimento, LettingGoSlowsByFrictionOfTheGround) {
    struct Caso {
        bool gelo;
        std::vector<double> passos;
    };
    for (const Caso& caso : {Caso{false, {2, 1, 0, 0}}, Caso{true, {2, 2, 1, 1, 0}}}) {
        SalaTeste sala;
        sala.solido(0, 500, sala.chao);
        if (caso.gelo) sala.peca("Bloqueio_Reto_Gelo", 0, 500, sala.chao);
        Teste_Criatura* c = sala.criatura(100, 500);
        c->hs = 2;
        EXPECT_EQ(sala.passos_x(*c, int(caso.passos.size())), caso.passos) << caso.gelo;
    }
}

TEST(Movimento, NormalGroundWinsOverIceAndTheAirGrips) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    sala.peca("Bloqueio_Reto_Gelo", 0, 500, sala.chao);
    sala.peca("Bloqueio_Reto", 90, 500, sala.bloco);
    Teste_Criatura* c = sala.criatura(100, 500);
    game::Mudar_Friccao(*c);
    EXPECT_EQ(c->friccao_chao, 100);
    c->x = 400;
    game::Mudar_Friccao(*c);
    EXPECT_EQ(c->friccao_chao, 30);
    c->y -= 5;
    game::Mudar_Friccao(*c);
    EXPECT_EQ(c->friccao_chao, 100);
    EXPECT_EQ(c->friccao, 1);
}

TEST(Movimento, AStepOfThreeIsClimbedAndOfFourIsAWall) {
    struct Caso {
        double altura;
        bool sobe;
    };
    for (Caso caso : {Caso{1, true}, Caso{3, true}, Caso{4, false}, Caso{10, false}}) {
        SalaTeste sala;
        sala.solido(0, 500, sala.chao);
        sala.solido(200, 500 - caso.altura, sala.bloco);
        Teste_Criatura* c = sala.criatura(180, 500);  // right edge at 197
        c->hs = 5;
        game::Movimento_Horizontal(*c);
        if (caso.sobe) {
            EXPECT_EQ(c->x, 185) << caso.altura;
            EXPECT_EQ(c->y, 455 - caso.altura) << caso.altura;
            EXPECT_EQ(c->angulo_morro, 0) << caso.altura;  // flat on top of the step
        } else {
            EXPECT_EQ(c->x, 182) << caso.altura;  // touching the wall
            EXPECT_EQ(c->y, 455) << caso.altura;
            EXPECT_EQ(c->hs, 0) << caso.altura;
        }
    }
}

TEST(Movimento, AfterAWallTheRemainingPassesStillDropOntoGroundJustBelow) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    sala.solido(118, 300, sala.bloco);  // a wall touching the right side
    sala.solido(118, 332, sala.bloco);
    sala.solido(118, 364, sala.bloco);
    sala.solido(118, 396, sala.bloco);
    sala.solido(118, 428, sala.bloco);
    Teste_Criatura* c = sala.criatura(100, 498);  // hovering two pixels above the floor
    c->hs = 5;
    game::Movimento_Horizontal(*c);
    EXPECT_EQ(c->x, 100);
    EXPECT_EQ(c->y, 455);
    EXPECT_EQ(c->hs, 0);
}

TEST(Movimento, OnePassMayTakeASecondSmallerDropAfterALargerOne) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);                // ends at column 1023
    sala.solido(1024, 503, sala.coluna);           // one column three pixels lower
    sala.solido(1025, 505, sala.chao);             // then the ground two pixels lower again
    Teste_Criatura* c = sala.criatura(1041, 500);  // left edge on the last column of the first
    c->hs = 1;
    game::Movimento_Horizontal(*c);
    EXPECT_EQ(c->x, 1043);
    EXPECT_EQ(c->y, 460);
    EXPECT_EQ(c->descendo, 1);
}

TEST(Movimento, WalkingUpAndDownFortyFiveDegreeSlopes) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    sala.rampa(300, 500, 2, true);  // up 64 px
    sala.solido(364, 436, sala.pilar);
    sala.solido(396, 436, sala.pilar);
    sala.rampa(428, 500, 2, false);  // and down again
    Teste_Criatura* c = sala.criatura(200, 500);
    c->controle = [](Teste_Criatura& self) { self.hs = 2; };
    int subidas = 0, descidas = 0;
    for (int f = 0; f < 400 && c->x < 560; ++f) {
        const double x0 = c->x, y0 = c->y;
        sala.quadros(1);
        if (c->x - x0 == 2 && c->y - y0 == -2) {
            ++subidas;
            EXPECT_EQ(c->angulo_morro, 45) << c->x;
            EXPECT_EQ(c->descendo, 1) << c->x;
        }
        if (c->x - x0 == 2 && c->y - y0 == 2) {
            ++descidas;
            EXPECT_EQ(c->angulo_morro, -45) << c->x;
            EXPECT_EQ(c->descendo, 1) << c->x;
        }
        EXPECT_EQ(c->pulo, 0) << c->x;
    }
    EXPECT_GT(subidas, 20);
    EXPECT_GT(descidas, 20);
    EXPECT_EQ(c->y, 455);
    EXPECT_EQ(c->angulo_morro, 0);
}

TEST(Movimento, FacingLeftMirrorsTheSlopeAngle) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    sala.rampa(200, 500, 3, false);  // rises to the left
    Teste_Criatura* c = sala.criatura(340, 500);
    c->image_xscale = -1;
    c->controle = [](Teste_Criatura& self) { self.hs = -2; };
    int subidas = 0;
    for (int f = 0; f < 30; ++f) {
        const double y0 = c->y;
        sala.quadros(1);
        if (c->y - y0 == -2) {
            ++subidas;
            EXPECT_EQ(c->angulo_morro, -45);
        }
    }
    EXPECT_GT(subidas, 10);
}

TEST(Movimento, StandingStillOnASlopeKeepsItsAngle) {
    for (bool sobe : {true, false}) {
        SalaTeste sala;
        sala.rampa(300, 600, 4, sobe);
        Teste_Criatura* c = sala.criatura(364, 400);
        sala.quadros(60);
        EXPECT_EQ(c->angulo_morro, sobe ? 45 : -45);
        EXPECT_EQ(c->descendo, 1);
        EXPECT_EQ(c->hs, 0);
        EXPECT_EQ(c->pulo, 0);
        EXPECT_EQ(c->vs, 1);  // resting: gravity is added again after every stop
    }
}

// The slope check looks one and two pixels below the creature; a frame that ends one pixel
// above flat ground (a fall whose last pixels ran out just short of it, as a swimmer sinking ten
// a frame can) must not read that gap as a slope and leave the creature tilted where it lands.
TEST(Movimento, AFallEndingOnePixelAboveFlatGroundLandsLevel) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    Teste_Criatura* c = sala.criatura(100, 500);
    c->y -= 1;
    sala.quadros(5);
    EXPECT_EQ(c->y, 455);
    EXPECT_EQ(c->angulo_morro, 0);
    EXPECT_EQ(c->descendo, 0);
}

TEST(Movimento, ACrouchingCreatureSlidesDownhillWithTheGroundSlideSound) {
    for (bool sobe : {true, false}) {
        SalaTeste sala;
        sala.rampa(300, 600, 4, sobe);
        Teste_Criatura* c = sala.criatura(364, 400);
        sala.quadros(60);
        c->sprite_index = sala.corpo_abaixado;
        c->abaixado = 1;
        game::Movimento_Horizontal(*c);
        EXPECT_EQ(c->sprite_index, sala.corpo_escorregando);
        EXPECT_EQ(c->hs, sobe ? -2 : 2);  // 3 downhill, less the same frame's friction
        EXPECT_TRUE(sala.world->audio().is_playing("snd_Escorregando_Chao"));
    }
}

TEST(Movimento, StandingOnFlatGroundShowingTheCrouchDoesNotSlide) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    Teste_Criatura* c = sala.criatura(100, 500);
    c->sprite_index = sala.corpo_abaixado;
    game::Movimento_Horizontal(*c);
    EXPECT_EQ(c->sprite_index, sala.corpo_abaixado);
    EXPECT_EQ(c->hs, 0);
    EXPECT_FALSE(sala.world->audio().is_playing("snd_Escorregando_Chao"));
}

TEST(Movimento, AFractionOfAPixelStillMovesAWholeOne) {
    SalaTeste sala;
    Teste_Criatura* c = sala.criatura(100, 500);
    c->hs = 0.6;
    game::Movimento_Horizontal(*c);
    EXPECT_EQ(c->x, 101);
    EXPECT_EQ(c->hs, 0);  // friction 1 in the air
    c->hs = -0.6;
    game::Movimento_Horizontal(*c);
    EXPECT_EQ(c->x, 100);
}

TEST(Movimento, ThePlayersHorizontalHookRunsBeforeEveryPixel) {
    SalaTeste sala;
    Teste_Criatura* c = sala.criatura(100, 500);
    c->hs = 4.2;
    c->gancho_horizontal = [](Teste_Criatura& self) {
        if (self.passos_horizontais == 2) self.hs = -4.2;  // the hook turns it round
    };
    game::Movimento_Horizontal(*c);
    EXPECT_EQ(c->passos_horizontais, 5);
    EXPECT_EQ(c->x, 100 + 1 - 4);
}

}  // namespace
