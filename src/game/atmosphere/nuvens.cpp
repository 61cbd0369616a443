/*
 * Clouds are scattered over the room once, shortly after creation, and from then on are moved by
 * the draw pass itself. Their number follows the room's width, so a long room is as densely
 * clouded as a short one.
 */
#include "game/atmosphere/nuvens.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/numbers.hpp"
#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Nuvens> nuvens_def{"Nuvens", "", [](auto& t) {
                                             t.field("max_y_nuvem", &Nuvens::max_y_nuvem)
                                                 .field("cor_nuvem", &Nuvens::cor_nuvem)
                                                 .field("max_nuvens", &Nuvens::max_nuvens);
                                         }};

namespace {

constexpr int kTimerMontar = 0;
constexpr double kLenta = 0.2, kRapida = 0.4;

}  // namespace

int Quantas_Nuvens(const engine::World& w) {
    // A room of 3840 and a view of 1920 give 10, and fractions are cut off. Callers add one when
    // they size their lists.
    return int(5 * w.room_width() / w.view().area.w);
}

void Nuvens::on_create() {
    depth = kProfundidadeCeu;
    max_nuvens = Quantas_Nuvens(world());
    set_timer(kTimerMontar, 2);
}

void Nuvens::on_alarm(int timer) {
    if (timer != kTimerMontar) return;
    engine::Random& r = world().cosmetic_random();
    nuvens.assign(std::size_t(max_nuvens + 1), {});
    for (Nuvem& n : nuvens) {
        n.x = r.integer(int(world().room_width()));
        n.y = r.integer(int(max_y_nuvem));
        n.velocidade = r.integer(1) ? kRapida : kLenta;
        n.imagem = r.integer(2);
        // Fast clouds are drawn at full size and slow ones at half, so the small ones seem farther
        // away.
        n.tamanho = n.velocidade == kRapida ? 1 : 0.5;
    }
}

void Nuvens::on_draw(engine::Canvas& canvas) {
    const engine::SpriteId nuvem = world().sprite("spr_Nuvem");
    const engine::Color cor =
        engine::Color::hex(std::uint32_t(std::clamp(cor_nuvem, 0.0, double(0xFFFFFF))));
    for (Nuvem& n : nuvens) {
        canvas.sprite(nuvem, n.imagem, n.x, n.y, n.tamanho, n.tamanho, 0, cor, 1);
        n.x -= n.velocidade;
        // A cloud wraps when its position passes the room's left edge, wherever the camera is.
        if (engine::num::lt(n.x, 0)) n.x = world().room_width();
    }
}

}  // namespace game
