#include "game/objects/caixa_desaparece.hpp"

#include <algorithm>
#include <vector>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Caixa_Desaparece> caixa_desaparece_def{
    "Caixa_Desaparece", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Caixa_Desaparece")
            .field("tempo_diminuir", &Caixa_Desaparece::tempo_diminuir)
            .field("tempo_aumentar", &Caixa_Desaparece::tempo_aumentar)
            .field("diminuir", &Caixa_Desaparece::diminuir)
            .field("mudar_x", &Caixa_Desaparece::mudar_x)
            .field("mudar_y", &Caixa_Desaparece::mudar_y);
    }};

namespace {

constexpr int kTimerFase = 0;
constexpr double kMenor = 0.3, kPasso = 0.05;

// The players resting on the box: their bottom edge one pixel lower would be in it.
std::vector<Jogador*> em_cima(const engine::Instance& caixa) {
    std::vector<Jogador*> out;
    const engine::Box c = caixa.bbox();
    for (Jogador* j : caixa.world().all_of<Jogador>()) {
        const engine::Box b = j->bbox();
        if (engine::Box{b.left, b.bottom, b.right, b.bottom + 1}.overlaps(c) &&
            num::le(b.bottom, c.top))
            out.push_back(j);
    }
    return out;
}

// One pixel up or down for a rider, unless a solid other than the box is in the way: the
// growing box is under the rider already.
bool seguir(Jogador& j, const engine::Instance& caixa, int sentido) {
    for (engine::Instance* s : j.world().instances_place(j, j.x, j.y + sentido, Colisor_Pai()))
        if (s != &caixa) return false;
    j.y += sentido;
    return true;
}

}  // namespace

void Caixa_Desaparece::on_create() {
    image_speed = 0;
    set_timer(kTimerFase, tempo_diminuir * world().room_speed());
}

void Caixa_Desaparece::on_alarm(int timer) {
    if (timer != kTimerFase) return;
    diminuir = !diminuir;
    set_timer(kTimerFase, (diminuir ? tempo_aumentar : tempo_diminuir) * world().room_speed());
}

void Caixa_Desaparece::on_step() {
    mudar(diminuir ? -kPasso : kPasso);
}

// The riders follow the top one pixel at a time, ending a pixel over it, so that a solid
// above a rider holds it back rather than letting the box push it into the solid.
void Caixa_Desaparece::mudar(double passo) {
    const bool cresce = passo > 0;
    const auto pode = [&](double escala) {
        return cresce ? num::lt(escala, 1) : num::gt(escala, kMenor);
    };
    if (mudar_y && pode(image_yscale)) {
        engine::World& w = world();
        const engine::Rect& v = w.view().area;
        const bool a_vista = bbox().overlaps({v.x, v.y, v.right(), v.bottom()});
        const std::vector<Jogador*> cavaleiros = a_vista ? em_cima(*this) : std::vector<Jogador*>{};
        image_yscale = std::clamp(image_yscale + passo, kMenor, 1.0);
        const double topo = bbox().top;
        for (Jogador* j : cavaleiros) {
            const int sentido = cresce ? -1 : 1;
            while ((cresce ? num::gt(j->bbox().bottom, topo - 1)
                           : num::lt(j->bbox().bottom + 1, topo)) &&
                   seguir(*j, *this, sentido)) {
            }
        }
    }
    if (mudar_x && pode(image_xscale)) image_xscale = std::clamp(image_xscale + passo, kMenor, 1.0);
}

}  // namespace game
