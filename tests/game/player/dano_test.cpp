/*
 * Checks what a hit does to a player and what a death leaves behind. Jogador_Atingido either
 * ignores the hit, takes the power-up, or kills when there is none to take; Morrer is also called
 * directly to check the count of lives and the bubble. The bubble button is the way out that costs
 * nothing. Most tests call these functions between frames and read the result at once, running
 * frames only where a timer, the shrinking bubble or the falling corpse has to advance.
 */
#include <gtest/gtest.h>

#include "fase_teste.hpp"
#include "game/player/dano.hpp"

namespace {

using game::Jogador;
using playertest::FaseTeste;

// A player standing on the floor, past its three seconds of immunity from creation.
Jogador* jogador_vulneravel(FaseTeste& f, int power_up) {
    f.solido(0, 500, f.chao);
    Jogador* j = f.jogador(0, 500, 500, power_up);
    f.quadros(2);
    // -1 means not running. Ending the immunity by hand saves waiting it out and leaves the player
    // standing where it was made.
    j->alarm[game::TimerJogador::Imune] = -1;
    return j;
}

TEST(Dano, AHitTakesThePowerUpWithKnockbackAwayFromTheHitterAndImmunity) {
    for (double lado : {1.0, -1.0}) {
        FaseTeste f;
        Jogador* j = jogador_vulneravel(f, game::Poder::Vermelho);
        // With lado 1 the hitter is at 600, right of the player at 500, and the push is -14; with
        // lado -1 it is at 400 and the push is +14.
        engine::Instance* atacante = f.solido(500 + 100 * lado, 300, f.bloco);
        game::Jogador_Atingido(*j, *atacante);
        EXPECT_EQ(j->power_up, game::Poder::Nenhum);
        EXPECT_EQ(j->cor, j->cor_personagem);
        EXPECT_EQ(j->hs, -14 * lado);
        EXPECT_EQ(j->vs, -10);
        EXPECT_EQ(j->atingido, 1);
        EXPECT_EQ(j->alarm[game::TimerJogador::Trava], 30);
        EXPECT_EQ(j->alarm[game::TimerJogador::Imune], 60);
        EXPECT_EQ(j->sprite_index, j->sprite_atingido);
        EXPECT_EQ(f.tocados("snd_Atingido"), 1);
        // The power-up is already gone, so this second hit would kill if the immunity did not stop
        // it.
        game::Jogador_Atingido(*j, *atacante);  // immune now
        EXPECT_FALSE(j->removed());
        f.quadros(60);
        EXPECT_EQ(j->atingido, 0);  // when the immunity runs out
        EXPECT_FALSE(j->removed());
    }
}

TEST(Dano, AHitIsIgnoredWhileImmuneLockedStarPoweredOrHidden) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*preparar)(Jogador&);
    };
    for (Caso c : {Caso{"imune", [](Jogador& j) { j.set_timer(game::TimerJogador::Imune, 5); }},
                   Caso{"travado", [](Jogador& j) { j.set_timer(game::TimerJogador::Trava, 5); }},
                   Caso{"estrela", [](Jogador& j) { j.estrela = 1; }},
                   Caso{"escondido", [](Jogador& j) { j.visible = false; }},
                   Caso{"atingido", [](Jogador& j) { j.atingido = 1; }}}) {
        FaseTeste f;
        // Without a power-up a hit that got through would kill, so a player still present and a
        // silent snd_Morrer show that it was ignored.
        Jogador* j = jogador_vulneravel(f, game::Poder::Nenhum);
        c.preparar(*j);
        game::Jogador_Atingido(*j, *f.solido(0, 0, f.bloco));
        EXPECT_FALSE(j->removed()) << c.nome;
        EXPECT_EQ(f.tocados("snd_Morrer"), 0) << c.nome;
    }
}

TEST(Dano, AHitWithoutAPowerUpKillsAndLeavesAFallingCorpse) {
    FaseTeste f;
    // Lives are held as two decimal digits, tens first: {0, 3} is three lives, and the death
    // leaves {0, 2}.
    f.e().vidas[0] = {0, 3};
    Jogador* j = jogador_vulneravel(f, game::Poder::Nenhum);
    j->image_xscale = -1;
    // Read before the hit, since the corpse is compared with it after the player has been removed.
    const engine::SpriteId atingido = j->sprite_atingido;
    game::Jogador_Atingido(*j, *f.solido(0, 0, f.bloco));
    EXPECT_TRUE(j->removed());
    EXPECT_EQ(f.tocados("snd_Morrer"), 1);
    EXPECT_EQ(f.tocados("snd_Jogador_Morto"), 1);
    auto* corpo = f.world->first<game::Inimigo_Destruido>();
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(corpo->sprite_index, atingido);
    EXPECT_EQ(corpo->image_xscale, -1);
    EXPECT_EQ(f.e().vidas[0][1], 2);
}

