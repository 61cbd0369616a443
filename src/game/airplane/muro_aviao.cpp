/*
 * Opens the way for planes and keeps them fuelled. A wall block is destroyed from outside, by a
 * shot or a neighbouring block, and its on_destroy passes the destruction along the column. A can
 * acts on contact with a plane, refuels through abastecer and then destroys itself. The particle
 * builders supply only the looks, handed over through tipo_efeito.
 */
#include "game/airplane/muro_aviao.hpp"

#include <vector>

#include "engine/world.hpp"
#include "game/airplane/aviao.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/movimento.hpp"

namespace game {

// Having Colisor_Pai as parent is what lets a wall stop shots and wreck planes, since both test
// for that type.
const engine::TypeDef<Muro_Aviao> muro_aviao_def{"Muro_Aviao", "Colisor_Pai",
                                                 [](auto& t) { t.sprite("spr_Muro_Aviao"); }};

const engine::TypeDef<Combustivel> combustivel_def{"Combustivel", "", [](auto& t) {
                                                       t.sprite("spr_Combustivel");
                                                       t.contact("Aviao",
                                                                 &Combustivel::tocar_aviao);
                                                   }};

namespace {

constexpr int kPedacos = 6, kFaiscas = 10;

engine::ParticleType pedacos(const engine::World& w) {
    engine::ParticleType t;
    t.sprite = w.sprite("spr_Muro_Aviao_Destrocos");
    t.random_frame = true;
    t.speed = {3, 7, 0};
    t.direction = {20, 160, 0};
    t.orientation = {0, 360, 8};
    t.gravity = 0.5;
    t.life_min = 40;
    t.life_max = 100;
    return t;
}

engine::ParticleType faiscas_verdes() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Spark;
    t.size = {0.2, 0.4, -0.005};
    t.colors = {engine::Color::hex(0x00FF00)};
    t.alphas = {1, 0};
    t.speed = {1, 4, 0};
    t.direction = {0, 360, 0};
    t.life_min = 20;
    t.life_max = 40;
    return t;
}

engine::ParticleType lata_sumindo(const engine::World& w) {
    engine::ParticleType t;
    t.sprite = w.sprite("spr_Combustivel");
    t.alphas = {1, 0};
    t.speed = {1, 1, 0};
    // Equal limits leave nothing to chance: at speed 1 for 30 steps, the can's image drifts 30
    // pixels while it fades out.
    t.direction = {90, 90, 0};
    t.life_min = 30;
    t.life_max = 30;
    return t;
}

}  // namespace

// The blocks above and below go too, and theirs in turn, even where the column reaches out of
// the active region around the view: a plane climbing later must not meet its top half.
void Muro_Aviao::on_destroy() {
    engine::World& w = world();
    const engine::Box b = bbox();
    // One extra pixel at each end reaches the blocks that touch this one. In a stack of A, B and
    // C, destroying B reaches A and C, whose own calls carry on outwards while removed() keeps
    // them from returning to B. The loop walks a copy because those nested calls run during it.
    const engine::Box coluna{b.left, b.top - 1, b.right, b.bottom + 1};
    for (engine::Instance* m : std::vector<engine::Instance*>(w.instances()))
        if (m != this && !m->removed() && m->is_a<Muro_Aviao>() && m->bbox().overlaps(coluna))
            m->destroy();
    // Blocks out of view still go, but without debris or sound.
    if (!Dentro_View(*this)) return;
    explodir_efeito(w, tipo_efeito(w, "destrocos_muro_aviao", [&w] { return pedacos(w); }),
                    caixa_de(*this), kPedacos);
    w.audio().play("snd_Muro_Destruido");
}

void Combustivel::tocar_aviao(engine::Instance&) {
    // Two planes may touch the can in the same step; the second contact must not refuel again.
    if (removed()) return;
    engine::World& w = world();
    const int faiscas = tipo_efeito(w, "faiscas_combustivel", faiscas_verdes);
    for (Aviao* a : w.all_of<Aviao>()) {
        // The tank's limit still holds: 50 becomes 80, but 85 stops at 100.
        a->abastecer(kCombustivelLata);
        explodir_efeito(w, faiscas, caixa_de(*a), kFaiscas);
    }
    w.audio().play("snd_Pegou_Combustivel");
    explodir_efeito(w, tipo_efeito(w, "lata_sumindo", [&w] { return lata_sumindo(w); }),
                    {x, x, y, y}, 1);
    destroy();
}

}  // namespace game
