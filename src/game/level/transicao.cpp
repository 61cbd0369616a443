/*
 * Fades between rooms through one value in the game state, `transicao`, from 0 (clear) to 1
 * (black). Escurecer_Tela raises it from a timer of the instance that leaves the room; the
 * persistent veil draws it as the alpha of a black rectangle and, once the next room starts,
 * lowers it from its own timer 0.
 */
#include "game/level/transicao.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"

namespace game {

namespace num = engine::num;

namespace {
const engine::TypeDef<Transicao> transicao_def{"Transicao", ""};
}

void Transicao::on_create() {
    persistent = true;
    depth = kProfundidade;
    estado(world()).transicao = 0;
}

void Transicao::on_room_start() {
    set_timer(0, 1);
}

void Transicao::on_alarm(int timer) {
    double& transicao = estado(world()).transicao;
    if (timer != 0 || !num::gt(transicao, 0)) return;
    transicao -= 0.1;
    set_timer(0, 1);
}

void Transicao::on_draw(engine::Canvas& canvas) {
    double transicao = estado(world()).transicao;
    if (!num::gt(transicao, 0)) return;
    const engine::Rect& v = world().view().area;
    canvas.rect(v.left(), v.top(), v.right(), v.bottom(), engine::kBlack, transicao);
}

bool Escurecer_Tela(engine::Instance& self, int timer) {
    double& transicao = estado(self.world()).transicao;
    if (!num::lt(transicao, 1)) return true;
    transicao += 0.1;
    // Stops the veil's timer; left running, it would take off 0.1 a frame and cancel the 0.1 just
    // added.
    for (engine::Instance* veu : self.world().all_of(engine::type<Transicao>()))
        veu->set_timer(0, -1);
    self.set_timer(timer, 1);
    return false;
}

void Escurecer_Tela(engine::Instance& self, int timer, const std::string& sala) {
    if (Escurecer_Tela(self, timer)) self.world().goto_room(sala);
}

void Escurecer_Tela(engine::Instance& self, int timer, int sala) {
    if (!Escurecer_Tela(self, timer)) return;
    if (const engine::RoomDef* def = self.world().rooms().find(sala))
        self.world().goto_room(def->name);
}

}  // namespace game
