#include "game/worldmap/decoracoes.hpp"

#include "engine/object_type.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

const engine::TypeDef<Mapa_Grama> grama_def{"Mapa_Grama", "",
                                            [](auto& t) { t.sprite("spr_Mapa_Grama"); }};
const engine::TypeDef<Mapa_Casas> casas_def{"Mapa_Casas", "",
                                            [](auto& t) { t.sprite("spr_Mapa_Casas"); }};
const engine::TypeDef<Mapa_Arvores> arvores_def{"Mapa_Arvores", "",
                                                [](auto& t) { t.sprite("spr_Mapa_Arvores"); }};
const engine::TypeDef<Mapa_Colisor> colisor_def{"Mapa_Colisor", "",
                                                [](auto& t) { t.sprite("spr_Mapa_Colisor"); }};

// Which picture of its sprite a piece of scenery shows is only looks, so it comes from the
// cosmetic generator. It is drawn when the room starts: a map room gives each world's scenery
// that world's sprite after the piece was created.
void figura_ao_acaso(engine::Instance& i) {
    const engine::SpriteRegistry& sprites = i.world().sprites();
    if (!sprites.valid(i.sprite_index)) return;
    const int quadros = sprites.get(i.sprite_index).frames;
    i.image_index = quadros > 1 ? i.world().cosmetic_random().integer(quadros - 1) : 0;
}

}  // namespace

void Mapa_Cenario::on_room_start() {
    figura_ao_acaso(*this);
}

void Mapa_Grama::on_create() {
    image_speed = 0;
    depth = -y;
}

void Mapa_Casas::on_create() {
    image_speed = 0;
    depth = -y - 50;
}

void Mapa_Arvores::on_create() {
    image_speed = 0;
    depth = -y - 100;
}

void Mapa_Colisor::on_create() {
    visible = false;
}

}  // namespace game
