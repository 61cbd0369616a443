/*
 * Steers the level camera at the end of each frame in one of three modes. By default the view
 * follows this object, which is placed midway between the outermost players; modes 1 and 2 give up
 * that hold and move the view's rectangle directly. A screen flip takes two frames: the first
 * records the shift in the temp_mudanca fields, the next applies it.
 */
#include "game/level/view.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/level/jogadores.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<View> view_def{"View", "", [](auto& t) {
                                         t.field("comportamento", &View::comportamento)
                                             .field("jogador_max_x", &View::jogador_max_x)
                                             .field("jogador_min_x", &View::jogador_min_x)
                                             .field("jogador_max_y", &View::jogador_max_y)
                                             .field("jogador_min_y", &View::jogador_min_y)
                                             .field("temp_mudanca_x", &View::temp_mudanca_x)
                                             .field("temp_mudanca_y", &View::temp_mudanca_y)
                                             .field("temp_mudanca_x_b", &View::temp_mudanca_x_b)
                                             .field("temp_mudanca_y_b", &View::temp_mudanca_y_b)
                                             .field("jogador_view", &View::jogador_view)
                                             .field("mover_cima", &View::mover_cima)
                                             .field("jogador_acima", &View::jogador_acima);
                                     }};
const engine::TypeDef<View_Path> view_path_def{"View_Path", ""};

// A pending flip shrinks toward zero by its step and never changes sign.
void reduzir(double& pendente, double& passo) {
    // Shift and step carry the same sign: 1920 with a step of 1920 ends at 0. Comparing with the
    // old sign catches an overshoot, such as 100 less 150, which would otherwise leave -50
    // pending.
    const double antes = pendente;
    pendente -= passo;
    if ((num::gt(antes, 0) && !num::gt(pendente, 0)) ||
        (num::lt(antes, 0) && !num::lt(pendente, 0)))
        pendente = 0;
    // The step must go to zero with the shift, because aplicar_virada adds both axes' steps on
    // each flip; a leftover 1920 would push the view sideways during a later vertical flip.
    if (num::eq(pendente, 0)) {
        pendente = 0;
        passo = 0;
    }
}

}  // namespace

void View::on_create() {
    engine::View& v = world().view();
    x = v.area.x + v.area.w / 2;
    y = v.area.y + v.area.h / 2;
    v.follow = id();
    v.hborder = kLargura / 2;
    v.vborder = kAltura / 2;
    v.max_hspeed = kVelocidadeMaxima;
    v.max_vspeed = kVelocidadeMaxima;
}

void View::on_end_step() {
    switch (comportamento) {
        case 1:
            virar_telas();
            break;
        case 2:
            subir();
            break;
        default:
            seguir_jogadores();
            break;
    }
}

void View::seguir_jogadores() {
    const engine::Rect& v = world().view().area;
    const std::vector<Jogador*> presentes = jogadores(world());
    // The extremes start at the opposite edges so that a player inside the view replaces them:
    // with the view at 0 and players at x 500 and 1300, the target is 500 + 800 / 2 = 900. With no
    // players the target stays where it was.
    jogador_max_x = v.left();
    jogador_min_x = v.left() + kLargura;
    for (Jogador* j : presentes) {
        jogador_max_x = std::max(jogador_max_x, double(j->x));
        jogador_min_x = std::min(jogador_min_x, double(j->x));
        if (!j->has_shape()) continue;
        // Within 1 px of a side edge, a negative hs is zeroed on the left and a positive one on
        // the right; the other sign is kept so that the player can turn back. Top and bottom have
        // no such stop.
        const engine::Box caixa = j->bbox();
        if (num::le(caixa.left - 1, v.left()) && num::lt(j->hs, 0))
            j->hs = 0;
        else if (num::ge(caixa.right + 1, v.left() + kLargura) && num::gt(j->hs, 0))
            j->hs = 0;
    }
    if (presentes.size() > 1)
        x = jogador_min_x + (jogador_max_x - jogador_min_x) / 2;
    else if (presentes.size() == 1)
        x = presentes.front()->x;

    jogador_max_y = v.top();
    jogador_min_y = v.top() + kAltura;
    for (Jogador* j : presentes) {
        jogador_max_y = std::max(jogador_max_y, double(j->y));
        jogador_min_y = std::min(jogador_min_y, double(j->y));
    }
    if (presentes.size() > 1)
        y = jogador_min_y + (jogador_max_y - jogador_min_y) / 2;
    else if (presentes.size() == 1)
        y = presentes.front()->y;
}

