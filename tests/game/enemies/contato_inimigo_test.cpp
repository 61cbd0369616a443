/*
 * Checks what happens when a player touches an enemy: the enemy is stomped, the player is hurt, or
 * nothing happens. The first tests run whole frames, so movement and collision lead to the contact
 * by themselves. The later ones place both by hand and call Contato_Jogador_Inimigo directly, so
 * that speed, height and state are exactly those of the case. Players start with the red power,
 * and its loss is how a hurt is read.
 */
#include <gtest/gtest.h>

#include "game/enemies/caracol.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace {

using game::Caracol;
using game::Inimigo_Pai;
using game::Jogador;
using game::RegraContato;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPesCaracol = 30;

// Enemies of the other rows of the rules.
struct Espinhoso : Inimigo_Pai {
    RegraContato regra() const override { return RegraContato::Impisavel; }
};
// Stands for an enemy whose contact depends on its own falling speed.
struct Peso_Teste : Inimigo_Pai {
    RegraContato regra() const override { return RegraContato::Peso; }
};
// Registers the type under a name, which lets the table below create it from a string just like
// the snail. The borrowed snail sprite gives it a box to touch.
const engine::TypeDef<Espinhoso> espinhoso_def{"Teste_Espinhoso", "Inimigo_Pai",
                                               [](auto& t) { t.sprite("spr_Caracol"); }};
const engine::TypeDef<Peso_Teste> peso_def{"Teste_Peso", "Inimigo_Pai",
                                           [](auto& t) { t.sprite("spr_Caracol"); }};

// A player with the red power, so that a hurt shows as the power lost.
Jogador* jogador_com_escudo(FaseObjetos& f, double x, double chao_y) {
    return f.jogador(0, x, chao_y, game::Poder::Vermelho);
}

// Means something only for a player that started with a power; one created without any would count
// as hurt from the start.
bool ferido(const Jogador& j) {
    return j.power_up == game::Poder::Nenhum;
}

TEST(ContatoInimigo, StompingTheSnailFromAboveBouncesAndDefeatsIt) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(1000, kChao - kPesCaracol);
    const engine::InstanceId c_id = c->id();
    Jogador* j = jogador_com_escudo(f, 1000, 800);
    j->vs = 10;
    // Ends on the frame of the defeat, so vs still holds the upward bounce when it is checked.
    for (int i = 0; i < 30 && !f.removido(c_id); ++i) f.quadro();
    ASSERT_TRUE(f.removido(c_id));
    EXPECT_FALSE(ferido(*j));
    EXPECT_LT(j->vs, 0);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
    auto corpos = f.world->all_of<game::Inimigo_Destruido>();
    ASSERT_EQ(corpos.size(), 1u);
    EXPECT_EQ(corpos[0]->sprite_index, f.world->sprite("spr_Caracol"));
}

TEST(ContatoInimigo, ASnailWalkingIntoAStandingPlayerHurtsIt) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(1000, kChao - kPesCaracol);
    Jogador* j = jogador_com_escudo(f, 900, kChao);
    // The snail's left side starts at 968 and moves 3 px a frame, so it would reach the player's
    // centre at 900 in 23 frames. Contact comes within the 30.
    f.quadros(30);
    EXPECT_TRUE(ferido(*j));
    EXPECT_FALSE(c->removed());
    // The count of 1 also shows that the frames after the first touch do not hurt again.
    EXPECT_EQ(f.tocados("snd_Atingido"), 1);
    EXPECT_LT(j->x, 900);  // knocked away from the snail
}

TEST(ContatoInimigo, RisingIntoASnailFromBelowHurts) {
    FaseObjetos f;
    auto* c = f.criar<Caracol>(1000, 600);  // its bottom 90 px above the player's head
    Jogador* j = jogador_com_escudo(f, 1000, 800);
    // A negative vs is upward. With no floor in the stage, the snail drops while the player rises,
    // and they meet in mid-air.
    j->vs = -20;
    j->pulo = 1;
    for (int i = 0; i < 10 && !ferido(*j); ++i) f.quadro();
    EXPECT_TRUE(ferido(*j));
    EXPECT_FALSE(c->removed());
}

TEST(ContatoInimigo, AStarPlayerDefeatsTheSnailItWalksInto) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(1000, kChao - kPesCaracol);
    const engine::InstanceId c_id = c->id();
    Jogador* j = jogador_com_escudo(f, 900, kChao);
    // The same walk as in the test where the player is hurt; the star alone turns the result
    // around.
    j->estrela = 1;
    f.quadros(30);
    EXPECT_TRUE(f.removido(c_id));
    EXPECT_FALSE(ferido(*j));
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
}

