#pragma once

#include "game/player/criatura.hpp"

namespace game {

// The pixel-stepping movement every creature shares. Each runs on the creature it is given.

// Direction 0 is left, any other value right. There is no clamp: one call may pass the top
// speed by less than one increment.
void Andar(Criatura& c, int direcao, double aceleracao, double velocidade_maxima);

inline constexpr int kPularSalto = 0;    // jump up
inline constexpr int kPularDescida = 1;  // drop through a one-way platform
void Pular(Criatura& c, int modo, double velocidade);

void Mudar_Friccao(Criatura& c);
void Movimento_Horizontal(Criatura& c);
void Movimento_Vertical(Criatura& c);
void Sair_Solido(Criatura& c);

// 1 if the instance's position lies strictly inside the view, else 0.
int Dentro_View(const engine::Instance& i);

// Timer 0 of a creature: while it runs, one-way platforms do not hold it.
inline constexpr int kTimerAtravessar = 0;
bool janela_aberta(const Criatura& c);

}  // namespace game
