/*
 * Drives a player with simulated keys through a level built by each test, and checks movement one
 * frame at a time. It goes from walking, jumping, crouching and sliding to walls, ladders, water,
 * the dive, a deadly fall and the timers that block control. Positions and speeds are compared
 * exactly in many places, so the order of steps inside a frame counts: a speed set in one frame
 * moves the player from the next. In these tests pulo is 0 on the ground, 1 in the air and 2 in a
 * dive.
 */
#include <gtest/gtest.h>

#include "fase_teste.hpp"

namespace {

using game::Jogador;
using playertest::FaseTeste;
namespace tecla = playertest::tecla;

TEST(Jogador, ShowsSlotZerosCharacterForItsFirstFrameAndItsOwnFromTheSecond) {
    FaseTeste f;
    // Slot 1 picks character 2, counted from 0 as in imagem_aviao; the sprite names count from 1,
    // hence spr_Jogador3_Parado.
    f.e().personagem_selecionado = {0, 2, 1, 3};
    Jogador* j = f.jogador(1, 100, 500);
    EXPECT_EQ(j->sprite_parado, f.world->sprite("spr_Jogador1_Parado"));
    EXPECT_EQ(j->cor_jogador, engine::Color::hex(0xFF0000));
    f.quadro();
    EXPECT_EQ(j->sprite_parado, f.world->sprite("spr_Jogador3_Parado"));
    EXPECT_EQ(j->cor_jogador, engine::Color::hex(0x008000));
    EXPECT_EQ(j->imagem_aviao, 2);
}

TEST(Jogador, TakesTheTintOfItsPowerUpOnItsSecondFrame) {
    struct Caso {
        int power_up;
        engine::Color cor;
    };
    for (Caso c : {Caso{-1, engine::kWhite}, Caso{0, {171, 225, 147}}, Caso{1, {241, 165, 115}},
                   Caso{2, {120, 202, 237}}, Caso{4, {255, 229, 127}}, Caso{5, engine::kWhite}}) {
        FaseTeste f;
        Jogador* j = f.jogador(0, 100, 500, c.power_up);
        // One frame is enough: the tint follows the power-up once the player has run its first
        // step.
        f.quadro();
        EXPECT_EQ(j->cor, c.cor) << c.power_up;
    }
}

struct Corrida {
    const char* nome;
    bool correndo;
    // The change in x expected in each frame, the first being the one in which right is first
    // held.
    std::vector<double> passos;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Corrida; failures then show the name instead of raw bytes.
void PrintTo(const Corrida& c, std::ostream* os) {
    *os << c.nome;
}

class Corridas : public testing::TestWithParam<Corrida> {};

// The run button sets the run speeds after the walk of the same frame, so a run from rest
// starts with it already held.
TEST_P(Corridas, HoldingRightFromRest) {
    const Corrida& c = GetParam();
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 100, 500);
    if (c.correndo) {
        f.apertar(tecla::Correr);
        f.quadro();
    }
    f.apertar(tecla::Direita);
    std::vector<double> passos;
    // The length of the expected list also sets how many frames are run.
    for (std::size_t k = 0; k < c.passos.size(); ++k) {
        const double x0 = j->x;
        f.quadro();
        passos.push_back(j->x - x0);
    }
    EXPECT_EQ(passos, c.passos);
    EXPECT_EQ(j->y, 455);
    EXPECT_EQ(j->sprite_index, j->sprite_andando);
    EXPECT_EQ(j->image_xscale, 1);
}

// The first step is 0 because the speed set in that frame moves the player from the next. Walking
// then climbs by 1 a frame from 2 to 10 and swings between 9 and 10; running climbs by 2 from 3 to
// 13 and repeats 12, 14, 13. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Jogador, Corridas,
    testing::Values(Corrida{"andando", false, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 9}},
                    Corrida{"correndo", true, {0, 3, 5, 7, 9, 11, 13, 12, 14, 13, 12, 14, 13}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Jogador, BothDirectionsHeldEndFacingLeft) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 300, 500);
    f.apertar(tecla::Direita);
    f.apertar(tecla::Esquerda);
    f.quadros(3);
    EXPECT_EQ(j->image_xscale, -1);
    // The two pushes cancel out, so only the facing shows that left prevails.
    EXPECT_EQ(j->hs, 0);
}

