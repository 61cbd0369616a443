/*
 * Runs the Back button from press to room change. The pointer lights the button while held over
 * it; a release on it plays a sound and sets timer 0, whose alarm starts the fade to the next
 * room. Whether the current room is a world map is settled once, at creation, and then decides the
 * size, the position and the destination.
 */
#include "game/ui/botao_voltar.hpp"

#include <string>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/level/transicao.hpp"
#include "game/state/mundos.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"

namespace game {

namespace {

const engine::TypeDef<Botao_Voltar> botao_voltar_def{"Botao_Voltar", "", [](auto& t) {
                                                         t.field("room_mapa",
                                                                 &Botao_Voltar::room_mapa);
                                                         t.sprite("spr_Botao_Voltar");
                                                     }};

// Gives 0 when the sprite isn't registered, so the position still works out without the picture.
double origem_da_figura(engine::World& world, bool horizontal) {
    const engine::SpriteId s = world.sprite("spr_Botao_Voltar");
    if (!world.sprites().valid(s)) return 0;
    return horizontal ? world.sprites().get(s).origin_x : world.sprites().get(s).origin_y;
}

}  // namespace

bool sala_de_mapa(const std::string& sala) {
    for (const Mundo& m : kTabelaMundos)
        if (sala == m.sala_mapa) return true;
    return false;
}

// With a view at x 0, 1920 wide, and an origin of 50, this gives 0 + 192 + 50 = 242.
double botao_voltar_x(engine::World& world) {
    const engine::Rect& v = world.view().area;
    return v.x + v.w / 10 + origem_da_figura(world, true);
}

double botao_voltar_y(engine::World& world) {
    const engine::Rect& v = world.view().area;
    return v.y + v.h / 10 + origem_da_figura(world, false);
}

void Botao_Voltar::on_create() {
    image_speed = 0;
    image_index = 0;
    room_mapa = sala_de_mapa(world().room().name) ? 1 : 0;
}

void Botao_Voltar::on_step() {
    // On a map the button is placed again each step, so it keeps its corner when the view moves.
    // Elsewhere it stays where it was put.
    if (!engine::num::truthy(room_mapa)) return;
    image_xscale = 0.5;
    image_yscale = 0.5;
    x = botao_voltar_x(world());
    y = botao_voltar_y(world());
}

void Botao_Voltar::on_pointer(const engine::PointerEvent& e) {
    if (e.over) return;
    // The test uses the full-size picture, so on a map, where the button is drawn at half scale,
    // the touch area is twice as wide and high as what is seen.
    const bool dentro = na_figura(*this, e.x, e.y);
    // Until the release the frame follows the pointer, so sliding off the button puts its light
    // out.
    if (e.phase != engine::PointerPhase::Released) {
        image_index = dentro ? 1 : 0;
        return;
    }
    if (!dentro) return;
    image_index = 0;
    tocar(world(), "snd_Muda_Opcao");
    set_timer(0, 1);
}

void Botao_Voltar::on_alarm(int timer) {
    if (timer != 0) return;
    Escurecer_Tela(*this, 0,
                   engine::num::truthy(room_mapa) ? "rm_Menu_Personagens" : "rm_Menu_Principal");
}

void Botao_Voltar::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    const double escala = engine::num::truthy(room_mapa) ? 0.3 : 0.6;
    canvas.text(x, y, texto(world(), 11), engine::kWhite, 1, escala, escala);
}

}  // namespace game
