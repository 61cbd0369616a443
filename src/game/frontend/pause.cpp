/*
 * Pauses a level by switching off all instances except the Pause object, which then draws the
 * frozen level itself. pausar makes three items that share Pause::identificador as their
 * selection; an item acts on O or on a pointer release over it. Continue calls back into Pause to
 * wake the level and destroy the items, the map item leaves through the fade with the level still
 * switched off, and the on-screen item flips a setting and stays in the panel.
 */
#include "game/frontend/pause.hpp"

#include "game/level/controle_fase.hpp"

#include <algorithm>
#include <vector>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/input/global_gamepad.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/transicao.hpp"
#include "game/state/anuncios.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/painel.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"
#include "game/ui/toque.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Pause> pause_def{"Pause", "", [](auto& t) {
                                           t.field("pause", &Pause::pause);
                                           t.field("identificador", &Pause::identificador);
                                           t.sprite("spr_Pause");
                                       }};
const engine::TypeDef<Pause_Continuar> continuar_def{"Pause_Continuar", "Botao_Menu",
                                                     [](auto& t) { t.sprite("spr_Pause_Item"); }};
const engine::TypeDef<Pause_Mapa> mapa_def{"Pause_Mapa", "Botao_Menu",
                                           [](auto& t) { t.sprite("spr_Pause_Item"); }};
const engine::TypeDef<Pause_OnScreen> onscreen_def{"Pause_OnScreen", "Botao_Menu",
                                                   [](auto& t) { t.sprite("spr_Pause_Item"); }};

// The numbers follow the items from top to bottom, and the first and last are the limits for Up
// and Down.
constexpr int kContinuar = 0, kMapa = 1, kOnScreen = 2;
constexpr double kEspacoEntreItens = 150;
// Timers of an item: the first blocks its input after a move, the second drives the way out to the
// map.
constexpr int kGuarda = 0, kSair = 1;
constexpr int kEsperaGuarda = 2;

bool sim(double v) {
    return num::truthy(v);
}

void soltar_toques(engine::World& w) {
    for (int b : {Botao::Esquerda, Botao::Direita, Botao::Cima, Botao::Baixo, Botao::O})
        soltar_tecla_slot1(w, b);
}

}  // namespace

// ---------------------------------------------------------------- the pause

void Pause::on_create() {
    pause = 0;
    identificador = 0;
    image_speed = 0;
    depth = kProfundidade;
}

void Pause::on_step() {
    if (sim(pause)) return;
    for (int slot = 1; slot <= 4 && !sim(pause); ++slot)
        if (Checar_Botao(world(), slot, Modo::Pressionado, Botao::Start)) pausar();
    if (sim(pause)) return;
    const engine::Rect& v = world().view().area;
    // Placed again at each running step because the view can move. For a view at x 0, 1920 wide,
    // and an origin of 50, x is 1728 - 50 = 1678.
    x = v.x + v.w * 0.9 - origem_x(*this);
    y = v.y + v.h * 0.1 + origem_y(*this);
}

void Pause::on_pointer(const engine::PointerEvent& e) {
    if (sim(pause)) return;
    if (e.phase == engine::PointerPhase::Pressed && e.over) {
        image_index = 1;
        pausar();
    } else if (e.phase == engine::PointerPhase::Released && !e.over) {
        image_index = 0;
    }
}

void Pause::pausar() {
    if (sim(pause)) return;
    engine::World& w = world();
    // The items about to be made answer to O, so slot 1's O is let go first.
    soltar_tecla_slot1(w, Botao::O);
    tocar(w, "snd_Muda_Opcao");
    // Must come before the items are created, or they would be switched off with the level.
    w.deactivate_all(this);
    pause = 1;
    const engine::Rect& v = w.view().area;
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    // With the view's centre at y 540 the items stand at 390, 540 and 690.
    w.create<Pause_Continuar>(cx, cy - kEspacoEntreItens);
    w.create<Pause_Mapa>(cx, cy);
    w.create<Pause_OnScreen>(cx, cy + kEspacoEntreItens);
    if (no_telefone(w)) w.ads().add_banner(kAnuncioBanner);
}