// The highest the player's feet rise in a jump from the floor at 500.
double altura_do_pulo(int power_up, int quadros_segurado) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 100, 500, power_up);
    f.quadro();
    f.apertar(tecla::Pulo);
    double topo = j->y;
    for (int k = 0; k < 200; ++k) {
        // Released before frame k runs, so the button is down for exactly quadros_segurado frames.
        if (k == quadros_segurado) f.soltar(tecla::Pulo);
        f.quadro();
        // y grows downward, so the top of the jump is the smallest y.
        topo = std::min(topo, double(j->y));
    }
    // The player must be back on the floor within the 200 frames, or the height could come from an
    // unfinished jump. EXPECT is used because ASSERT does not compile in a function that returns a
    // value.
    EXPECT_EQ(j->y, 455);
    EXPECT_EQ(j->pulo, 0);
    return 455 - topo;
}

TEST(Jogador, AHeldJumpRisesHigherThanATap) {
    const double toque = altura_do_pulo(-1, 1);
    const double segurado = altura_do_pulo(-1, 25);
    EXPECT_GT(toque, 90);
    EXPECT_GT(segurado, toque + 50);
    EXPECT_GT(altura_do_pulo(4, 60), segurado * 2);  // low gravity with the yellow power
}

TEST(Jogador, KeepingJumpHeldHopsOncePerLanding) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 100, 500);
    f.quadro();
    f.apertar(tecla::Pulo);
    int no_chao = 0;
    for (int k = 0; k < 300; ++k) {
        f.quadro();
        no_chao += j->y == 455;  // a landing, and the next jump starts in the same frame
    }
    EXPECT_GE(f.tocados("snd_Pulo"), 5);
    // Equality is the strict part: a frame spent standing would add to no_chao without a sound,
    // and a jump begun in the air would add a sound without a landing.
    EXPECT_EQ(f.tocados("snd_Pulo"), no_chao);
}

TEST(Jogador, DownAndJumpDropThroughAOneWayPlatform) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    f.peca("Teste_Plataforma", 40, 380, f.faixa);
    Jogador* j = f.jogador(0, 100, 380);
    f.quadros(3);
    // 380 - 45 = 335, so the player rests on the platform before it tries to drop.
    ASSERT_EQ(j->y, 335);
    f.apertar(tecla::Baixo);
    f.apertar(tecla::Pulo);
    f.quadro();
    EXPECT_EQ(j->pulo, 1);
    // The drop puts the player in the air without the jump sound, which tells it apart from a
    // jump.
    EXPECT_EQ(f.tocados("snd_Pulo"), 0);
    // Both keys are let go so that the player neither crouches nor jumps on reaching the floor at
    // 500.
    f.soltar(tecla::Baixo);
    f.soltar(tecla::Pulo);
    f.quadros(60);
    EXPECT_EQ(j->y, 455);
}

TEST(Jogador, CrouchesOnGroundAndStandsUpWhenDownIsLetGo) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 100, 500);
    f.quadro();
    f.apertar(tecla::Baixo);
    f.quadro();
    EXPECT_EQ(j->abaixado, 1);
    EXPECT_EQ(j->sprite_index, j->sprite_abaixado);
    f.apertar(tecla::Direita);
    f.quadros(3);
    EXPECT_EQ(j->x, 100);  // no walking while crouched
    f.soltar(tecla::Baixo);
    f.soltar(tecla::Direita);
    f.quadro();
    EXPECT_EQ(j->abaixado, 0);
    EXPECT_EQ(j->sprite_index, j->sprite_parado);
}

