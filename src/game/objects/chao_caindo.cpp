/*
 * Takes a piece of ground from rest through a one-second warning into a fall. A player on top arms
 * the timer in on_step, its alarm sets caindo, and from then on on_step lowers the piece pixel by
 * pixel until it is below the room. Stepping off does not cancel the warning.
 */
#include "game/objects/chao_caindo.hpp"

#include "engine/numbers.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/player/jogador.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chao_Caindo> chao_caindo_def{"Chao_Caindo", "Colisor_Pai", [](auto& t) {
                                                       t.sprite("spr_Chao_Caindo");
                                                       campos_criatura(t);
                                                       t.field("caindo", &Chao_Caindo::caindo)
                                                           .field("vslocidade_queda",
                                                                  &Chao_Caindo::vslocidade_queda)
                                                           .field("_x", &Chao_Caindo::_x)
                                                           .field("_y", &Chao_Caindo::_y);
                                                   }};

namespace {

constexpr int kTimerAviso = 0;

bool alguem_em_cima(const engine::Instance& chao) {
    const engine::Box b = chao.bbox();
    // Reaches one pixel to either side of the top edge, so a player resting exactly on it is
    // found.
    const engine::Box topo{b.left, b.top - 1, b.right, b.top + 1};
    for (Jogador* j : chao.world().all_of<Jogador>())
        if (j->bbox().overlaps(topo)) return true;
    return false;
}

}  // namespace

void Chao_Caindo::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    caindo = 0;
    vslocidade_queda = 3;
    _x = x;
    _y = y;
}

void Chao_Caindo::on_alarm(int timer) {
    if (timer == kTimerAviso) caindo = 1;
}

void Chao_Caindo::on_step() {
    const bool avisando = alarm[kTimerAviso] != -1;
    if (!caindo && !avisando && alguem_em_cima(*this)) {
        set_timer(kTimerAviso, world().room_speed());
        world().audio().play("snd_Pedra_Caindo");
    }
    if (caindo || alarm[kTimerAviso] != -1) {
        engine::Random& r = world().cosmetic_random();
        // The offset is taken from x, not from the last _x, so the shake stays within one pixel
        // and does not drift.
        _x = x + (r.integer(1) ? 1 : -1);
        _y = y + (r.integer(1) ? 1 : -1);
    }
    if (caindo) {
        vs = vslocidade_queda;
        // The speed is cut to whole pixels: 3 gives three steps, 2.9 gives two. The loop ends
        // early once a step has destroyed the piece.
        for (int i = 0; i < int(vslocidade_queda) && !removed(); ++i) descer_um_pixel();
    }
}

void Chao_Caindo::descer_um_pixel() {
    // Riders are listed before the piece moves, while their gap to it is still the old one, and
    // moved after it, when it no longer blocks them. One held up by another solid is left behind.
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    const double topo = bbox().top;
    y += 1;
    for (Jogador* j : cavaleiros)
        if (num::le(j->bbox().bottom, topo)) levar(*j, 0, 1);
    // Waits for the top edge, so the whole piece is out of the room before it goes.
    if (num::gt(bbox().top, world().room_height())) destroy();
}

// Shaking during the warning; falling, at its true place.
void Chao_Caindo::on_draw(engine::Canvas& canvas) {
    // Just the picture shakes; the collision box stays at x, y, so the players on it are not
    // jolted.
    const bool avisando = !caindo && alarm[kTimerAviso] != -1;
    canvas.sprite(sprite_index, int(image_index), avisando ? _x : x, avisando ? _y : y,
                  image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

}  // namespace game
