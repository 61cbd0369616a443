/*
 * Moves the walker over the map by two routes: held direction buttons shift x and y pixel by pixel
 * in on_step, while pointer events set a speed towards the pointer. Two flags record which route
 * is in use, and on_step picks the animation from them. Presses close to the figure hold slot 1's
 * confirm key, which a timer lets go after the pointer is released. on_end_step stores the
 * position in Estado_Jogo, from which the map's room start places the next walker.
 */
#include "game/worldmap/mapa_jogador.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/ui/botao_voltar.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/toque.hpp"
#include "game/worldmap/decoracoes.hpp"
#include "game/worldmap/mapa_controle.hpp"
#include "game/worldmap/mapa_info_fase.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Mapa_Jogador> walker_def{"Mapa_Jogador", "", [](auto& t) {
                                                   t.field("jogador", &Mapa_Jogador::jogador);
                                                   t.field("mover", &Mapa_Jogador::mover);
                                                   t.sprite("spr_Mapa_Jogador1");
                                               }};

constexpr const char* kFiguras[] = {"spr_Mapa_Jogador1", "spr_Mapa_Jogador2", "spr_Mapa_Jogador3",
                                    "spr_Mapa_Jogador4"};
constexpr int kPassos = 5;         // pixels per frame on each axis
constexpr double kVelocidade = 5;  // following the pointer
constexpr double kAnimacao = 0.6;
constexpr int kVestir = 0, kSoltarToque = 1;
// Steps between letting go of the pointer and letting go of the confirm key.
constexpr int kEsperaSoltar = 5;

bool ponteiro_sobre_algum(engine::World& w, const engine::ObjectType& tipo, double px, double py) {
    for (engine::Instance* i : w.all_of(tipo))
        if (na_figura(*i, px, py)) return true;
    return false;
}

}  // namespace

void Mapa_Jogador::on_create() {
    mover = 1;
    image_speed = 0;
    // The room start assigns jogador only after create returns, so the figure is chosen on a
    // timer; here the slot would still read as 0.
    set_timer(kVestir, 1);
    // A portal destroys the walker on confirm, which can leave a key held with its release timer
    // still pending. Letting go of all five keys here keeps the new walker from starting with a
    // stale press.
    for (int b : {Botao::O, Botao::Cima, Botao::Esquerda, Botao::Baixo, Botao::Direita})
        soltar_tecla_slot1(world(), b);
}

void Mapa_Jogador::on_alarm(int timer) {
    if (timer == kVestir) {
        const int p = std::clamp(int(jogador), 0, kSlots - 1);
        // The upper bound 3 is the last index of kFiguras, so a new figure needs both changed.
        const int personagem = std::clamp(int(estado(world()).personagem_selecionado[p]), 0, 3);
        sprite_index = world().sprite(kFiguras[personagem]);
    } else if (timer == kSoltarToque) {
        soltar_tecla_slot1(world(), Botao::O);
    }
}

void Mapa_Jogador::on_pointer(const engine::PointerEvent& e) {
    if (e.over) return;
    engine::World& w = world();
    if (e.phase == engine::PointerPhase::Released) {
        image_speed = 0;
        set_speed(0);
        // Undoes whatever blocked the walk during this press, so the next one starts out allowed
        // to move.
        mover = 1;
        seguindo_ponteiro_ = false;
        set_timer(kSoltarToque, kEsperaSoltar);
        return;
    }
    if (e.phase == engine::PointerPhase::Pressed) {
        // The limits are exclusive: a press 29 to the side and 59 above counts as a tap on the
        // figure, one 30 to the side does not.
        if (std::fabs(e.x - x) < 30 && std::fabs(e.y - y) < 60) pressionar_tecla_slot1(w, Botao::O);
        // mover stays 0 until the release, so a press that began on the back button cannot turn
        // into a walk by sliding off it.
        if (ponteiro_sobre_algum(w, engine::type<Botao_Voltar>(), e.x, e.y) ||
            dialogo_do_mapa_aberto(w))
            mover = 0;
    }
    // Checked on moves as well as presses: dragging onto the info panel stops the walk for the
    // rest of that press.
    if (ponteiro_sobre_algum(w, engine::type<Mapa_Info_Fase>(), e.x, e.y)) mover = 0;
    seguindo_ponteiro_ = num::truthy(mover);
    if (seguindo_ponteiro_)
        seguir_ponteiro(e.x, e.y);
    else {
        set_speed(0);
        image_speed = 0;
    }
}