TEST(Jogador, CrouchingOnASlopeSlidesDownhill) {
    FaseTeste f;
    f.solido(0, 600, f.chao);
    f.solido(1024, 600, f.chao);
    f.rampa(1300, 600, 6, true);
    // Dropped from above the ramp; the 60 frames let it land and take the angle of 45 degrees
    // before the slide starts.
    Jogador* j = f.jogador(0, 1460, 300);
    f.quadros(60);
    ASSERT_EQ(j->pulo, 0);
    ASSERT_EQ(j->angulo_morro, 45);
    const double x0 = j->x;
    f.apertar(tecla::Baixo);
    f.quadros(3);
    EXPECT_EQ(j->sprite_index, j->sprite_escorregando);
    // This ramp goes down toward the left, so sliding downhill means a negative speed.
    EXPECT_LT(j->hs, 0);
    EXPECT_TRUE(f.world->audio().is_playing("snd_Escorregando_Chao"));
    f.quadros(10);
    EXPECT_LT(j->x, x0 - 60);
    f.soltar(tecla::Baixo);
    f.quadros(120);
    EXPECT_EQ(j->sprite_index, j->sprite_parado);  // at rest off the slope
}

// A tall wall whose left face is column 200, on a floor at 500.
struct Parede : testing::Test {
    FaseTeste f;
    Jogador* j = nullptr;
    void SetUp() override {
        f.solido(0, 500, f.chao);
        // Each pillar is 512 rows tall, so this one covers -12 to 499 and meets the floor; the
        // next one continues it up to -524.
        f.solido(200, -12, f.pilar);
        f.solido(200, -524, f.pilar);
        j = f.jogador(0, 182, 500);  // right edge at 199
        f.quadro();
    }
};

TEST_F(Parede, AWallJumpIsRefusedForAQuarterSecondAfterAGroundJump) {
    f.apertar(tecla::Pulo);
    f.quadro();
    ASSERT_EQ(j->pulo, 1);
    // The button has to come up between the tries, because each jump here is asked for with a new
    // press.
    f.soltar(tecla::Pulo);
    f.quadro();
    f.apertar(tecla::Pulo);
    f.quadro();
    EXPECT_NE(j->hs, -26);  // refused: timer 2 still runs
    f.soltar(tecla::Pulo);
    while (j->alarm[game::TimerJogador::SemParede] != -1) f.quadro();
    // Still in the air when the timer ends; on the ground the next press would be an ordinary jump
    // and prove nothing about the wall.
    ASSERT_NE(j->pulo, 0);
    f.apertar(tecla::Pulo);
    f.quadro();
    // Pushed away from the wall on the right, hence the negative speed and the facing of -1.
    EXPECT_EQ(j->hs, -26);
    EXPECT_EQ(j->vs, -16);
    EXPECT_EQ(j->image_xscale, -1);
    EXPECT_EQ(j->alarm[game::TimerJogador::Trava], 5);
    // One sound for the ground jump and one for the wall jump: the refused press made none.
    EXPECT_EQ(f.tocados("snd_Pulo"), 2);
}

TEST_F(Parede, SlidingDownAWallFallsNoFasterThanTen) {
    // Placed by hand high on the wall and marked as in the air. 60 frames at no more than 10 rows
    // each end at 200 at the lowest, well above the floor, so the whole fall is along the wall.
    j->y = -400;
    j->pulo = 1;
    double maior = 0;
    for (int k = 0; k < 60 && j->pulo != 0; ++k) {
        const double y0 = j->y;
        f.quadro();
        maior = std::max(maior, j->y - y0);
        if (j->pulo) {
            EXPECT_EQ(j->na_parede, 1);
        }
        EXPECT_LE(j->vs, 10);
    }
    // Reaching exactly 10 shows that the limit was met, not merely that the fall stayed slow.
    EXPECT_EQ(maior, 10);
    EXPECT_TRUE(f.world->audio().is_playing("snd_Escorregando"));
}

