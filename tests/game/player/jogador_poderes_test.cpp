/*
 * Puts a player in small rooms and checks what a power, the star or a slope changes: shots,
 * particles, music and wall jumps. Tests write the player's state directly, run frames, and read
 * the world back. Tests with a table of cases build a new FaseTeste for each case, so shots and
 * particles of one case never count in the next; the others use the fixture's own room.
 */
#include <gtest/gtest.h>

#include "fase_teste.hpp"

namespace {

using game::Jogador;
using playertest::FaseTeste;
namespace tecla = playertest::tecla;

// Adds the type only when no other is registered under the name, so a full definition wins and
// `get` finds one either way.
const engine::ObjectType& bola_fogo() {
    if (!engine::types().find("Bola_Fogo")) engine::types().add_plain("Bola_Fogo", "");
    return engine::types().get("Bola_Fogo");
}

// A player standing on the floor with a power, in or out of water.
struct Poderes : testing::Test {
    // Declared before `f` because members are built in this order: the type is registered before
    // the room is constructed.
    const engine::ObjectType& tiro = bola_fogo();
    FaseTeste f;
    Jogador* preparar(int power_up, bool nadando = false) {
        f.solido(0, 500, f.chao);
        Jogador* j = f.jogador(0, 500, 500, power_up);
        f.quadro();
        j->nadando = nadando;
        return j;
    }
    int particulas(const Jogador& j) const {
        return f.world->particles().particle_count(j.particulas.sistema);
    }
};

TEST_F(Poderes, TheRedShotIsNotFiredUnderWaterTheBlueOneIs) {
    struct Caso {
        int power_up;
        bool nadando;
        int tiros;
    };
    // Power 1 fires only out of water, power 2 in both, and no power fires nothing.
    for (Caso c : {Caso{1, false, 1}, Caso{1, true, 0}, Caso{2, false, 1}, Caso{2, true, 1},
                   Caso{0, false, 0}}) {
        FaseTeste g;
        g.solido(0, 500, g.chao);
        Jogador* j = g.jogador(0, 500, 500, c.power_up);
        g.quadro();
        j->nadando = c.nadando;
        g.apertar(tecla::Correr);
        g.quadro();
        ASSERT_EQ(g.world->count(tiro), c.tiros) << c.power_up << c.nadando;
        if (c.tiros) {
            engine::Instance* t = g.world->first(tiro);
            EXPECT_EQ(t->x, 500 + 28);
            // Measured from the player's y after the frame, so the check doesn't depend on where
            // the feet came to rest.
            EXPECT_EQ(t->y, j->y + 10);
            EXPECT_EQ(t->image_index, c.power_up == 2 ? 1 : 0);
        }
        // Decided by the power alone: in the case {1, true, 0} no shot appears, yet the timer must
        // still have been started.
        const bool travado = c.power_up == 1 || c.power_up == 2;
        EXPECT_EQ(j->alarm[game::TimerJogador::Trava] != -1, travado);
    }
}

TEST_F(Poderes, EachPowerShowsItsParticlesEveryFrame) {
    struct Caso {
        int power_up;
        bool nadando;
        int por_quadro;
    };
    for (Caso c : {Caso{1, false, 1}, Caso{1, true, 0}, Caso{2, false, 1}, Caso{5, false, 1},
                   Caso{-1, false, 0}, Caso{4, false, 0}}) {
        FaseTeste g;
        g.solido(0, 500, g.chao);
        Jogador* j = g.jogador(0, 500, 500, c.power_up);
        g.quadros(2);
        j->nadando = c.nadando;
        // Only the growth over the next three frames is compared, so whatever the first two frames
        // emitted drops out. One per frame gives 3.
        const int antes = g.world->particles().particle_count(j->particulas.sistema);
        g.quadros(3);
        EXPECT_EQ(g.world->particles().particle_count(j->particulas.sistema) - antes,
                  3 * c.por_quadro)
            << c.power_up << c.nadando;
    }
}

TEST_F(Poderes, TheYellowPowerSparksOnlyWhileRising) {
    Jogador* j = preparar(game::Poder::Amarelo);
    const int antes = particulas(*j);
    f.apertar(tecla::Pulo);
    f.quadro();
    f.quadro();
    EXPECT_LT(j->vs, 0);
    EXPECT_GE(particulas(*j) - antes, 2);
}

TEST_F(Poderes, TheStarPlaysItsMusicAndOnExpiryTheLevelsMusicReturns) {
    // The level's music takes the id just after the star's, so the two tracks can't be confused in
    // the checks below.
    f.e().musica = f.sounds.find("mus_Estrela") + 1;
    f.sounds.add({"mus_Fase", f.e().musica, engine::SoundKind::Music, 600, ""});
    Jogador* j = preparar(game::Poder::Nenhum);
    j->estrela = 1;
    j->set_timer(game::TimerJogador::Estrela, 10);
    f.quadro();
    EXPECT_EQ(f.world->audio().music_track(), f.sounds.find("mus_Estrela"));
    // With the frame above this makes eleven, enough to run out a timer of 10.
    f.quadros(10);
    EXPECT_EQ(j->estrela, 0);
    EXPECT_EQ(j->mostrar_estrelas, 0);
    EXPECT_EQ(f.world->audio().music_track(), f.e().musica);
    EXPECT_TRUE(f.world->audio().music_playing());
}

TEST_F(Poderes, InTheLastThreeSecondsOfTheStarSparklesComeInBurstsOfSixOnceASecond) {
    Jogador* j = preparar(game::Poder::Nenhum);
    j->estrela = 1;
    j->set_timer(game::TimerJogador::Estrela, 3 * 60);
    int rajadas = 0;
    // 120 of the timer's 180 frames are run, so the star is still on at the end and one burst a
    // second gives 2.
    for (int k = 0; k < 120; ++k) {
        const int antes = particulas(*j);
        f.quadro();
        rajadas += particulas(*j) - antes >= 6;
    }
    EXPECT_EQ(rajadas, 2);
}

TEST_F(Poderes, AWallJumpIsRefusedOnASlope) {
    f.solido(0, 600, f.chao);
    f.rampa(300, 600, 4, true);
    // The body reaches 18 px right of x, so at 405 its edge is at 423, where this wall begins.
    f.solido(423, -12, f.pilar);  // a wall touching the right side
    Jogador* j = f.jogador(0, 405, 300);
    f.quadros(60);
    ASSERT_EQ(j->angulo_morro, 45);
    // In the air with the SemParede timer idle, so the slope is what is left to refuse the jump.
    j->pulo = 1;
    j->alarm[game::TimerJogador::SemParede] = -1;
    f.apertar(tecla::Pulo);
    f.quadro();
    EXPECT_EQ(j->na_parede, 0);
    EXPECT_NE(j->hs, -26);
}

TEST(ParticulasJogador, LaterPlayersTakeOverTheTypesOfThoseGoneInsteadOfMakingMore) {
    using game::Particula::Chama;
    FaseTeste f;
    const int a = f.jogador(0, 300, 500)->particulas.tipos[Chama];
    const int b = f.jogador(1, 400, 500)->particulas.tipos[Chama];
    EXPECT_NE(a, b);
    f.world->goto_room("rm_Sala_Movimento");
    f.quadro();
    EXPECT_EQ(f.jogador(0, 300, 500)->particulas.tipos[Chama], a);
    Jogador* segundo = f.jogador(1, 400, 500);
    EXPECT_EQ(segundo->particulas.tipos[Chama], b);
    // Slot 0 goes while slot 1 stays: the newcomer must get the freed type `a` and leave `b` to
    // its living owner.
    f.world->first<Jogador>()->destroy();
    EXPECT_EQ(f.jogador(0, 300, 500)->particulas.tipos[Chama], a);
    EXPECT_EQ(segundo->particulas.tipos[Chama], b);
    EXPECT_TRUE(f.world->particles().type_exists(a));
}

}  // namespace
