#pragma once

#include "engine/timeline.hpp"
#include "game/player/criatura.hpp"

namespace game {

// A timeline's action written for the type that runs the timeline.
template <class T, class F>
engine::TimelineDef::Action momento(F acao) {
    return [acao](engine::Instance& i) { acao(static_cast<T&>(i)); };
}

// The actors of a scene walk, fall and slow down as every creature does.
void Mover_Ator(Criatura& ator);

void mostrar(engine::Instance& ator, const char* sprite);

inline constexpr double kDireita = 1, kEsquerda = -1;

}  // namespace game