// The last steps land on the pointer instead of overshooting it.
void Mapa_Jogador::seguir_ponteiro(double px, double py) {
    // The speed is the unit direction times at most 5: a pointer 30 right and 40 down is 50 away
    // and gives 3 and 4. At distance 2 the speed is 2. The check for zero distance avoids dividing
    // by it.
    const double dx = px - x, dy = py - y, distancia = std::hypot(dx, dy);
    if (distancia > 0) {
        const double v = std::min(kVelocidade, distancia);
        hspeed = dx / distancia * v;
        vspeed = dy / distancia * v;
    }
    image_speed = kAnimacao;
    image_xscale = px < x ? -1 : 1;
}

void Mapa_Jogador::on_step() {
    // Must be cleared here, because an open dialog skips andar_com_botoes and last step's value
    // would keep the walking animation going.
    andou_com_botoes_ = false;
    if (!dialogo_do_mapa_aberto(world())) andar_com_botoes();
    // When only the pointer drives the walker neither branch runs, and the animation set by
    // seguir_ponteiro stays.
    if (!andou_com_botoes_ && !seguindo_ponteiro_) {
        image_speed = 0;
        image_index = 0;
    } else if (andou_com_botoes_) {
        image_speed = kAnimacao;
    }
    parar_na_borda();
}

bool Mapa_Jogador::colisor_perto(double esquerda, double cima, double direita, double baixo) {
    // The arguments are added to the box's edges, so negative values widen it at the left and top:
    // (0, -5, 0, 0) reaches 5 pixels further up only.
    const engine::Box b = bbox();
    return world().collision_rect(b.left + esquerda, b.top + cima, b.right + direita,
                                  b.bottom + baixo, engine::type<Mapa_Colisor>(), this) != nullptr;
}

// The walker only steps where it still stands on something of the map.
bool Mapa_Jogador::passo_livre(double dx, double dy) {
    // True as soon as one other active instance, of whatever type, would be touched at the new
    // place; with none there, the step is refused. The box test spares the place_meeting call for
    // instances that are clearly apart.
    engine::World& w = world();
    const engine::Box destino = bbox_at(x + dx, y + dy);
    for (engine::Instance* outro : w.instances()) {
        if (outro == this || outro->removed() || !outro->active() || !outro->has_shape()) continue;
        if (!outro->bbox().overlaps(destino)) continue;
        if (w.place_meeting(*this, x + dx, y + dy, *outro)) return true;
    }
    return false;
}

void Mapa_Jogador::andar_com_botoes() {
    engine::World& w = world();
    const int slot = std::clamp(int(jogador), 0, kSlots - 1) + 1;
    auto segurando = [&](int botao) { return Checar_Botao(w, slot, Modo::Segurado, botao); };
    const bool direita = segurando(Botao::Direita), esquerda = segurando(Botao::Esquerda);
    const bool cima = segurando(Botao::Cima), baixo = segurando(Botao::Baixo);
    andou_com_botoes_ = direita || esquerda || cima || baixo;
    // Sideways movement tests every pixel, so with 3 free pixels before a collider the walker
    // moves 3 of its 5. With both directions held and nothing in the way it goes 5 right, then 5
    // left, and ends where it began, facing left.
    for (int lado : {1, -1}) {
        if (lado == 1 ? !direita : !esquerda) continue;
        for (int i = 0; i < kPassos; ++i) {
            if (!passo_livre(lado, 0) ||
                w.place_meeting(*this, x + lado, y, engine::type<Mapa_Colisor>()))
                break;
            x += lado;
            image_xscale = lado;
        }
    }
    // Unlike sideways, colliders are tested once for the whole distance: one 3 pixels above blocks
    // the upward move altogether. The ground is still tested for every pixel.
    if (cima && !colisor_perto(0, -kPassos, 0, 0))
        for (int i = 0; i < kPassos; ++i)
            if (passo_livre(0, -1)) y = y - 1;
    if (baixo && !colisor_perto(0, 0, 0, kPassos))
        for (int i = 0; i < kPassos; ++i)
            if (passo_livre(0, 1)) y = y + 1;
}

void Mapa_Jogador::parar_na_borda() {
    const engine::Box b = bbox();
    const engine::Rect& v = world().view().area;
    // Only the speed set by the pointer is stopped; button steps change x and y directly and are
    // not held back here.
    if (num::le(b.left, v.left()) || num::ge(b.right, v.right()) || num::le(b.top, v.top()) ||
        num::ge(b.bottom, v.bottom()))
        set_speed(0);
}

void Mapa_Jogador::on_end_step() {
    depth = -y - 90;
    // While a dialog is open the stored position keeps its last value.
    if (dialogo_do_mapa_aberto(world())) return;
    Estado_Jogo& e = estado(world());
    e.jogador_mapa_x = x;
    e.jogador_mapa_y = y;
}

}  // namespace game
