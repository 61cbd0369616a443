/*
 * Drives the ghost by one alarm. While that alarm is idle, a step that finds a player in range
 * picks a duration and diagonal speeds; those speeds then carry the ghost each step until the
 * alarm zeroes them and drops a double. The torch test runs every step, lunging or not, and ends
 * the ghost.
 */
#include "game/enemies/fantasma.hpp"

#include <array>

#include "game/enemies/fantasma_duble.hpp"
#include "game/enemies/mira.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Fantasma> fantasma_def{"Fantasma", "Inimigo_Pai", [](auto& t) {
                                                 t.sprite("spr_Fantasma");
                                                 campos_inimigo(t);
                                             }};

namespace {

constexpr double kAlcance = 700, kMedoDaTocha = 90;
constexpr double kAvanco = 8, kSubidaDescida = 4;
constexpr int kTimerAvanco = 0;
constexpr std::array kMeiosSegundos = {1, 2, 4};  // 0.5, 1 or 2 seconds

}  // namespace

void Fantasma::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0;
}

void Fantasma::on_step() {
    x += hs;
    y += vs;
    engine::World& w = world();
    if (!correndo(*this, kTimerAvanco))
        if (Jogador* j = jogador_no_circulo(w, x, y, kAlcance)) {
            const int meios = kMeiosSegundos[w.random().integer(int(kMeiosSegundos.size()) - 1)];
            // A draw of 1 at a room speed of 60 gives 30 steps, a draw of 4 gives 120.
            set_timer(kTimerAvanco, meios * w.room_speed() / 2.0);
            image_speed = 0.4;
            const int l = lado_de(*this, *j);
            hs = l * kAvanco;
            olhar_para(l);
            // The height picks only a sign, so a player exactly level sends it up.
            vs = j->y > y ? kSubidaDescida : -kSubidaDescida;
        }
    const engine::ObjectType* tocha = tipo_opcional("Tocha");
    if (tocha && w.collision_circle(x, y, kMedoDaTocha, *tocha)) {
        deixar_duble(1);
        destroy();
    }
}

void Fantasma::on_alarm(int timer) {
    if (timer != kTimerAvanco) return;
    hs = vs = 0;
    image_speed = 0;
    image_index = 0;
    deixar_duble(0);
}

void Fantasma::deixar_duble(int quadro) {
    auto* d = world().create<Fantasma_Duble>(x, y);
    d->image_index = quadro;
    d->image_xscale = image_xscale.get();
}

}  // namespace game