void Pause::continuar() {
    engine::World& w = world();
    pause = 0;
    w.activate_all();
    // Directions and O used in the panel are let go so that they do not carry over into play.
    soltar_toques(w);
    for (const engine::ObjectType* t :
         {&engine::type<Pause_Mapa>(), &engine::type<Pause_OnScreen>(),
          &engine::type<Pause_Continuar>()})
        for (engine::Instance* i : w.all_of(*t)) i->destroy();
    // A tap left the icon on its pressed frame, and the release that would have cleared it is
    // ignored while paused.
    image_index = 0;
    if (no_telefone(w)) w.ads().remove_banner();
}

void Pause::on_draw(engine::Canvas& canvas) {
    if (!sim(pause)) {
        draw_self(canvas);
        return;
    }
    desenhar_nivel_parado(canvas);
    desenhar_painel(canvas);
}

// The level stands still while paused, so drawing what is switched off shows its last frame.
void Pause::desenhar_nivel_parado(engine::Canvas& canvas) {
    engine::World& w = world();
    const engine::Rect v = w.view().area;
    // Holds either a layer or an instance, with the other pointer null, so that both kinds can be
    // sorted together by depth.
    struct Item {
        double depth;
        const engine::TileLayer* camada;
        engine::Instance* instancia;
    };
    std::vector<Item> itens;
    for (const engine::TileLayer& l : w.tile_layers())
        if (l.visible) itens.push_back({l.depth, &l, nullptr});
    // Only inactive instances are taken. The Pause object stays active, and drawing it from here
    // would call this method again without end.
    for (engine::Instance* i : w.instances())
        if (!i->removed() && !i->active() && i->visible) itens.push_back({i->depth, nullptr, i});
    // Greater depth is painted first. The sort is stable, so at equal depth tile layers stay
    // before instances and instances keep their order.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const engine::Background& b : w.backgrounds())
        if (b.def.visible) canvas.sprite(b.def.sprite, 0, v.x, v.y);
    for (const Item& item : itens) {
        if (item.camada) {
            for (const engine::Tile& t : item.camada->tiles)
                canvas.sprite_part(t.tileset, 0, t.left, t.top, t.width, t.height, t.x, t.y);
        } else {
            item.instancia->on_draw(canvas);
        }
    }
    // Screen drawings get a pass of their own after the whole world pass, so they lie on top of
    // it. The view is then set again because the dark rectangle uses its coordinates.
    canvas.set_screen_space();
    for (const Item& item : itens)
        if (item.instancia) item.instancia->on_draw_screen(canvas);
    canvas.set_view(v);
    canvas.rect(v.left(), v.top(), v.right(), v.bottom(), engine::kBlack, 0.5);
}

void Pause::desenhar_painel(engine::Canvas& canvas) {
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    canvas.sprite(w.sprite("spr_Painel_Azul"), 0, cx, cy);
    // With cy at 540 this is 540 - 255 = 285, which is 105 above the first item.
    const double faixa = cy - 1.7 * kEspacoEntreItens;
    // The prefix picks the free function; without it the name would mean this method.
    game::desenhar_painel(canvas, w, cx, faixa, 1, 0.15);
    canvas.text(cx, faixa, texto(w, 46), engine::kBlack);
}

// ---------------------------------------------------------------- the items

Pause* Item_Pause::pausa() {
    return world().first<Pause>();
}

void Item_Pause::on_create() {
    Botao_Menu::on_create();
    cor_texto_principal = engine::kBlack;
    // Lower depth is painted later, so one less than Pause puts the items over its panel.
    depth = Pause::kProfundidade - 1;
}

bool Item_Pause::selecionado() {
    Pause* p = pausa();
    return p && num::eq(p->identificador, identificador);
}

void Item_Pause::on_step() {
    engine::World& w = world();
    if (mostrar_selecao(w)) image_index = selecionado() ? 1 : 0;
    Botao_Menu::on_step();
    // Unlike in the main menu, the guard holds back O as well as moves.
    if (!selecionado() || alarm[kGuarda] != -1) return;
    for (int slot = 1; slot <= 4; ++slot) {
        if (Checar_Botao(w, slot, Modo::Pressionado, Botao::O)) {
            // Continue destroys this item from inside ativar, so the step ends here instead of
            // reading the other slots.
            ativar();
            return;
        }
        if (Checar_Botao(w, slot, Modo::Pressionado, Botao::Baixo) &&
            num::lt(identificador, kOnScreen)) {
            mover_selecao(1);
            return;
        }
        if (Checar_Botao(w, slot, Modo::Pressionado, Botao::Cima) &&
            num::gt(identificador, kContinuar)) {
            mover_selecao(-1);
            return;
        }
    }
}

