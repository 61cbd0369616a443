/*
 * Moves a solid block whose arrow sets its course. Each frame on_step picks the speed from who is
 * on or under the block, then travels one pixel at a time through passo_horizontal and
 * passo_vertical. Each of those asks livre before moving, carries the riders along, and zeroes the
 * speed when blocked, which ends the loop in on_step. The arrow timer runs only while nobody
 * rides, with -1 meaning stopped.
 */
#include "game/objects/como_movedor.hpp"

#include <cmath>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

// As a Colisor_Pai the block is itself a solid, so livre leaves it out of its own searches.
const engine::TypeDef<Como_Movedor> como_movedor_def{"Como_Movedor", "Colisor_Pai", [](auto& t) {
                                                         t.sprite("spr_Como_Movedor")
                                                             .field("lado", &Como_Movedor::lado)
                                                             .field("hs", &Como_Movedor::hs)
                                                             .field("vs", &Como_Movedor::vs)
                                                             .field("tempo_mudanca",
                                                                    &Como_Movedor::tempo_mudanca);
                                                     }};

namespace {

constexpr int kTimerSeta = 0;
constexpr int kBase = 4;
constexpr double kVelocidade = 7, kAlcanceQueda = 600;
constexpr double kEspacoAcima = 100, kVizinhoLado = 85, kVizinhoVertical = 100;

}  // namespace

void Como_Movedor::on_create() {
    image_speed = 0;
    set_timer(kTimerSeta, tempo_mudanca * world().room_speed());
}

void Como_Movedor::on_alarm(int timer) {
    if (timer != kTimerSeta) return;
    // Goes 0, 1, 2, 3 and back to 0, a quarter turn clockwise each time.
    lado = (lado + 1) % 4;
    set_timer(kTimerSeta, tempo_mudanca * world().room_speed());
}

// A rider must touch the one-pixel strip above the block and have its feet no lower than the top
// edge, so a player beside the block who overlaps that strip does not count.
bool Como_Movedor::montado() const {
    const engine::Box b = bbox();
    for (Jogador* j : world().all_of<Jogador>()) {
        const engine::Box p = j->bbox();
        if (p.overlaps({b.left, b.top - 1, b.right, b.top}) && num::le(p.bottom, b.top))
            return true;
    }
    return false;
}

// Looks 600 px down over the block's width. Another arrow block anywhere in that strip prevents
// the drop, even one below the player.
bool Como_Movedor::jogador_embaixo() const {
    engine::World& w = world();
    const engine::Box b = bbox();
    const double topo = b.bottom + 1, fundo = b.bottom + kAlcanceQueda;
    return w.collision_rect(b.left, topo, b.right, fundo, engine::type<Jogador>()) != nullptr &&
           w.collision_rect(b.left, topo, b.right, fundo, engine::type<Como_Movedor>(), this) ==
               nullptr;
}

// The block's box moved by (dx, dy) keeps its headroom free of solids and stays clear of the
// other arrow blocks; going down, it neither lands in a one-way platform nor in a player.
bool Como_Movedor::livre(int dx, int dy) const {
    engine::World& w = world();
    const engine::Box b = bbox();
    const double l = b.left + dx, r = b.right + dx, t = b.top + dy, u = b.bottom + dy;
    const auto ocupado = [&](double y1, double y2, const engine::ObjectType& tipo) {
        return w.collision_rect(l, y1, r, y2, tipo, this) != nullptr;
    };
    // The search starts 100 px above the block, so the block stops while its rider still has room
    // instead of pressing them against a ceiling.
    if (ocupado(t - kEspacoAcima, u, Colisor_Pai())) return false;
    // Sideways moves also need 85 px free of other arrow blocks above and below.
    if (dx != 0) return !ocupado(t - kVizinhoLado, u + kVizinhoLado, engine::type<Como_Movedor>());
    if (ocupado(t - kVizinhoVertical, u + kVizinhoVertical, engine::type<Como_Movedor>()))
        return false;
    return dy < 0 ||
           (!ocupado(t, u, Colisor_Atravessavel()) && !ocupado(t, u, engine::type<Jogador>()));
}

void Como_Movedor::on_step() {
    if (montado()) {
        // Holds the arrow still during the ride, so the course cannot change under the rider.
        alarm[kTimerSeta] = -1;
        hs = lado == 0 ? kVelocidade : lado == 2 ? -kVelocidade : 0;
        vs = lado == 1 ? kVelocidade : lado == 3 ? -kVelocidade : 0;
    } else {
        // Once the rider is off, the arrow waits a full interval before turning again.
        if (alarm[kTimerSeta] == -1) set_timer(kTimerSeta, tempo_mudanca * world().room_speed());
        if (jogador_embaixo()) {
            hs = 0;
            vs = kVelocidade;
            // Points the arrow down to match the drop.
            lado = 1;
        } else {
            hs = vs = 0;
        }
    }
    const int sentido_x = num::gt(hs, 0) ? 1 : -1, sentido_y = num::gt(vs, 0) ? 1 : -1;
    // A speed of -7 gives seven steps of -1. If the fourth is blocked, the block has moved three
    // pixels and hs is 0, which stops the loop.
    for (int i = int(std::lround(std::abs(hs))); i > 0 && !num::eq(hs, 0); --i)
        passo_horizontal(sentido_x);
    for (int i = int(std::lround(std::abs(vs))); i > 0 && !num::eq(vs, 0); --i)
        passo_vertical(sentido_y);
}

// A rider held back by a solid while the block slides under it is crushed if it ends up in
// the block; a player standing in the block's way is pushed ahead, or crushed against a solid.
void Como_Movedor::passo_horizontal(int sentido) {
    // Gathered before the move, because afterwards the block is no longer where its riders were
    // standing on it.
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    if (!livre(sentido, 0)) {
        hs = 0;
        return;
    }
    x += sentido;
    engine::World& w = world();
    for (Jogador* j : cavaleiros)
        if (!levar(*j, sentido, 0) && w.overlapping(*this, *j)) Morrer(*j);
    for (Jogador* j : w.all_of<Jogador>())
        if (w.overlapping(*this, *j) && !levar(*j, sentido, 0)) Morrer(*j);
}

void Como_Movedor::passo_vertical(int sentido) {
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    // Going down, livre refuses a step into a player, so the block stops on whoever is below
    // rather than crushing them. The crush below concerns a rider who could not be moved along.
    if (!livre(0, sentido)) {
        vs = 0;
        return;
    }
    y += sentido;
    for (Jogador* j : cavaleiros)
        if (!levar(*j, 0, sentido) && world().overlapping(*this, *j)) Morrer(*j);
}

void Como_Movedor::on_draw(engine::Canvas& canvas) {
    // Frame 4 is the body; the arrow goes over it, with lado used directly as its frame number, so
    // lado must stay within 0 to 3.
    canvas.sprite(sprite_index, kBase, x, y, image_xscale, image_yscale, 0, engine::kWhite, 1);
    canvas.sprite(sprite_index, lado, x, y, image_xscale, image_yscale, 0, engine::kWhite, 1);
}

}  // namespace game
