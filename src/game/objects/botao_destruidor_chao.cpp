/*
 * Turns a hard enough landing into a delayed order to the floor tiles that share its numero. Frame
 * 1 and the running timer both mark it as pressed; the alarm starts the tiles and returns to frame
 * 0, so it can be used again.
 */
#include "game/objects/botao_destruidor_chao.hpp"

#include "engine/numbers.hpp"
#include "game/objects/chao_destruido.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Botao_Destruidor_Chao> botao_destruidor_chao_def{
    "Botao_Destruidor_Chao", "", [](auto& t) {
        t.sprite("spr_Botao_Destruidor_Chao")
            .field("numero", &Botao_Destruidor_Chao::numero)
            .contact("Jogador", &Botao_Destruidor_Chao::tocar_jogador);
    }};

namespace {

constexpr int kTimerAtraso = 0;
constexpr double kQuedaMinima = 2;  // a softer landing does not press it

}  // namespace

void Botao_Destruidor_Chao::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Botao_Destruidor_Chao::tocar_jogador(Jogador& j) {
    // A vs of 2 does not press it, 2.5 does.
    if (!num::eq(image_index, 0) || !num::gt(j.vs, kQuedaMinima) || alarm[kTimerAtraso] != -1)
        return;
    set_timer(kTimerAtraso, world().room_speed());
    world().audio().play("snd_Laser");
    image_index = 1;
}

void Botao_Destruidor_Chao::on_alarm(int timer) {
    if (timer != kTimerAtraso) return;
    // A tile already counting down is passed over, so a second press cannot postpone its fall.
    for (Chao_Destruido* c : world().all_of<Chao_Destruido>())
        if (c->numero == numero && c->alarm[0] == -1) c->set_timer(0, c->tempo_cair);
    image_index = 0;
}

}  // namespace game
