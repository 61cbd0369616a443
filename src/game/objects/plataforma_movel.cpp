/*
 * Platforms that travel out and back on three timers: timer 0 starts the first leg, timer 1 ends
 * either leg with a rest, and timer 2 starts the return. The base class sets the speed through
 * velocidade_atual, which is hs or vs by subclass, and on_step turns it into calls of passo, each
 * moving the platform and its riders one pixel.
 */
#include "game/objects/plataforma_movel.hpp"

#include <cmath>
#include <vector>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/objects/ladrilhos.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

constexpr int kTimerPrimeiraPerna = 0, kTimerFimDaPerna = 1, kTimerSegundaPerna = 2;
constexpr double kEspera = 3, kDescanso = 2;

}  // namespace

void Plataforma_Movel::on_create() {
    image_speed = 0;
    velocidade = 4;
    tempo_movimento = 3;
    set_timer(kTimerPrimeiraPerna, kEspera * world().room_speed());
}

void Plataforma_Movel::on_alarm(int timer) {
    const double fps = world().room_speed();
    double& v = velocidade_atual();
    switch (timer) {
        case kTimerPrimeiraPerna:
            // Timer 1 comes after timer 0 in this same frame's countdown and loses a frame
            // at once; without the extra frame the first leg would fall one step short and
            // the platform would creep back a little with every round trip.
            v = primeiro_sentido() * velocidade;
            set_timer(kTimerFimDaPerna, tempo_movimento * fps + 1);
            break;
        case kTimerFimDaPerna:
            // Decided before v is cleared, since v tells which leg has ended: a horizontal
            // platform at 4 goes on to timer 2, at -4 to timer 0. Changing velocidade during the
            // first leg would make the test fail and repeat that leg.
            set_timer(num::eq(v, primeiro_sentido() * velocidade) ? kTimerSegundaPerna
                                                                  : kTimerPrimeiraPerna,
                      kDescanso * fps);
            v = 0;
            break;
        case kTimerSegundaPerna:
            v = -primeiro_sentido() * velocidade;
            set_timer(kTimerFimDaPerna, tempo_movimento * fps);
            break;
        default:
            break;
    }
}

void Plataforma_Movel::on_step() {
    tamanho = ladrilhos_de(*this);
    const double v = velocidade_atual();
    const int sentido = num::gt(v, 0) ? 1 : num::lt(v, 0) ? -1 : 0;
    // Speeds are rounded to whole pixels: 2.4 moves 2 px a step, and anything under 0.5 does not
    // move it.
    const int pixels = int(std::lround(std::abs(v)));
    for (int i = 0; i < pixels; ++i) passo(sentido);
}

void Plataforma_Movel::on_draw(engine::Canvas& canvas) {
    desenhar_ladrilhos(*this, canvas, y, image_yscale);
}

void Plataforma_Movel_Horizontal::passo(int sentido) {
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    x += sentido;
    for (Jogador* j : cavaleiros) levar(*j, sentido, 0);
}

void Plataforma_Movel_Vertical::passo(int sentido) {
    // The riders are listed before the move, because one pixel down would already leave a gap
    // under them.
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    y += sentido;
    for (Jogador* j : cavaleiros) levar(*j, 0, sentido);
}

}  // namespace game
