#include "game/atmosphere/neve.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/level/jogadores.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Neve> neve_def{
    "Neve", "", [](auto& t) {
        t.field("num_total_particulas", &Neve::num_total_particulas)
            .field("particula_velocidade_x", &Neve::particula_velocidade_x)
            .field("ativado", &Neve::ativado)
            .field("lado", &Neve::lado)
            .field("desativado", &Neve::desativado);
    }};

namespace {

constexpr int kSegundosCalmo = 10, kSegundosRajada = 4;
constexpr double kDerivaRajada = 16;
constexpr double kEmpurraoChao = 2, kEmpurraoAr = 3, kEmpurraoAbaixado = 0.3;
constexpr double kLimite = 12;
constexpr double kRaioFloco = 5;

}  // namespace

void Neve::on_create() {
    flocos =
        Espalhar_Flocos(num_total_particulas, world().view().area, world().cosmetic_random(), 2);
}

void Neve::on_step() {
    if (desativado) {
        acalmar();
        return;
    }
    if (alarm[TimerNeve::Rajada] == -1)
        set_timer(TimerNeve::Rajada,
                  (ativado ? kSegundosRajada : kSegundosCalmo) * world().room_speed());
    if (ativado) {
        for (Jogador* j : jogadores(world())) Soprar(*j, lado);
    } else if (num::gt(particula_velocidade_x, 0)) {
        particula_velocidade_x = std::max(0.0, particula_velocidade_x - 1);
    } else if (num::lt(particula_velocidade_x, 0)) {
        particula_velocidade_x = std::min(0.0, particula_velocidade_x + 1);
    }
}

// Stopped for good in the middle of a gust, the wind falls silent then and there: its timer
// will never end the gust.
void Neve::acalmar() {
    particula_velocidade_x = 0;
    if (ativado) fim_da_rajada();
}

void Neve::fim_da_rajada() {
    world().audio().stop(world().sounds().find("snd_Vento"));
    ativado = 0;
}

void Neve::on_alarm(int timer) {
    if (timer != TimerNeve::Rajada || desativado) return;
    if (ativado) {
        fim_da_rajada();
        return;
    }
    ativado = 1;
    world().audio().play("snd_Vento");
    lado = lado == 0 ? 1 : 0;
    particula_velocidade_x = lado == 1 ? kDerivaRajada : -kDerivaRajada;
}

// A player standing up is pushed until it moves at the wind's own pace; one crouching or
// swimming offers the wind little but slides on and on.
void Soprar(Jogador& j, int lado) {
    const double sentido = lado == 1 ? 1 : -1;
    if (j.abaixado || j.nadando) {
        j.hs += sentido * kEmpurraoAbaixado;
        return;
    }
    if (!num::lt(sentido * j.hs, kLimite)) return;
    j.hs += sentido * (j.pulo == 0 ? kEmpurraoChao : kEmpurraoAr);
}

void Neve::on_draw(engine::Canvas& canvas) {
    const engine::Rect& v = world().view().area;
    engine::Random& r = world().cosmetic_random();
    for (Floco& f : flocos) {
        canvas.circle(f.particula_x, f.particula_y, kRaioFloco, engine::kWhite, 1);
        Mover_Floco(f, particula_velocidade_x, v, r);
    }
}

}  // namespace game
