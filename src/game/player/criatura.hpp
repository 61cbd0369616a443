#pragma once

#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

// Anything that walks, falls and slides by the pixel-stepping movement: the players, and the
// objects that move like them. Later creature types derive from it to share the fields.
struct Criatura : engine::Instance {
    double hs = 0, vs = 0;
    int pulo = 0;  // 0 on something, 1 in the air, 2 diving
    double friccao = 1;
    double friccao_chao = 1;
    double aceleracao_gravidade = 1;
    double max_slp = 3;
    double angulo_morro = 0;
    int escalando = 0;
    int nadando = 0;
    int abaixado = 0;
    int estrela = 0;
    int mostrar_estrelas = 0;
    int jogador = 0;
    int power_up = -1;
    int descendo = 0;

    // The look of one character; creatures that are not players carry character 0's, so
    // that the slope slide, which looks at the crouching and sliding animations, can run.
    engine::SpriteId sprite_caindo = engine::kNoSprite;
    engine::SpriteId sprite_andando = engine::kNoSprite;
    engine::SpriteId sprite_pulando = engine::kNoSprite;
    engine::SpriteId sprite_parado = engine::kNoSprite;
    engine::SpriteId sprite_abaixado = engine::kNoSprite;
    engine::SpriteId sprite_escorregando = engine::kNoSprite;
    engine::SpriteId sprite_nadando = engine::kNoSprite;
    engine::SpriteId sprite_escalando = engine::kNoSprite;
    engine::SpriteId sprite_atingido = engine::kNoSprite;
    engine::SpriteId sprite_frente = engine::kNoSprite;
    engine::Color cor_jogador = engine::kWhite;
    engine::Color cor_personagem = engine::kWhite;
    int imagem_aviao = 0;

    // Run before every pixel of movement; the player breaks and stomps here, so that a fast
    // player cannot pass through what it should have hit.
    virtual void Interacoes_Horizontal() {}
    virtual void Interracoes_Vertical() {}
    // The end of a green dive throws dust both ways; only players dive.
    virtual void poeira_de_mergulho() {}

    double facing() const { return image_xscale; }
    bool mostra_animacao(engine::SpriteId s) const {
        return s != engine::kNoSprite && sprite_index == s;
    }
};

// Gives the creature its starting fields; the first thing a creature does on creation.
void Inic_Bichos(Criatura& c);

// The creature fields in a type's field table, for rooms, the dump and the debugger.
template <class T>
void campos_criatura(engine::TypeBuilder<T>& t) {
    t.field("hs", &Criatura::hs)
        .field("vs", &Criatura::vs)
        .field("pulo", &Criatura::pulo)
        .field("friccao", &Criatura::friccao)
        .field("friccao_chao", &Criatura::friccao_chao)
        .field("aceleracao_gravidade", &Criatura::aceleracao_gravidade)
        .field("max_slp", &Criatura::max_slp)
        .field("angulo_morro", &Criatura::angulo_morro)
        .field("escalando", &Criatura::escalando)
        .field("nadando", &Criatura::nadando)
        .field("abaixado", &Criatura::abaixado)
        .field("estrela", &Criatura::estrela)
        .field("mostrar_estrelas", &Criatura::mostrar_estrelas)
        .field("jogador", &Criatura::jogador)
        .field("power_up", &Criatura::power_up)
        .field("descendo", &Criatura::descendo)
        .field("sprite_caindo", &Criatura::sprite_caindo)
        .field("sprite_andando", &Criatura::sprite_andando)
        .field("sprite_pulando", &Criatura::sprite_pulando)
        .field("sprite_parado", &Criatura::sprite_parado)
        .field("sprite_abaixado", &Criatura::sprite_abaixado)
        .field("sprite_escorregando", &Criatura::sprite_escorregando)
        .field("sprite_nadando", &Criatura::sprite_nadando)
        .field("sprite_escalando", &Criatura::sprite_escalando)
        .field("sprite_atingido", &Criatura::sprite_atingido)
        .field("sprite_frente", &Criatura::sprite_frente)
        .field("cor_jogador", &Criatura::cor_jogador)
        .field("cor_personagem", &Criatura::cor_personagem)
        .field("imagem_aviao", &Criatura::imagem_aviao);
}

}  // namespace game
