/*
 * Hangs a spike that watches for a player below, shakes as a warning, then falls. on_step runs
 * vigiar until the warning timer sets ativado, and cair from then on. The fall goes pixel by pixel
 * so that no player is skipped at high speed. The shaking moves only _x, where the spike is drawn,
 * while x and the collisions stay put.
 */
#include "game/objects/espinho_cai.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/enemies/derrota.hpp"
#include "game/player/bordas.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Espinho_Cai> espinho_cai_def{"Espinho_Cai", "", [](auto& t) {
                                                       t.sprite("spr_Espinho_Cai")
                                                           .field("ativado", &Espinho_Cai::ativado)
                                                           .field("vs", &Espinho_Cai::vs)
                                                           .field("_x", &Espinho_Cai::_x)
                                                           .contact("Jogador",
                                                                    &Espinho_Cai::tocar_jogador);
                                                   }};

namespace {

constexpr int kTimerAviso = 0;
constexpr double kAlcance = 1080, kAviso = 2, kQuedaMaxima = 30;

}  // namespace

void Espinho_Cai::on_create() {
    image_speed = 0;
    ativado = 0;
    vs = 0;
    _x = x;
}

void Espinho_Cai::on_alarm(int timer) {
    if (timer == kTimerAviso) ativado = 1;
}

void Espinho_Cai::on_step() {
    if (ativado)
        cair();
    else
        vigiar();
}

void Espinho_Cai::vigiar() {
    engine::World& w = world();
    // The line is a single column at x, 1080 px long, so a player must cross it and not merely
    // come under the spike's edge. The timer check keeps the warning from starting over.
    if (alarm[kTimerAviso] == -1 &&
        w.collision_line(x, y, x, y + kAlcance, engine::type<Jogador>()))
        set_timer(kTimerAviso, kAviso * w.room_speed());
    // The remaining count changes parity each frame: 120 draws one pixel to the left, 119 one to
    // the right.
    if (alarm[kTimerAviso] != -1) _x = x + (int(alarm[kTimerAviso]) % 2 ? 1 : -1);
}

void Espinho_Cai::cair() {
    // Ends the shake's offset, so the spike falls along its true column.
    _x = x;
    // vs starts at 0, so the first three falling frames move 0, 1 and 2 px; the gain stops at 30
    // px a frame.
    const int passos = int(std::lround(std::abs(vs)));
    for (int i = 0; i < passos; ++i)
        if (!cair_um_pixel()) return;
    if (num::lt(vs, kQuedaMaxima)) vs += 1;
}

// False once it has broken on a player.
bool Espinho_Cai::cair_um_pixel() {
    engine::World& w = world();
    const Bordas b = bordas(*this);
    // Looks at the row under the base before moving, so the spike breaks on a player without
    // entering them.
    if (pixels(w, b.esquerda, b.base, b.direita, b.base + 1, engine::type<Jogador>())) {
        Derrotar(*this, Copia::Nada);
        return false;
    }
    y += 1;
    const Bordas d = bordas(*this);
    for (Jogador* j : w.all_of<Jogador>()) {
        // Players at the top edge go down with the spike one pixel at a time, unless a solid is
        // right beneath them.
        const engine::Box faixa{d.esquerda, d.topo - 2, d.direita + 1, d.topo + 1};
        if (j->bbox().overlaps(faixa) && !w.place_meeting(*j, j->x, j->y + 1, Colisor_Pai()))
            j->y += 1;
    }
    return true;
}

void Espinho_Cai::tocar_jogador(Jogador& j) {
    Jogador_Atingido(j, *this);
}

void Espinho_Cai::on_draw(engine::Canvas& canvas) {
    canvas.sprite(sprite_index, int(image_index), _x, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
}

}  // namespace game
