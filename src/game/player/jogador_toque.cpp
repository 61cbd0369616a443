/*
 * Turns the finger's position and movement into presses and releases of keys, which the player's
 * step then reads like any other button. A press handles taps on the player, on a ladder and
 * beside a wall, then goes straight on to the handling of a held finger. The first held event
 * records where the finger and the view were, and swipes are measured from there until the finger
 * lifts.
 */
#include "engine/numbers.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/toque.hpp"

// Gesture control: with the on-screen buttons switched off, the touch player reads the finger
// itself and presses device slot 1's keys as the buttons would.
namespace game {

namespace num = engine::num;

namespace {

constexpr double kFaixaCentral = 200;  // half the central band that jumps
constexpr double kPassoDescida = 75;
constexpr double kFreioAviao = 50;
constexpr double kPassoSubida = 100;
constexpr double kLadoEscada = 60;
constexpr double kAlcanceAssoprador = 1080;

}  // namespace

bool Jogador::controlado_por_gestos() const {
    return jogador == 0 && no_telefone(world()) && !num::truthy(estado(world()).controles_tela);
}

void Jogador::on_pointer(const engine::PointerEvent& e) {
    if (e.over || !controlado_por_gestos()) return;
    switch (e.phase) {
        case engine::PointerPhase::Pressed:
            toque_pressionado(e.x, e.y);
            // The press also counts as the first held event, unless it removed the player.
            if (!removed()) toque_segurado(e.x, e.y);
            break;
        case engine::PointerPhase::Held:
            toque_segurado(e.x, e.y);
            break;
        case engine::PointerPhase::Released:
            toque_solto();
            break;
    }
}

void Jogador::toque_pressionado(double px, double py) {
    engine::World& w = world();
    const engine::Box b = bbox();
    // A tap inside the player's box shoots. Otherwise a tap on a ladder grabs it if the player
    // overlaps one, and the held handling that follows already takes its ladder branch.
    if (px >= b.left && px < b.right && py >= b.top && py < b.bottom) {
        if (!abaixado && !escorregando()) disparar();
    } else if (w.collision_point(px, py, Escada()) && sobre_escada()) {
        escalando = 1;
        sprite_index = sprite_escalando;
        image_speed = 0;
    }
    // A tap anywhere while touching a wall presses jump, which pular_parede can turn into a wall
    // jump.
    if (na_parede != 0) pressionar_tecla_slot1(w, Botao::O);
    const engine::ObjectType* assoprador = tipo_opcional("Assoprador");
    if (assoprador && py > y && w.collision_line(x, y, x, y + kAlcanceAssoprador, *assoprador))
        pressionar_tecla_slot1(w, Botao::Baixo);
}

void Jogador::toque_segurado(double px, double py) {
    if (lancado != 0) return;
    if (escalando) {
        toque_segurado_na_escada(px, py);
        return;
    }
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    pressionar_tecla_slot1(w, Botao::U);
    // executar_pulo marks that a start point is recorded; toque_solto clears it so that the next
    // touch records a new one.
    if (executar_pulo == 0) {
        executar_pulo = 1;
        temp_view_x = v.x;
        temp_view_y = v.y;
        touch_inicial_x = px;
        touch_inicial_y = py;
    }
    // With the view at x 1000 and 1920 wide, the centre is 1960: beyond 2160 the player goes
    // right, before 1760 left, and in between it jumps.
    const double centro = v.x + v.w / 2;
    if (num::gt(px, centro + kFaixaCentral)) {
        pressionar_tecla_slot1(w, Botao::Direita);
        soltar_tecla_slot1(w, Botao::Esquerda);
    } else if (num::lt(px, centro - kFaixaCentral)) {
        pressionar_tecla_slot1(w, Botao::Esquerda);
        soltar_tecla_slot1(w, Botao::Direita);
    } else {
        pressionar_tecla_slot1(w, Botao::O);
        set_timer(TimerJogador::ToquePulo, 2);
    }
    // Heights and widths within the view, so that a moving camera is no swipe.
    const double altura = py - v.y, altura_inicial = touch_inicial_y - temp_view_y;
    // In a still view, a finger that started at 300 and reaches 380 has moved 80, more than 75,
    // and presses down. The start then becomes 380, so the next press needs the finger beyond 455.
    if (num::gt(altura - altura_inicial, kPassoDescida)) {
        soltar_tecla_slot1(w, Botao::Cima);
        pressionar_tecla_slot1(w, Botao::Baixo);
        touch_inicial_y = py;
    }
    if (aviao == 1 && num::lt(px - v.x, touch_inicial_x - temp_view_x - kFreioAviao))
        pressionar_tecla_slot1(w, Botao::A);
    // The start does not move here, so a finger kept more than 100 above it goes on pressing jump
    // and renewing the timer.
    if (num::lt(altura, altura_inicial - kPassoSubida)) {
        pressionar_tecla_slot1(w, Botao::O);
        set_timer(TimerJogador::ToquePulo, 2);
    }
    // Jump is let go once the player falls and no gesture has renewed the timer. The swimming test
    // must come after this, so that a finger above a sinking swimmer leaves the key pressed.
    if (num::gt(vs, 0) && timer_parado(TimerJogador::ToquePulo)) soltar_tecla_slot1(w, Botao::O);
    if (nadando && num::lt(py, y)) pressionar_tecla_slot1(w, Botao::O);
}

void Jogador::toque_segurado_na_escada(double px, double py) {
    engine::World& w = world();
    const engine::Box b = bbox();
    if (num::gt(px, b.right + kLadoEscada)) pressionar_tecla_slot1(w, Botao::Direita);
    if (num::lt(px, b.left - kLadoEscada)) pressionar_tecla_slot1(w, Botao::Esquerda);
    // The opposite key is released first because na_escada applies down after up, so a leftover
    // down key would win. A finger level with the box changes neither key.
    if (num::lt(py, b.top)) {
        soltar_tecla_slot1(w, Botao::Baixo);
        pressionar_tecla_slot1(w, Botao::Cima);
    }
    if (num::gt(py, b.bottom)) {
        soltar_tecla_slot1(w, Botao::Cima);
        pressionar_tecla_slot1(w, Botao::Baixo);
    }
}

// The action key stays pressed: the touch player keeps running after its first touch.
void Jogador::toque_solto() {
    engine::World& w = world();
    for (int b : {Botao::Direita, Botao::Esquerda, Botao::Baixo, Botao::Cima, Botao::A})
        soltar_tecla_slot1(w, b);
    // During a cannon launch jump stays down; the Lancamento timer releases it later.
    if (lancado != 1) soltar_tecla_slot1(w, Botao::O);
    executar_pulo = 0;
}

}  // namespace game