TEST(Dano, ADeathCostsALifeAndBringsABubbleWhileLivesRemain) {
    struct Caso {
        double dezenas, unidades;
        double depois_dezenas, depois_unidades;
        int bolhas;
    };
    for (Caso c :
         {Caso{1, 0, 0, 9, 1}, Caso{0, 1, 0, 0, 1}, Caso{0, 0, 0, 0, 0}, Caso{9, 9, 9, 8, 1}}) {
        FaseTeste f;
        f.e().vidas[0] = {c.dezenas, c.unidades};
        Jogador* j = f.jogador(0, 500, 500);
        game::Morrer(*j);
        EXPECT_EQ(f.e().vidas[0][0], c.depois_dezenas);
        EXPECT_EQ(f.e().vidas[0][1], c.depois_unidades);
        ASSERT_EQ(f.world->count<game::Bolha>(), c.bolhas);
        if (c.bolhas) {
            auto* b = f.world->first<game::Bolha>();
            EXPECT_EQ(b->jogador, 0);
            // Nine tenths across the view, 1728, and half way down its 1080 rows.
            EXPECT_EQ(b->x, 0.9 * 1920);
            EXPECT_EQ(b->y, 540);
        }
    }
}

TEST(Dano, TheLightPowerLostSwitchesTheEnemyLightOff) {
    FaseTeste f;
    Jogador* j = jogador_vulneravel(f, game::Poder::Luz);
    game::Jogador_Atingido(*j, *f.solido(0, 0, f.bloco));
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_EQ(j->cor, engine::kWhite);
}

TEST(Dano, TheBubbleButtonLeavesAsALargeBubbleWithoutLosingALife) {
    FaseTeste f;
    f.e().vidas[0] = {0, 5};
    f.solido(0, 500, f.chao);
    // Only the id is kept, because the player is gone after the frame that handles the button.
    const engine::InstanceId j = f.jogador(0, 500, 500)->id();
    f.quadro();
    f.apertar(playertest::tecla::Bolha);
    f.quadro();
    EXPECT_EQ(f.world->get(j), nullptr);
    EXPECT_EQ(f.world->count<game::Inimigo_Destruido>(), 0);
    EXPECT_EQ(f.e().vidas[0][1], 5);
    EXPECT_EQ(f.tocados("snd_Criar_Bolha"), 1);
    auto* b = f.world->first<game::Bolha>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 500);
    EXPECT_EQ(b->image_xscale, 2);
    // The bubble shrinks from 2 to 0.5 in 30 frames: after 29 it is still larger, after 30 it has
    // arrived, and the 5 extra frames show that it stops there.
    f.quadros(29);
    EXPECT_GT(b->image_xscale, 0.5 + 1e-9);
    f.quadro();
    EXPECT_NEAR(b->image_xscale, 0.5, 1e-9);
    EXPECT_NEAR(b->image_yscale, 0.5, 1e-9);
    f.quadros(5);
    EXPECT_NEAR(b->image_xscale, 0.5, 1e-9);
}

TEST(Dano, TheFallingCorpseTumblesUpLeftThenOffTheBottom) {
    FaseTeste f;
    auto* corpo = f.world->create<game::Inimigo_Destruido>(500, 500);
    corpo->sprite_index = f.bloco;
    f.quadro();
    EXPECT_EQ(corpo->x, 496);
    EXPECT_EQ(corpo->y, 496);  // -5, then gravity of 1 from the next frame
    EXPECT_EQ(corpo->image_angle, -15);
    const engine::InstanceId id = corpo->id();
    int quadros = 1;
    // The corpse removes itself, hence the lookup by id. The cap of 200 turns one that never
    // leaves into a failed test instead of an endless loop.
    while (f.world->get(id) && quadros < 200) {
        f.quadro();
        ++quadros;
    }
    EXPECT_EQ(f.world->get(id), nullptr);
    EXPECT_LT(quadros, 60);
}

}  // namespace