TEST(Jogador, ClimbsALadderWithUpAndLeavesItAtTheTop) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    f.peca("Escada", 84, 244, f.pilar);  // rows 244..755, over the player's box
    Jogador* j = f.jogador(0, 100, 500);
    f.quadro();
    f.apertar(tecla::Cima);
    f.quadro();
    EXPECT_EQ(j->escalando, 1);
    EXPECT_EQ(j->sprite_index, j->sprite_escalando);
    f.quadro();  // the climbing speed set now moves it from the next frame
    std::vector<double> passos;
    for (int k = 0; k < 3; ++k) {
        const double y0 = j->y;
        f.quadro();
        passos.push_back(j->y - y0);
    }
    EXPECT_EQ(passos, (std::vector<double>{-8, -8, -8}));
    f.soltar(tecla::Cima);
    // This frame may still carry the last climbing speed, so the resting height is read after it.
    f.quadro();
    const double parado = j->y;
    f.quadros(3);
    EXPECT_EQ(j->y, parado);  // no gravity on a ladder
    f.apertar(tecla::Cima);
    // From the floor at 500 to the top at 244 is 256 rows, or 32 frames at 8 a frame. With the
    // climb already done, these 25 bring the feet near the top before the band is checked.
    f.quadros(25);
    bool saiu = false;
    for (int k = 0; k < 60; ++k) {
        f.quadro();
        // Remembers whether the player was off the ladder in at least one frame, since it is
        // caught again soon after.
        saiu |= j->escalando == 0;
        // Off the top the climbing speed carries on as a little hop, then up catches it again.
        EXPECT_GE(j->bbox().bottom, 244 - 30);
        EXPECT_LE(j->bbox().bottom, 244 + 30);
    }
    EXPECT_TRUE(saiu);
}

// Water whose surface pieces, shorter than a player, cover the rows 300..331.
struct Agua : testing::Test {
    FaseTeste f;
    Jogador* j = nullptr;
    void SetUp() override {
        f.solido(0, 1500, f.chao);
        // Only the surface has pieces. Further down nothing touches the player, so swimming has to
        // last as a state of its own.
        f.peca("Nadando", 0, 300, f.chao);
    }
};

TEST_F(Agua, SwimsFromWhenTheTopEdgeReachesTheSurfaceWithTheFallCappedAtTen) {
    j = f.jogador(0, 100, 200);
    for (int k = 0; k < 200 && !j->nadando; ++k) f.quadro();
    ASSERT_EQ(j->nadando, 1);
    // A range, because the fall covers several rows a frame and the top edge can first meet the
    // surface at any of its 32 rows.
    EXPECT_GE(j->y - playertest::kAcimaOrigem, 300);
    EXPECT_LE(j->y - playertest::kAcimaOrigem, 331);
    EXPECT_EQ(j->image_alpha, 0.5);
    EXPECT_EQ(f.tocados("snd_Entrou_Agua"), 1);
    f.quadro();  // the speed of the fall into the water still moves it once
    for (int k = 0; k < 60; ++k) {
        const double y0 = j->y;
        f.quadro();
        EXPECT_LE(j->y - y0, 10);
        EXPECT_EQ(j->nadando, 1);
    }
    // 60 frames at 10 or less cover at most 600 rows, which ends far above the floor at 1500, so
    // this speed is the cap in water and not the effect of a landing.
    EXPECT_EQ(j->vs, 10);
}

TEST_F(Agua, StrokesWorkInTheAirAndLeaveAtTheSurface) {
    j = f.jogador(0, 100, 800);
    // Set by hand because the player starts far below the surface pieces that would otherwise
    // begin the swim.
    j->nadando = 1;
    f.quadro();
    int bracadas = 0;
    for (int k = 0; k < 400 && j->nadando; ++k) {
        // A press every 8 frames, let go one frame later, makes each stroke a new press.
        if (k % 8 == 0) f.apertar(tecla::Pulo);
        if (k % 8 == 1) f.soltar(tecla::Pulo);
        f.quadro();
        if (k % 8 == 0) {
            ++bracadas;
            EXPECT_EQ(j->vs, -8);
        }
    }
    EXPECT_EQ(j->nadando, 0);
    EXPECT_EQ(j->image_alpha, 1);
    // One sound may be missing, because the last press can fall in the very frame in which the
    // player leaves the water.
    EXPECT_GE(f.tocados("snd_Pulo_Agua"), bracadas - 1);
    EXPECT_GT(bracadas, 3);
}

