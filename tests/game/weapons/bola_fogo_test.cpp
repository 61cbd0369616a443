/*
 * Throws fire and ice balls in a small stage and checks what they do to enemies, floor, walls and
 * water, and how long they last. lancar creates a ball and then sets its speed and its kind, with
 * image_index 0 for fire and 1 for ice. The tests step the stage and judge the outcome by ids kept
 * from before, by counts of instances under their type names and by sounds played. A table of
 * cases pairs each kind of ball with a plain, an immune and a frozen target.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/caracol.hpp"
#include "game/enemies/congelado.hpp"
#include "game/enemies/derrota.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/weapons/bola_fogo.hpp"

namespace {

using game::Bola_Fogo;
using game::Caracol;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPes = 30;  // the snail's box below its origin

// A kind that says balls break on it, as the spiked and the armoured enemies do.
struct Inimigo_Blindado : game::Inimigo_Pai {
    bool imune_a_bolas() const override { return true; }
};
// Registers the kind under a name, with Inimigo_Pai as its parent, so the tests can create it by
// that name. It borrows the snail's sprite and so can be placed on the floor with the same kPes.
const engine::TypeDef<Inimigo_Blindado> blindado_def{"Inimigo_Blindado_Teste", "Inimigo_Pai",
                                                     [](auto& t) { t.sprite("spr_Caracol"); }};

// A ball as a player throws it: created, then given its speed and kind.
Bola_Fogo* lancar(FaseObjetos& f, double x, double y, double hs, int frame) {
    // No frame runs between creation and these assignments, so the ball's first step already sees
    // its speed and kind.
    auto* b = f.criar<Bola_Fogo>(x, y);
    b->hs = hs;
    b->image_index = frame;
    return b;
}

enum class Alvo { Caracol, Blindado, Congelado };
// Congelado means the target is replaced by a frozen one, Derrotado that it is replaced by an
// Inimigo_Destruido, and Intacto that the same instance is still there.
enum class Fim { Congelado, Derrotado, Intacto };

struct Caso {
    const char* nome;
    Alvo alvo;
    int frame;  // 0 fire, 1 ice
    Fim fim;
};

class BolaNoAlvo : public testing::TestWithParam<Caso> {};

TEST_P(BolaNoAlvo, TheBallEndsOnItsFirstEnemyWithTheKindsResult) {
    const Caso& c = GetParam();
    FaseObjetos f;
    f.chao(kChao);
    engine::Instance* alvo = nullptr;
    switch (c.alvo) {
        case Alvo::Caracol:
            alvo = f.criar<Caracol>(1300, kChao - kPes);
            break;
        case Alvo::Blindado:
            alvo = f.criar("Inimigo_Blindado_Teste", 1300, kChao - kPes);
            break;
        case Alvo::Congelado:
            // The target is the instance Congelar returns, not the snail it was made from.
            alvo = game::Congelar(*f.criar<Caracol>(1300, kChao - kPes));
            break;
    }
    const engine::InstanceId alvo_id = alvo->id();
    // Counted before the throw because a frozen target is already one of them; the checks below
    // compare against this number.
    const int congelados = f.quantos("Congelado");
    Bola_Fogo* b = lancar(f, 1000, kChao - 20, 12, c.frame);
    const engine::InstanceId bola = b->id();
    // At 12 px a frame the ball covers the 300 px in about 25 frames, so 60 are plenty. They are
    // also well short of the five seconds after which a ball ends by itself, at 60 frames a
    // second, so its removal here comes from the target.
    for (int i = 0; i < 60 && !f.removido(bola); ++i) f.quadro();
    ASSERT_TRUE(f.removido(bola)) << "the ball never met the enemy";
    EXPECT_EQ(f.quantos("Bola_Fogo"), 0);
    switch (c.fim) {
        case Fim::Congelado:
            EXPECT_TRUE(f.removido(alvo_id));
            EXPECT_EQ(f.quantos("Congelado"), congelados + 1);
            EXPECT_EQ(f.quantos("Inimigo_Destruido"), 0);
            break;
        case Fim::Derrotado:
            EXPECT_TRUE(f.removido(alvo_id));
            EXPECT_EQ(f.quantos("Congelado"), congelados);
            EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
            break;
        case Fim::Intacto:
            EXPECT_FALSE(f.removido(alvo_id));
            EXPECT_EQ(f.quantos("Congelado"), congelados);
            EXPECT_EQ(f.quantos("Inimigo_Destruido"), 0);
            break;
    }
}

// An immune or frozen target still uses up the ball. Fire neither thaws nor defeats a frozen
// enemy.
INSTANTIATE_TEST_SUITE_P(
    Casos, BolaNoAlvo,
    testing::Values(Caso{"IceFreezesASnail", Alvo::Caracol, 1, Fim::Congelado},
                    Caso{"FireDefeatsASnail", Alvo::Caracol, 0, Fim::Derrotado},
                    Caso{"IceVanishesOnAnImmuneKind", Alvo::Blindado, 1, Fim::Intacto},
                    Caso{"FireVanishesOnAnImmuneKind", Alvo::Blindado, 0, Fim::Intacto},
                    Caso{"IceVanishesOnAFrozenEnemy", Alvo::Congelado, 1, Fim::Intacto},
                    Caso{"FireVanishesOnAFrozenEnemy", Alvo::Congelado, 0, Fim::Intacto}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST(BolaFogo, BossesAreFoundByNameAndTheImmuneKindsByTheirOwnAnswer) {
    FaseObjetos f;
    auto* caracol = f.criar<Caracol>(500, 500);
    auto* blindado = static_cast<game::Inimigo_Pai*>(f.criar("Inimigo_Blindado_Teste", 700, 500));
    EXPECT_FALSE(game::imune_a_bola(*caracol));
    EXPECT_TRUE(game::imune_a_bola(*blindado));
    // The bosses are looked up in the type registry, and a name that is not registered is passed
    // over. The cast below relies on those types deriving from Inimigo_Pai.
    for (const char* chefe : {"Chefao_1", "Chefao_2", "Chefe_3"})
        if (const engine::ObjectType* t = engine::types().find(chefe)) {
            EXPECT_TRUE(
                game::imune_a_bola(static_cast<game::Inimigo_Pai&>(*f.world->create(*t, 900, 500))))
                << chefe;
        }
}

// The sound belongs to the second frame, when the ball appears, and not to its creation. Each kind
// has its own sound.
TEST(BolaFogo, ItStaysHiddenTwoFramesThenShowsWithItsSound) {
    for (int frame : {0, 1}) {
        FaseObjetos f;
        f.chao(kChao);
        Bola_Fogo* b = lancar(f, 1000, kChao - 20, 12, frame);
        const char* som = frame ? "snd_Congelou" : "snd_Bola_Fogo";
        f.quadro();
        EXPECT_FALSE(b->visible);
        EXPECT_EQ(f.tocados(som), 0);
        f.quadro();
        EXPECT_TRUE(b->visible);
        EXPECT_EQ(f.tocados(som), 1);
    }
}

TEST(BolaFogo, ItBouncesAlongTheFloorAndSpinsWithItsWay) {
    FaseObjetos f;
    f.chao(kChao);
    Bola_Fogo* b = lancar(f, 1000, kChao - 16, -12, 0);
    double mais_alto = kChao, voltou_ao_chao = 0;
    for (int i = 0; i < 60; ++i) {
        f.quadro();
        // Y grows downward, so the smallest bottom edge is the highest point reached.
        mais_alto = std::min(mais_alto, b->bbox().bottom);
        // The first frames are left out so that only returns after the throw count. The exact
        // comparison holds because a landing ball rests right on the floor line.
        if (i > 5 && b->bbox().bottom == kChao) ++voltou_ao_chao;
    }
    EXPECT_LT(mais_alto, kChao - 20);  // it rose off the floor
    EXPECT_GE(voltou_ao_chao, 2);      // and came back to it, again and again
    EXPECT_DOUBLE_EQ(b->hs, -12);      // without slowing down
    EXPECT_DOUBLE_EQ(b->x, 1000 - 60 * 12);
    // 60 frames at 15 degrees make 900, which is 180 after whole turns are taken off. Both sides
    // are reduced, so it does not matter whether the ball wraps its angle.
    EXPECT_DOUBLE_EQ(std::fmod(b->image_angle, 360), std::fmod(60 * 15.0, 360));  // anticlockwise
}

// The wall begins 16 px from the ball's origin. One frame is enough to end it, before it would
// have become visible.
TEST(BolaFogo, ThrownIntoAWallAtPointBlankItIsGoneAtOnce) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1010, kChao - 300, 70, 300);
    Bola_Fogo* b = lancar(f, 994, kChao - 20, 12, 0);
    const engine::InstanceId id = b->id();
    f.quadro();
    EXPECT_TRUE(f.removido(id));
}

TEST(BolaFogo, ItEndsAfterFiveSeconds) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(0, 0, 70, kChao);  // walls far apart enough for five seconds of bouncing
    // At half a pixel a frame it drifts only 150 px in five seconds at 60 frames a second, so it
    // meets no wall and age alone ends it.
    Bola_Fogo* b = lancar(f, 200, kChao - 20, 0.5, 1);
    const engine::InstanceId id = b->id();
    const int segundos = 5 * f.world->room_speed();
    f.quadros(segundos - 1);
    EXPECT_FALSE(f.removido(id));
    f.quadro();
    EXPECT_TRUE(f.removido(id));
}

TEST(BolaFogo, FireDiesInWaterAndIceGoesOn) {
    for (int frame : {0, 1}) {
        FaseObjetos f;
        f.chao(kChao);
        engine::Instance* agua = f.criar("Nadando", 1100, kChao - 200);
        agua->image_xscale = 10;
        // 12.5 times a height of 16 is 200, which brings the water from 200 px above the floor
        // right down to it, so the ball cannot pass underneath.
        agua->image_yscale = 200 / 16.0;
        Bola_Fogo* b = lancar(f, 1000, kChao - 20, 12, frame);
        const engine::InstanceId id = b->id();
        // 20 frames at 12 px carry the ball 240 px, to x 1240, well past the water's edge at 1100.
        f.quadros(20);
        EXPECT_EQ(f.removido(id), frame == 0) << "frame " << frame;
    }
}

}  // namespace
