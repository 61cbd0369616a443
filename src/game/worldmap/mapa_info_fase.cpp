/*
 * Keeps a pulsing text panel near the bottom of the view and turns a tap on it into a confirm key
 * for slot 1. Its position is recomputed from the view on every step, so it stays put on screen
 * when the view moves. While continues_do_mapa_visiveis holds, it neither draws nor confirms.
 */
#include "game/worldmap/mapa_info_fase.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/input/controles.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"
#include "game/ui/toque.hpp"
#include "game/worldmap/mapa_controle.hpp"

namespace game {

namespace num = engine::num;

namespace {
const engine::TypeDef<Mapa_Info_Fase> info_def{"Mapa_Info_Fase", "", [](auto& t) {
                                                   t.field("texto", &Mapa_Info_Fase::texto);
                                                   t.field("aumentar", &Mapa_Info_Fase::aumentar);
                                                   t.sprite("spr_Mapa_Info_Fase");
                                               }};
}  // namespace

void Mapa_Info_Fase::on_create() {
    // Only a default: Mapa_Portal replaces this text right after creating its panel.
    texto = game::texto(world(), 42);
    aumentar = 1;
    cor = engine::kBlack;
    image_speed = 0;
    image_index = 0;
    depth = Mapa_Controle::kProfundidade + 1;
}

void Mapa_Info_Fase::on_step() {
    const engine::Rect& v = world().view().area;
    x = v.x + v.w / 2;
    y = v.y + v.h * 0.9 - origem_y(*this);
    if (num::truthy(aumentar)) {
        image_xscale = image_xscale + 0.01;
        image_yscale = image_yscale + 0.01;
        // The direction turns only after a bound is crossed, so the scale swings between about 1
        // and 1.1, some ten steps each way.
        if (num::gt(image_xscale, 1.1)) aumentar = 0;
    } else {
        image_xscale = image_xscale - 0.01;
        image_yscale = image_yscale - 0.01;
        if (num::lt(image_xscale, 1)) aumentar = 1;
    }
}

void Mapa_Info_Fase::on_pointer(const engine::PointerEvent& e) {
    // A press only changes the look. The confirm waits for a release over the panel, so sliding
    // off before letting go restores the look and confirms nothing.
    if (e.phase == engine::PointerPhase::Pressed && e.over) {
        image_index = 1;
        cor = engine::kWhite;
    } else if (e.phase == engine::PointerPhase::Released) {
        if (!e.over) {
            image_index = 0;
            cor = engine::kBlack;
        } else if (!continues_do_mapa_visiveis(world())) {
            pressionar_tecla_slot1(world(), Botao::O);
            tocar(world(), "snd_Confirma_Opcao");
        }
    }
}

void Mapa_Info_Fase::on_draw(engine::Canvas& canvas) {
    if (continues_do_mapa_visiveis(world())) return;
    draw_self(canvas);
    canvas.text(x, y, texto, cor, 1, image_xscale, image_yscale);
}

}  // namespace game
