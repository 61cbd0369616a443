#include <cmath>

#include "engine/numbers.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/objetos_da_fase.hpp"
#include "game/player/sprites_jogador.hpp"
#include "game/powerups/cristais.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Cristal_Estrela> cristal_estrela_def{
    "Cristal_Estrela", "", [](auto& t) {
        t.sprite("spr_Power_Ups");
        campos_criatura(t);
        t.contact("Jogador", &Cristal_Estrela::tocar_jogador);
    }};

namespace {

constexpr int kFrame = 4;
constexpr double kQuique = -12, kSalto = -10, kVelocidade = 7, kQuedaMaxima = 50;

}  // namespace

// Its coming keeps the level's music from being restarted for the rest of the level.
void Cristal_Estrela::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    aceleracao_gravidade = 1;
    max_slp = 2;
    friccao = 0;
    image_speed = 0;
    image_index = kFrame;
    hs = kVelocidade;
    vs = kSalto;
    if (engine::Instance* controle = primeiro(world(), "Controle_Fase"))
        escrever_campo(*controle, "historia", 1);
}

void Cristal_Estrela::on_step() {
    Movimento_Horizontal(*this);
    vertical();
    if (parede_a_frente()) hs = -hs;
}

// Solids stop it up and down, a one-way platform either way; only ground under it is a
// landing, and every landing is a bounce.
void Cristal_Estrela::vertical() {
    engine::World& w = world();
    const int passos = int(num::round_half_away(std::fabs(vs)));
    bool pousou = false;
    for (int i = 0; i < passos; ++i) {
        const int s = num::sign(vs);
        if (w.place_meeting(*this, x, y + s, Colisor_Pai())) {
            pousou = w.place_meeting(*this, x, y + 1, Colisor_Pai());
            vs = 0;
            break;
        }
        if (w.place_meeting(*this, x, y + s, Colisor_Atravessavel())) {
            pousou = true;
            vs = 0;
            break;
        }
        y += s;
    }
    if (num::lt(vs, kQuedaMaxima)) vs += aceleracao_gravidade;
    if (pousou) vs = kQuique;
}

// It turns before it reaches a wall in the way it is going; ground it can climb within that
// reach (max_slp pixels up for each pixel across) is no wall.
bool Cristal_Estrela::parede_a_frente() const {
    const int s = num::sign(hs);
    if (s == 0) return false;
    const engine::Box b = bbox();
    const double alcance = std::fabs(hs);
    const double x1 = s > 0 ? b.right : b.left - alcance;
    return world().collision_rect(x1, b.top, x1 + alcance, b.bottom - alcance * max_slp,
                                  Colisor_Pai()) != nullptr;
}

void Cristal_Estrela::tocar_jogador(Jogador& j) {
    Pegar_Cristal(j, Cristal::Estrela);
    destroy();
}

}  // namespace game
