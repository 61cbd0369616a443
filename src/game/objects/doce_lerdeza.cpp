/*
 * Slows the players who overlap the sweet and, at the first touch, sends biters after it. on_step
 * does both while the sweet is in view, with ativado making sure the biters are called only once.
 * The sound and remains come from on_destroy, whatever destroyed the sweet.
 */
#include "game/objects/doce_lerdeza.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/enemies/barnacle_doce.hpp"
#include "game/enemies/derrota.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Doce_Lerdeza> doce_lerdeza_def{
    "Doce_Lerdeza", "",
    [](auto& t) { t.sprite("spr_Doce_Lerdeza").field("ativado", &Doce_Lerdeza::ativado); }};

namespace {

constexpr int kMordedores = 4;
constexpr double kVelocidadeDentro = 3;
constexpr int kFreioPorQuadro = 5;  // steps of 1 px a frame taken off a faster runner
constexpr double kAnimacao = 0.3;
constexpr int kLarguraView = 1920;

// Brakes gradually and never past the limit: an hs of 9 drops to 4 in one frame and to 3 in the
// next. Speeds already within 3 either way are left alone.
void frear(Jogador& j) {
    for (int i = 0; i < kFreioPorQuadro; ++i) {
        if (num::gt(j.hs, kVelocidadeDentro))
            j.hs = std::max(kVelocidadeDentro, j.hs - 1);
        else if (num::lt(j.hs, -kVelocidadeDentro))
            j.hs = std::min(-kVelocidadeDentro, j.hs + 1);
    }
}

}  // namespace

void Doce_Lerdeza::on_create() {
    image_speed = 0;
    image_index = 1;
    ativado = 0;
}

void Doce_Lerdeza::on_step() {
    if (!Dentro_View(*this)) return;
    bool tocado = false;
    for (Jogador* j : world().all_of<Jogador>()) {
        if (!world().overlapping(*this, *j)) continue;
        if (!ativado) chamar_mordedores();
        tocado = true;
        frear(*j);
    }
    if (tocado) {
        image_speed = kAnimacao;
    } else {
        // With nobody inside, the animation stops and returns to its first frame.
        image_index = 0;
        image_speed = 0;
    }
}

void Doce_Lerdeza::chamar_mordedores() {
    engine::World& w = world();
    ativado = 1;
    w.audio().play("snd_Canhao");
    const engine::Rect& v = w.view().area;
    for (int i = 0; i < kMordedores; ++i) {
        // Each biter starts at a random point across the view's width, on its top or bottom edge.
        const double mx = v.x + w.random().integer(kLarguraView);
        const double my = w.random().integer(1) ? v.y : v.y + v.h;
        // The biter is given this sweet's id as its target.
        w.create<Barnacle_Doce>(mx, my)->alvo.id = id();
    }
}

void Doce_Lerdeza::on_destroy() {
    world().audio().play("snd_Stomp");
    Criar_Destruido(*this, Copia::Nada);
}

}  // namespace game
