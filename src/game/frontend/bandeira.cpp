/*
 * Steps the game's language from buttons, taps and swipes. Whatever the input, avancar or voltar
 * first changes the language in the shared game state and then fires a user event; on_user reads
 * that state back to refresh the flag, the texts and the menu buttons, and saves.
 */
#include "game/frontend/bandeira.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/state/save_file.hpp"
#include "game/state/traducoes.hpp"
#include "game/ui/botao_menu.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/toque.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Bandeira> bandeira_def{"Bandeira", "", [](auto& t) {
                                                 t.field("_x", &Bandeira::_x);
                                                 t.sprite("spr_Bandeira");
                                             }};

constexpr double kArrasto = 30;  // a swipe must go further than this
constexpr int kMudarLingua = 0;

}  // namespace

void Avancar_Lingua(double& lingua) {
    // The values stay 0 and 1: 0 goes to 1, and 1 wraps to 0.
    lingua = num::lt(lingua, 1) ? lingua + 1 : 0;
}

void Voltar_Lingua(double& lingua) {
    lingua = num::gt(lingua, 0) ? lingua - 1 : 1;
}

void Bandeira::on_create() {
    image_speed = 0;
    image_index = estado(world()).lingua;
    // Gives a release that comes before any press a starting point to measure from.
    _x = ponteiro_x(world());
}

void Bandeira::on_step() {
    // Slots are read one by one, so two players pressing Right in the same step advance twice and
    // end on the language they started with.
    for (int slot = 1; slot <= 4; ++slot) {
        if (Checar_Botao(world(), slot, Modo::Pressionado, Botao::Direita))
            avancar();
        else if (Checar_Botao(world(), slot, Modo::Pressionado, Botao::Esquerda))
            voltar();
    }
}

void Bandeira::on_pointer(const engine::PointerEvent& e) {
    if (e.phase == engine::PointerPhase::Pressed) {
        if (e.over)
            avancar();
        else
            _x = e.x;
    } else if (e.phase == engine::PointerPhase::Released && !e.over) {
        // With a press at x 100, a release at 131 steps forward and one at 69 steps back; 130 and
        // 70 are still too short.
        if (num::gt(e.x, _x + kArrasto))
            avancar();
        else if (num::lt(e.x, _x - kArrasto))
            voltar();
    }
}

void Bandeira::avancar() {
    Avancar_Lingua(estado(world()).lingua);
    world().fire_user_event(*this, kMudarLingua);
}

void Bandeira::voltar() {
    Voltar_Lingua(estado(world()).lingua);
    world().fire_user_event(*this, kMudarLingua);
}

// Each button takes its label when it is made, so the buttons are made again.
void Bandeira::on_user(int event) {
    if (event != kMudarLingua) return;
    engine::World& w = world();
    Estado_Jogo& e = estado(w);
    image_index = e.lingua;
    // Must come before the buttons are made again, because their on_create reads the texts.
    Traducoes(e);
    // Only type and position carry over; everything else restarts from on_create, and a new Play
    // button also takes the selection back to itself.
    for (Botao_Menu* b : w.all_of<Botao_Menu>()) {
        const engine::ObjectType& tipo = b->type();
        const double bx = b->x, by = b->y;
        b->destroy();
        w.create(tipo, bx, by);
    }
    Salvar_Jogo(w, e.salvo_escolhindo);
}

void Bandeira::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    const engine::SpriteId toque = world().sprite("spr_Toque");
    const double afastamento = 3 * origem_x(*this);
    canvas.sprite(toque, 3, x - afastamento, y);
    canvas.sprite(toque, 4, x + afastamento, y);
}

}  // namespace game
