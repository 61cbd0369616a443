/*
 * Advances the shot pixel by pixel until it meets a solid, leaves the view or outlives its timer.
 * On impact explodir_muros destroys the walls it touches, and each of those brings down its
 * column. The trail starts late: rastro stays 0 until its alarm builds the effect, and from then
 * on on_step emits one particle a step.
 */
#include "game/airplane/projetil_aviao.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/airplane/muro_aviao.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/familias.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Projetil_Aviao> projetil_aviao_def{
    "Projetil_Aviao", "", [](auto& t) {
        t.sprite("spr_Projetil_Aviao");
        t.field("hs", &Projetil_Aviao::hs)
            .field("vs", &Projetil_Aviao::vs)
            .field("cor_personagem", &Projetil_Aviao::cor_personagem);
    }};

namespace {

constexpr int kSegundosVida = 10;

engine::ParticleType rastro_de(engine::Color cor) {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.15, 0.25, -0.004};
    t.colors = {cor};
    t.alphas = {0.8, 0};
    t.speed = {2, 4, 0};
    // Directions around 180 send the trail backwards from a shot flying right.
    t.direction = {175, 185, 0};
    t.life_min = 15;
    t.life_max = 25;
    return t;
}

}  // namespace

void Projetil_Aviao::on_create() {
    world().audio().play("snd_Tiro_Aviao");
    set_timer(TimerProjetil::Vida, kSegundosVida * world().room_speed());
    set_timer(TimerProjetil::Rastro, 2);
}

// The trail waits for the colour its plane gives it just after creation.
void Projetil_Aviao::on_alarm(int timer) {
    if (timer == TimerProjetil::Vida) {
        destroy();
    } else if (timer == TimerProjetil::Rastro) {
        const engine::Color c = cor_personagem;
        // The colour is part of the effect's name, so shots of different colours do not share a
        // trail; pure red gives rastro_255_0_0.
        rastro = tipo_efeito(
            world(),
            "rastro_" + std::to_string(c.r) + "_" + std::to_string(c.g) + "_" + std::to_string(c.b),
            [c] { return rastro_de(c); });
    }
}

void Projetil_Aviao::on_step() {
    const int n = int(std::fabs(hs) + num::kTolerance);
    for (int i = 0; i < n; ++i) {
        const int s = num::sign(hs);
        // Platforms are not asked about, so the shot passes them. The test looks one pixel ahead,
        // which leaves the shot beside the solid and not inside it.
        if (world().place_meeting(*this, x + s, y, Colisor_Pai())) {
            explodir_muros();
            destroy();
            return;
        }
        x += s;
    }
    if (rastro) explodir_efeito(world(), rastro, {x, x, y, y}, 1);
    if (!Dentro_View(*this)) destroy();
}

void Projetil_Aviao::explodir_muros() {
    const engine::Box b = bbox();
    // The box is widened by a pixel on each side because the shot stopped just short of the wall.
    // removed() skips blocks that an earlier one's column has already taken.
    for (engine::Instance* m : world().all_of<Muro_Aviao>())
        if (!m->removed() && m->bbox().overlaps({b.left - 1, b.top, b.right + 1, b.bottom}))
            m->destroy();
}

}  // namespace game