// The item left and the item reached both wait two frames.
void Item_Pause::mover_selecao(int passo) {
    // Needs no null test: on_step comes here only after selecionado has found a Pause.
    Pause* p = pausa();
    p->identificador += passo;
    tocar(world(), "snd_Muda_Opcao");
    // Runs after the number has changed, so selecionado means the item reached. Going from 0 to 1
    // blocks items 0 and 1; without the block, item 1 could read the same press later in the step
    // and pass the selection on to 2.
    for (Botao_Menu* b : world().all_of<Botao_Menu>())
        if (auto* item = dynamic_cast<Item_Pause*>(b);
            item && (item == this || item->selecionado()))
            item->set_timer(kGuarda, kEsperaGuarda);
}

void Item_Pause::on_pointer(const engine::PointerEvent& e) {
    const bool selecao = mostrar_selecao(world());
    // The pointer changes the highlight only while the selection is not shown; otherwise on_step
    // sets it.
    if (e.phase == engine::PointerPhase::Pressed && e.over && !selecao) image_index = 1;
    if (e.phase != engine::PointerPhase::Released) return;
    if (!e.over) {
        if (!selecao) image_index = 0;
    } else {
        // The release activates the item, even if the press began somewhere else.
        ativar();
    }
}

void Pause_Continuar::on_create() {
    Item_Pause::on_create();
    identificador = kContinuar;
    texto = game::texto(world(), 44);
}

void Pause_Continuar::ativar() {
    tocar(world(), "snd_Confirma_Opcao");
    if (Pause* p = pausa()) p->continuar();
}

void Pause_Mapa::on_create() {
    Item_Pause::on_create();
    identificador = kMapa;
    texto = game::texto(world(), 45);
}

void Pause_Mapa::ativar() {
    engine::World& w = world();
    tocar(w, "snd_Confirma_Opcao");
    // Only these two types are woken. The level stays switched off and pause stays 1, so the
    // frozen picture is still drawn until the room changes.
    w.activate(engine::type<Global_GamePad>());
    w.activate(engine::type<Transicao>());
    if (no_telefone(w)) w.ads().remove_banner();
    soltar_toques(w);
    set_timer(kSair, 1);
}

// Carried power-ups are lost; the lives and coins of the level stay, and the map saves them.
void Pause_Mapa::on_alarm(int timer) {
    // As long as Escurecer_Tela returns false the game state is left untouched; the changes below
    // belong to the moment of leaving.
    if (timer != kSair || !Escurecer_Tela(*this, kSair)) return;
    Estado_Jogo& e = estado(world());
    e.numero_fase_selecionada -= 1;
    for (double& p : e.power_up) p = -1;
    if (const engine::RoomDef* mapa = world().rooms().find(e.room_Mundo[int(e.mundo_Atual)]))
        world().goto_room(mapa->name);
}

void Pause_OnScreen::on_create() {
    Item_Pause::on_create();
    identificador = kOnScreen;
    rotular();
}

void Pause_OnScreen::rotular() {
    texto = game::texto(world(), 48) + (sim(estado(world()).controles_tela) ? " ON" : " OFF");
}

// Switched off, no on-screen button is left to answer a touch; switched on, the level
// controller makes them again when play resumes.
void Pause_OnScreen::ativar() {
    engine::World& w = world();
    tocar(w, "snd_Confirma_Opcao");
    Estado_Jogo& e = estado(w);
    if (sim(e.controles_tela)) {
        e.controles_tela = 0;
        // Removed at once rather than on resuming, so the keys are already gone while the panel is
        // open.
        w.input().remove_all_virtual_keys();
        // The level controller sleeps through the pause; its handles are reset all the same.
        for (engine::Instance* i : w.instances())
            if (auto* c = dynamic_cast<Controle_Fase*>(i)) c->esquecer_controles_tela();
    } else {
        e.controles_tela = 1;
    }
    // The label is built from the setting, so it must be renewed after the change.
    rotular();
}

}  // namespace game