struct Mergulho : testing::Test {
    FaseTeste f;
    Jogador* j = nullptr;
    void SetUp() override {
        f.solido(0, 500, f.chao);
        j = f.jogador(0, 100, 300, game::Poder::Verde);
        // Starts with its feet 200 rows above the floor, already marked as in the air, so that
        // down means a dive and not a crouch.
        j->pulo = 1;
        f.quadro();
    }
    void apertar_baixo() {
        f.apertar(tecla::Baixo);
        f.quadro();
        // Let go after a single frame, so that the key is not still down at the landing, where it
        // would mean a crouch.
        f.soltar(tecla::Baixo);
    }
};

TEST_F(Mergulho, DownInTheAirDivesAndTheLandingStomps) {
    apertar_baixo();
    EXPECT_EQ(j->pulo, 2);
    EXPECT_EQ(j->vs, 30);
    EXPECT_EQ(f.tocados("snd_Poder_Cristal_Verde"), 1);
    // At 30 rows a frame the 200 rows to the floor take about 7 frames, so the limit of 30 leaves
    // ample room.
    for (int k = 0; k < 30 && j->pulo; ++k) f.quadro();
    EXPECT_EQ(j->pulo, 0);
    EXPECT_EQ(j->y, 455);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
}

TEST_F(Mergulho, IsRefusedOverABlowerOrWithoutTheGreenPower) {
    // The blower lies 700 rows below the floor, which shows that neither distance nor solid ground
    // between them lifts the refusal.
    f.peca("Assoprador", 90, 1200, f.bloco);  // far below, in the column
    apertar_baixo();
    EXPECT_EQ(j->pulo, 1);
    j->power_up = game::Poder::Vermelho;
    // With the blower gone, the missing green power is the one reason left for the second refusal.
    f.world->destroy(*f.world->first(engine::types().get("Assoprador")));
    apertar_baixo();
    EXPECT_EQ(j->pulo, 1);
}

TEST(Jogador, FallingOneAndAHalfViewHeightsBelowTheViewDies) {
    FaseTeste f;
    f.e().vidas[0] = {1, 0};
    Jogador* j = f.jogador(0, 100, 0);
    const engine::InstanceId id = j->id();
    double ultimo_y = 0;
    for (int k = 0; k < 200 && f.world->get(id); ++k) {
        ultimo_y = j->y;
        f.quadro();
    }
    EXPECT_EQ(f.world->get(id), nullptr);
    // 1.5 * 1080 = 1620 is the lowest y from which a player still gets another frame; the value
    // was read just before the frame that removed it.
    EXPECT_LE(ultimo_y, 1620);
    // The fall is paid for like any death: ten lives become 09, and both a bubble and a corpse
    // appear.
    EXPECT_EQ(f.e().vidas[0][0], 0);
    EXPECT_EQ(f.e().vidas[0][1], 9);
    EXPECT_EQ(f.world->count<game::Bolha>(), 1);
    EXPECT_EQ(f.world->count<game::Inimigo_Destruido>(), 1);
}

TEST(Jogador, Timer10HoldsThePlayerStill) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 100, 500);
    f.quadro();
    j->hs = 5;
    f.apertar(tecla::Direita);
    for (int k = 0; k < 10; ++k) {
        // Renewed before every frame because it counts down; a value of 1 lasts just long enough
        // to hold the next frame.
        j->set_timer(game::TimerJogador::Congelado, 1);
        f.quadro();
    }
    EXPECT_EQ(j->x, 100);
    EXPECT_EQ(j->image_speed, 0);
    f.quadros(2);  // the timer still reads 0 in the frame it runs out
    EXPECT_GT(j->x, 100);
}

TEST(Jogador, ShootingLocksTheControlsForHalfASecond) {
    FaseTeste f;
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 100, 500, game::Poder::Vermelho);
    f.quadro();
    // With the red power the run button also fires, and that shot starts the lock of 30 frames.
    f.apertar(tecla::Correr);
    f.quadro();
    EXPECT_EQ(j->alarm[game::TimerJogador::Trava], 30);
    EXPECT_EQ(j->sprite_index, j->sprite_pulando);
    f.apertar(tecla::Direita);
    f.quadros(28);
    EXPECT_EQ(j->x, 100);
    // 28 + 4 = 32 frames go past the lock and leave room for the first frame of walking, which
    // sets the speed without moving.
    f.quadros(4);
    EXPECT_GT(j->x, 100);
}

}  // namespace
