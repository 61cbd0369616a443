#pragma once

#include <cmath>

#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

struct Jogador;

// How a player's touch from its vertical movement can end for an enemy.
enum class RegraContato {
    Pisavel,    // stomped from above, by a slide, by the star or while held by a cutscene
    Impisavel,  // only the star or a cutscene's hold defeats it; any other touch hurts
    Peso,       // never stomped; hurts only while falling fast
};

// Every enemy: lava, the end of a level, region activation, shots and the players' stomps
// address them all through this family.
struct Inimigo_Pai : engine::Instance {
    double hs = 0, vs = 0;
    double friccao = 0;
    int pulo = 0;
    int nadando = 0;
    engine::InstanceRef alvo;
    int ativado = 0;
    int comportamento = 0;

    void on_create() override { nadando = 0; }

    // The kind's row of the contact rules; a type of another row says so here.
    virtual RegraContato regra() const { return RegraContato::Pisavel; }
    // True for the kinds a fire or ice ball breaks on without harming or freezing them.
    virtual bool imune_a_bolas() const { return false; }
    // False while a player's touch does nothing at all (a squashed slime, a boss being hurt).
    virtual bool tocavel() const { return true; }
    // What a successful stomp does to the enemy, after the player has bounced: by default it
    // falls off the screen. A slime squashes here, a boss takes its hit and drops a cherry.
    virtual void pisado(Jogador& j);

    // Movimento_Simples asks these: a blocked sideways step has already reversed `hs`; most
    // enemies turn round with it. A blocked vertical step has already stopped `vs`.
    virtual void bateu_de_lado() { virar(); }
    virtual void pousou() { pulo = 0; }

    int lado() const { return image_xscale < 0 ? -1 : 1; }
    void virar() { image_xscale = -image_xscale; }
    void olhar_para(int l) { image_xscale = l * std::fabs(image_xscale); }
};

// The family's fields in a type's field table.
template <class T>
void campos_inimigo(engine::TypeBuilder<T>& t) {
    t.field("hs", &Inimigo_Pai::hs)
        .field("vs", &Inimigo_Pai::vs)
        .field("friccao", &Inimigo_Pai::friccao)
        .field("pulo", &Inimigo_Pai::pulo)
        .field("nadando", &Inimigo_Pai::nadando)
        .field("alvo", &Inimigo_Pai::alvo)
        .field("ativado", &Inimigo_Pai::ativado)
        .field("comportamento", &Inimigo_Pai::comportamento);
}

// What each enemy type chooses of the shared motion.
struct Opcoes_Movimento {
    bool plataformas_bloqueiam = true;  // one-way platforms block an enemy from every side
    double gravidade = 1;
    double queda_maxima = 30;
    bool plataformas_de_lado = true;  // false: a one-way platform never stops a sideways step
    bool andar_de_lado = true;        // false: the type takes its sideways steps itself
    bool quicar_vertical = false;     // a blocked vertical step reverses `vs` instead of stopping
};

// The motion most enemies share: sideways, then up or down, pixel by pixel against solids,
// then gravity and friction.
void Movimento_Simples(Inimigo_Pai& e, const Opcoes_Movimento& o = {});

// True if a solid (or, with `plataformas`, a one-way platform) holds the pixel (x, y).
bool chao_em(engine::World& w, double x, double y, bool plataformas = true);

}  // namespace game
