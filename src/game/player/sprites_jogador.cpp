/*
 * Turns a character number into the sprites and colours a creature wears. Both public functions
 * pass the number through valido first, then animacao joins the character's prefix to an animation
 * name and looks the sprite up in the world. The creature must already belong to a world.
 */
#include "game/player/sprites_jogador.hpp"

#include <string>

namespace game {

namespace {

struct Personagem {
    engine::Color cor_jogador;  // its label colour
};

constexpr Personagem kPersonagem[kPersonagens] = {
    {engine::Color::hex(0xFF0000)},
    {engine::Color::hex(0x0000FF)},
    {engine::Color::hex(0x008000)},
    {engine::Color::hex(0xFFFF00)},
};

// Any number outside 0..3 becomes character 0, so -1 and 4 both give the first one.
int valido(int personagem) {
    return personagem >= 0 && personagem < kPersonagens ? personagem : 0;
}

// Each character's animations share one prefix: spr_Jogador1_Andando, spr_Jogador2_Andando...
constexpr const char* kPrefixos[kPersonagens] = {"spr_Jogador1_", "spr_Jogador2_", "spr_Jogador3_",
                                                 "spr_Jogador4_"};

// Indexes the prefixes unchecked, so the number must come from valido. Character 2 with "Andando"
// gives "spr_Jogador3_Andando".
engine::SpriteId animacao(const engine::World& w, int personagem, const char* nome) {
    return w.sprite(std::string(kPrefixos[personagem]) + nome);
}

}  // namespace

void Sprites_Jogador(Criatura& c, int personagem) {
    const int p = valido(personagem);
    const engine::World& w = c.world();
    c.sprite_caindo = animacao(w, p, "Caindo");
    c.sprite_andando = animacao(w, p, "Andando");
    c.sprite_pulando = animacao(w, p, "Pulando");
    c.sprite_parado = animacao(w, p, "Parado");
    c.sprite_abaixado = animacao(w, p, "Abaixado");
    c.sprite_escorregando = animacao(w, p, "Escorregando");
    c.sprite_nadando = animacao(w, p, "Nadando");
    c.sprite_escalando = animacao(w, p, "Escalando");
    c.sprite_atingido = animacao(w, p, "Atingido");
    c.sprite_frente = animacao(w, p, "Frente");
    c.cor_jogador = kPersonagem[p].cor_jogador;
    c.cor_personagem = engine::kWhite;
    // Keeps the corrected number, not the argument, so it agrees with the sprites above.
    c.imagem_aviao = p;
}

engine::SpriteId sprite_parado_do_personagem(const engine::World& w, int personagem) {
    return animacao(w, valido(personagem), "Parado");
}

}  // namespace game
