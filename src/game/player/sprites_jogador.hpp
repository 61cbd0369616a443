#pragma once

#include "game/player/criatura.hpp"

namespace game {

inline constexpr int kPersonagens = 4;

// Gives the creature the animations and colours of character 0..3.
void Sprites_Jogador(Criatura& c, int personagem);

// The standing animation of a character, which the rescue bubble shows inside it.
engine::SpriteId sprite_parado_do_personagem(const engine::World& w, int personagem);

}  // namespace game