void View::virar_telas() {
    engine::View& v = world().view();
    // Releases only its own hold, so a target set elsewhere, such as a rail, stays.
    if (v.follow == id()) v.follow = engine::kNoInstance;
    if (num::eq(temp_mudanca_x, 0) && num::eq(temp_mudanca_y, 0))
        armar_virada();
    else
        aplicar_virada();
}

void View::armar_virada() {
    const engine::Rect& v = world().view().area;
    // The first player at or past an edge leads the flip, and x is tested before y, so one flip is
    // armed on one axis only.
    for (Jogador* j : jogadores(world())) {
        if (num::ge(j->x, v.right())) {
            temp_mudanca_x += kLargura;
            temp_mudanca_x_b = temp_mudanca_x;
        } else if (num::le(j->x, v.left())) {
            temp_mudanca_x -= kLargura;
            temp_mudanca_x_b = temp_mudanca_x;
        } else if (num::ge(j->y, v.bottom())) {
            temp_mudanca_y += kAltura;
            temp_mudanca_y_b = temp_mudanca_y;
        } else if (num::le(j->y, v.top())) {
            temp_mudanca_y -= kAltura;
            temp_mudanca_y_b = temp_mudanca_y;
        } else {
            continue;
        }
        jogador_view.id = j->id();
        return;
    }
}

void View::aplicar_virada() {
    // The leader is looked up again because a frame has passed; if it is gone, the view still
    // flips but nobody is gathered.
    if (engine::Instance* guia = world().get(jogador_view.id)) {
        const double pes = guia->has_shape() ? guia->bbox().bottom : double(guia->y);
        for (Jogador* j : jogadores(world())) {
            if (j == guia) continue;
            // Raises the others until y + 55 is no lower than the leader's feet: a leader at y 500
            // with feet at 540 puts them at 485, while feet at 555 or lower leave them at 500.
            double novo_y = guia->y;
            while (num::gt(novo_y + 55, pes)) novo_y -= 1;
            j->x = guia->x;
            j->y = novo_y;
        }
    }
    engine::Rect& v = world().view().area;
    v.x += temp_mudanca_x_b;
    v.y += temp_mudanca_y_b;
    reduzir(temp_mudanca_x, temp_mudanca_x_b);
    reduzir(temp_mudanca_y, temp_mudanca_y_b);
}

void View::subir() {
    engine::View& v = world().view();
    v.follow = engine::kNoInstance;
    mover_cima = 0;
    jogador_acima.id = engine::kNoInstance;
    // There is no break, so the last player above the middle wins; another one still above it is
    // picked on a later frame.
    for (Jogador* j : jogadores(world()))
        if (num::lt(j->y, v.area.top() + kAltura / 2)) {
            mover_cima = 1;
            jogador_acima.id = j->id();
        }
    if (!mover_cima) return;
    // The climb happens within this one frame: with the view's top at 300 and the player at y 700,
    // it stops at 160, where 160 + 540 = 700. It also ends once the top reaches 0.
    engine::Instance* acima = world().get(jogador_acima.id);
    if (!acima) return;
    while (num::lt(acima->y, v.area.top() + kAltura / 2) && num::gt(v.area.y, 0)) v.area.y -= 1;
}

}  // namespace game
