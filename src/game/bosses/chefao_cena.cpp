#include "game/bosses/chefao_cena.hpp"

#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/bosses/atores_cena.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/objects/efeitos.hpp"

namespace game {

const engine::TypeDef<Chefao_Cena> chefao_cena_def{"Chefao_Cena", "", [](auto& t) {
                                                       t.sprite("spr_Chefao_1")
                                                           .field("objeto", &Chefao_Cena::objeto)
                                                           .contact("Jogador_Levado_Cena",
                                                                    &Chefao_Cena::tocar_levado);
                                                   }};

namespace {

constexpr double kEscala = 2;
constexpr double kDescida = 5;
constexpr double kFugaX = 10, kFugaY = -3;
constexpr int kLampejos = 6;

// The teleport's flares stay where they flashed, spinning as they die out.
int lampejos(engine::World& w) {
    return tipo_efeito(w, "lampejos_teleporte", [] {
        engine::ParticleType t;
        t.shape = engine::ParticleShape::Flare;
        t.size = {0.6, 1.2, 0};
        t.colors = {engine::Color::hex(0xFF0000), engine::Color::hex(0xFF8000),
                    engine::Color::hex(0xFF0000)};
        t.alphas = {1, 1, 0};
        t.orientation = {0, 360, 6};
        t.life_min = 70;
        t.life_max = 80;
        return t;
    });
}

// It arrives unseen among its flares, shows itself, comes down on the fourth character, waits
// a moment and makes off up and away to the right.
const engine::TimelineDecl tl_Chefao_Cena_0{
    "tl_Chefao_Cena_0", [](engine::TimelineDef& t) {
        t.at(0, momento<Chefao_Cena>([](Chefao_Cena& c) { c.world().audio().music_stop(); }))
            .at(30, momento<Chefao_Cena>([](Chefao_Cena& c) { c.visible = true; }))
            .at(40, momento<Chefao_Cena>([](Chefao_Cena& c) { c.vspeed = kDescida; }))
            .at(100, momento<Chefao_Cena>([](Chefao_Cena& c) { c.vspeed = 0; }))
            .at(150, momento<Chefao_Cena>([](Chefao_Cena& c) {
                    c.vspeed = kFugaY;
                    c.hspeed = kFugaX;
                }));
    }};

}  // namespace

void Chefao_Cena::on_create() {
    image_speed = 0.3;
    image_xscale = kEscala;
    image_yscale = kEscala;
    objeto = {};
    visible = false;
    world().audio().play("snd_Teleporte_Chefao");
    explodir_efeito(world(), lampejos(world()), caixa_de(*this), kLampejos);
    engine::timeline_start(*this, *world().timelines().find("tl_Chefao_Cena_0"));
}

// Placed after the engine has moved the boss, so that the one it carries hangs at its feet.
void Chefao_Cena::on_end_step() {
    engine::Instance* levado = world().get(objeto.id);
    if (!levado) return;
    levado->x = x;
    levado->y = bbox().bottom;
}

void Chefao_Cena::tocar_levado(Jogador_Levado_Cena& levado) {
    objeto.id = levado.id();
}

}  // namespace game