// One player touching one enemy, by how it comes and what the enemy is.
struct Caso {
    const char* tipo;
    // Positive is falling, negative is rising.
    double vs;
    double pes_acima;  // how far the player's feet are above the enemy's bottom
    // Each of these can turn a touch that would hurt into a defeat, though sliding does so only
    // for stompable enemies.
    bool escorregando, estrela, segurado;
    bool pisa;  // true: bounce and defeat; false: hurt
};

class RegraDoContato : public ::testing::TestWithParam<Caso> {};

TEST_P(RegraDoContato, StompsOrHurts) {
    const Caso& caso = GetParam();
    FaseObjetos f;
    auto* e = static_cast<Inimigo_Pai*>(f.criar(caso.tipo, 1000, 1000));
    const double fundo = e->bbox().bottom;
    // The player's y is the row of its feet, so subtracting from the enemy's bottom puts them that
    // many px above it.
    Jogador* j = jogador_com_escudo(f, 1000, fundo - caso.pes_acima);
    j->vs = caso.vs;
    // Sliding is recognised by the sprite the player shows, so setting the sprite is enough.
    if (caso.escorregando) j->sprite_index = j->sprite_escorregando;
    j->estrela = caso.estrela;
    if (caso.segurado) j->set_timer(game::TimerJogador::Congelado, 1);
    game::Contato_Jogador_Inimigo(*j, *e);
    EXPECT_EQ(e->removed(), caso.pisa);
    EXPECT_EQ(ferido(*j), !caso.pisa);
    if (caso.pisa) {
        // The bounce replaces the speed the player came with: 5, 0 and -5 all end at -12.
        EXPECT_DOUBLE_EQ(j->vs, -12);
        EXPECT_EQ(j->pulo, 0);
    }
}

// Falling at 5 with the feet 20 px up defeats the snail, while rising at -5 from the same height
// hurts. The spiny enemy hurts even in the first of these.
INSTANTIATE_TEST_SUITE_P(
    Tabela, RegraDoContato,
    ::testing::Values(Caso{"Caracol", 5, 20, false, false, false, true},
                      // the test is strict: feet level with the enemy's bottom are hurt
                      Caso{"Caracol", 5, 0, false, false, false, false},
                      Caso{"Caracol", -5, 20, false, false, false, false},
                      Caso{"Caracol", 0, 0, true, false, false, true},
                      Caso{"Caracol", -5, 0, false, true, false, true},
                      Caso{"Caracol", -5, 0, false, false, true, true},
                      // an unstompable enemy falls only to the star or a cutscene's hold
                      Caso{"Teste_Espinhoso", 5, 20, false, false, false, false},
                      Caso{"Teste_Espinhoso", 0, 0, true, false, false, false},
                      Caso{"Teste_Espinhoso", 0, 0, false, true, false, true},
                      Caso{"Teste_Espinhoso", 0, 0, false, false, true, true}));

TEST(ContatoInimigo, AnInvisiblePlayerIsNeitherBouncedNorHurt) {
    FaseObjetos f;
    auto* c = f.criar<Caracol>(1000, 1000);
    // Feet level with the enemy's bottom would hurt a visible player, so only the invisibility can
    // explain the lack of a hurt.
    Jogador* j = jogador_com_escudo(f, 1000, c->bbox().bottom);
    j->visible = false;
    game::Contato_Jogador_Inimigo(*j, *c);
    EXPECT_FALSE(c->removed());
    EXPECT_FALSE(ferido(*j));
}

TEST(ContatoInimigo, AWeightHurtsOnlyWhileFallingFast) {
    FaseObjetos f;
    auto* p = static_cast<Inimigo_Pai*>(f.criar("Teste_Peso", 1000, 1000));
    Jogador* j = jogador_com_escudo(f, 1000, p->bbox().bottom - 20);
    // Falling with the feet 20 px up would stomp a snail; here vs stays at 5, so a weight gives no
    // bounce.
    j->vs = 5;
    p->vs = 3;
    game::Contato_Jogador_Inimigo(*j, *p);
    EXPECT_FALSE(ferido(*j));
    EXPECT_DOUBLE_EQ(j->vs, 5);
    // The limit lies between 3, which is harmless, and 4, which hurts. The star is tried first at
    // 4 and then taken away, so the last call differs in the star alone.
    p->vs = 4;
    j->estrela = 1;
    game::Contato_Jogador_Inimigo(*j, *p);
    EXPECT_FALSE(ferido(*j));
    j->estrela = 0;
    game::Contato_Jogador_Inimigo(*j, *p);
    EXPECT_TRUE(ferido(*j));
    EXPECT_FALSE(p->removed());
}

}  // namespace
