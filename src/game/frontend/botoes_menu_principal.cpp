/*
 * Runs the three main-menu buttons around one selection number kept in the game state. A button
 * whose identificador equals that number is highlighted and reads the four player slots, which
 * either move the number or activate the button; the pointer activates a button directly, whatever
 * is selected. Play and Exit then wait on timer 0 to leave, while Credits sets a flag on the
 * buttons that hides them and shows the panel.
 */
#include "game/frontend/botoes_menu_principal.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Botao_Jogar> botao_jogar_def{"Botao_Jogar", "Botao_Menu",
                                                   [](auto& t) { t.sprite("spr_Botao_Menu"); }};
const engine::TypeDef<Botao_Creditos> botao_creditos_def{
    "Botao_Creditos", "Botao_Menu", [](auto& t) { t.sprite("spr_Botao_Menu"); }};
const engine::TypeDef<Botao_Exit> botao_exit_def{"Botao_Exit", "Botao_Menu",
                                                 [](auto& t) { t.sprite("spr_Botao_Menu"); }};

// These are both the buttons' places and the limits of the selection: Up stops at 1 and Down at 3.
constexpr int kJogar = 1, kCreditos = 2, kExit = 3;

}  // namespace

// ---------------------------------------------------------------- main-menu buttons

bool Botao_Do_Menu_Principal::selecionado() {
    return num::eq(identificador, estado(world()).identificador);
}

void Botao_Do_Menu_Principal::on_step() {
    // The highlight follows the selection before the label takes its colour from it.
    if (mostrar_selecao(world())) image_index = selecionado() ? 1 : 0;
    Botao_Menu::on_step();
    for (int slot = 1; slot <= 4; ++slot) ler_botoes(slot);
}

void Botao_Do_Menu_Principal::ler_botoes(int slot) {
    if (!selecionado()) return;
    engine::World& w = world();
    // True only on the Credits button itself, which is what makes the static_cast below valid.
    const bool painel_aberto = is_a<Botao_Creditos>() && num::truthy(menu_creditos);
    // Timer 1 holds back moves only; O is still read while it runs.
    if (alarm[1] == -1 && !painel_aberto) {
        if (Checar_Botao(w, slot, Modo::Pressionado, Botao::Baixo) && num::lt(identificador, kExit))
            mover_selecao(1);
        else if (Checar_Botao(w, slot, Modo::Pressionado, Botao::Cima) &&
                 num::gt(identificador, kJogar))
            mover_selecao(-1);
        // After a move this button is no longer the selected one, so an O pressed in the same step
        // must not activate it.
        if (!selecionado()) return;
    }
    if (!Checar_Botao(w, slot, Modo::Pressionado, Botao::O)) return;
    tocar(w, "snd_Confirma_Opcao");
    if (painel_aberto)
        static_cast<Botao_Creditos*>(this)->mostrar_creditos(false);
    else
        ativar();
}

// The button reached ignores the press that brought the selection to it.
void Botao_Do_Menu_Principal::mover_selecao(int passo) {
    estado(world()).identificador += passo;
    tocar(world(), "snd_Muda_Opcao");
    for (Botao_Menu* b : world().all_of<Botao_Menu>()) b->set_timer(1, 1);
}

void Botao_Do_Menu_Principal::on_draw(engine::Canvas& canvas) {
    if (!num::truthy(menu_creditos)) Botao_Menu::on_draw(canvas);
}

void Botao_Do_Menu_Principal::on_pointer(const engine::PointerEvent& e) {
    // Only events without the over flag are handled, and na_figura decides whether the pointer is
    // on the button. A release inside is enough; the press may have begun elsewhere.
    if (e.over) return;
    const bool dentro = na_figura(*this, e.x, e.y);
    if (e.phase == engine::PointerPhase::Released) {
        if (!dentro) return;
        // Cleared before ativar, because Play's ativar sets the frame back to 1 to stay lit while
        // it leaves.
        image_index = 0;
        ativar();
        tocar(world(), "snd_Confirma_Opcao");
        return;
    }
    // When the selection is shown, on_step owns the highlight and the pointer leaves it alone.
    if (!mostrar_selecao(world())) image_index = dentro ? 1 : 0;
}

// ---------------------------------------------------------------- Play

void Botao_Jogar::on_create() {
    Botao_Menu::on_create();
    identificador = kJogar;
    // The member texto hides the function of the same name, hence the game:: prefix.
    texto = game::texto(world(), 1);
    // Making this button resets the selection, so the menu starts on Play.
    estado(world()).identificador = kJogar;
}

void Botao_Jogar::ativar() {
    image_index = 1;
    escurecer();
}

void Botao_Jogar::on_alarm(int timer) {
    // Timer 1, the guard set by mover_selecao, also ends in this method and must not start the
    // fade.
    if (timer == 0) Escurecer_Tela(*this, 0, "rm_Menu_Personagens");
}

// ---------------------------------------------------------------- Credits

void Botao_Creditos::on_create() {
    Botao_Menu::on_create();
    identificador = kCreditos;
    texto = game::texto(world(), 2);
}

void Botao_Creditos::ativar() {
    mostrar_creditos(true);
}

void Botao_Creditos::mostrar_creditos(bool mostrar) {
    // The flag goes to every button because each one checks its own copy when it draws.
    for (Botao_Menu* b : world().all_of<Botao_Menu>()) b->menu_creditos = mostrar ? 1 : 0;
}

// A press anywhere closes the panel; the release that ends it still acts on the buttons.
void Botao_Creditos::on_pointer(const engine::PointerEvent& e) {
    if (!e.over && e.phase == engine::PointerPhase::Pressed && num::truthy(menu_creditos))
        mostrar_creditos(false);
    Botao_Do_Menu_Principal::on_pointer(e);
}

// ---------------------------------------------------------------- Exit

void Botao_Exit::on_create() {
    Botao_Menu::on_create();
    identificador = kExit;
    texto = game::texto(world(), 3);
}

void Botao_Exit::ativar() {
    escurecer();
}

void Botao_Exit::on_alarm(int timer) {
    // The game ends only once Escurecer_Tela returns true; until then the alarm does nothing more.
    if (timer == 0 && Escurecer_Tela(*this, 0)) world().end_game();
}

}  // namespace game
