/*
 * Runs a menu button as a small state machine driven by its picture frame. Each step reads the
 * frame through destacado(), sets the label colour and the pulse from it, and copies the pulse
 * into the drawn width. The frame doesn't advance by itself, because on_create stops the
 * animation.
 */
#include "game/ui/botao_menu.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"

namespace game {

namespace num = engine::num;

namespace {

template <class T>
void campos_do_botao(engine::TypeBuilder<T>& t) {
    t.field("menu_creditos", &Botao_Menu::menu_creditos);
    t.field("tamanho_botao", &Botao_Menu::tamanho_botao);
    t.field("aumentando", &Botao_Menu::aumentando);
    t.field("identificador", &Botao_Menu::identificador);
    t.field("texto", &Botao_Menu::texto);
}

const engine::TypeDef<Botao_Menu> botao_menu_def{"Botao_Menu", "", [](auto& t) {
                                                     campos_do_botao(t);
                                                     t.sprite("spr_Botao_Menu");
                                                 }};

}  // namespace

void Botao_Menu::on_create() {
    menu_creditos = 0;
    tamanho_botao = 1;
    aumentando = 1;
    cor_texto_principal = engine::kBlack;
    image_speed = 0;
    image_index = 0;
}

void Botao_Menu::on_step() {
    if (destacado()) {
        cor_texto_principal = engine::kWhite;
        pulsar();
    } else {
        cor_texto_principal = engine::kBlack;
        // Back to rest, so that the next highlight starts at normal width and growing.
        tamanho_botao = 1;
        aumentando = 1;
    }
    image_xscale = tamanho_botao;
}

// Moves the width by 0.01 a step and turns round at 1.1 and at 1, about ten steps each way.
void Botao_Menu::pulsar() {
    if (num::truthy(aumentando)) {
        tamanho_botao += 0.01;
        if (num::ge(tamanho_botao, 1.1)) aumentando = 0;
    } else {
        tamanho_botao -= 0.01;
        if (num::le(tamanho_botao, 1)) aumentando = 1;
    }
}

void Botao_Menu::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    canvas.text(x, y, texto, cor_texto_principal);
}

}  // namespace game
