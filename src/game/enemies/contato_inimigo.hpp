#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;
struct Inimigo_Pai;

// The one set of rules for a player meeting an enemy, used by the player's pixel-by-pixel
// vertical movement and by the enemies' own contact events.

// Star power, or held still by a cutscene or a boss.
bool invencivel(const Jogador& j);

// Falling onto `alvo` (moving down with its feet above the bottom of `alvo`'s box), sliding,
// star-powered or held by a cutscene.
bool condicao_pisada(const Jogador& j, const engine::Instance& alvo);

// The bounce off something stomped: the stomp flash and a jump of 12.
void quicar(Jogador& j);

// A player's vertical step touching an enemy, by the enemy's row of the rules.
void Contato_Jogador_Inimigo(Jogador& j, Inimigo_Pai& e);

// Things that hurt on any touch and fall only to the star or a cutscene's hold: the engine's
// contact event of those types.
void Contato_So_Invencivel(Jogador& j, engine::Instance& e, unsigned copia);

}  // namespace game
