/*
 * Runs a level node on the world map. Creation arms a timer whose alarm picks the open or finished
 * sprite from the shared Estado_Jogo. Every step tests whether the walker stands on the node, and
 * a confirm press on an unlocked one arms a second timer that darkens the screen before the level
 * is entered. Entering writes the selected level and world into Estado_Jogo and then changes room.
 */
#include "game/worldmap/mapa_fase.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/worldmap/mapa_controle.hpp"
#include "game/worldmap/mapa_jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Mapa_Fase> mapa_fase_def{"Mapa_Fase", "", [](auto& t) {
                                                   t.field("fase", &Mapa_Fase::fase);
                                                   t.field("mundo", &Mapa_Fase::mundo);
                                                   t.field("ativado", &Mapa_Fase::ativado);
                                                   t.field("info_mapa", &Mapa_Fase::info_mapa);
                                                   t.sprite("spr_Mapa_Fase");
                                               }};

constexpr double kAlcance = 48;
constexpr int kOlhar = 0, kEntrar = 1;

}  // namespace

bool walker_sobre(engine::Instance& inst, const Mapa_Jogador* walker) {
    if (!walker) return false;
    const double d = std::hypot(walker->x - inst.x, walker->y - inst.y);
    // Both tests must hold, and the distance limit is inclusive: offsets of 30 and 36 give about
    // 46.9 and pass, 40 and 30 give 50 and fail even if the shapes touch.
    return num::le(d, kAlcance) && inst.world().overlapping(*walker, inst);
}

const char* sala_de_entrada(int fase, int mundo) {
    return fase == 0 && mundo == 0 ? "rm_Cena1" : "rm_Intro_Fase";
}

void Mapa_Fase::on_create() {
    image_speed = 0.3;
    // The walker uses -y - 90, so at equal y its depth is 20 below the node's.
    depth = -y - 70;
    set_timer(kOlhar, 1);
}

// Nodes are placed by hand: an index outside the tables reads as the nearest level.
int Mapa_Fase::indice_fase() const {
    return std::clamp(int(fase), 0, kFases - 1);
}

int Mapa_Fase::indice_mundo() const {
    return std::clamp(int(mundo), 0, kMundos - 1);
}

bool Mapa_Fase::bloqueada() {
    return num::truthy(estado(world()).fase_bloqueada[indice_fase()][indice_mundo()]);
}

// A locked node keeps the locked look it was placed with.
void Mapa_Fase::on_alarm(int timer) {
    if (timer == kOlhar) {
        if (bloqueada()) return;
        const Estado_Jogo& e = estado(world());
        const bool terminada = num::truthy(e.fase_terminada[indice_fase()][indice_mundo()]);
        sprite_index =
            world().sprite(terminada ? "spr_Mapa_Fase_Terminada" : "spr_Mapa_Fase_Aberta");
    } else if (timer == kEntrar && Escurecer_Tela(*this, kEntrar)) {
        // Reached only once Escurecer_Tela returns true for this timer; until then the room stays.
        entrar();
    }
}

void Mapa_Fase::on_step() {
    engine::World& w = world();
    const Mapa_Jogador* walker = w.first<Mapa_Jogador>();
    ativado = walker_sobre(*this, walker) ? 1 : 0;
    // A missing walker gives ativado 0, so this return also keeps the line below from
    // dereferencing null. A running kEntrar timer means the entry has begun, and a second press
    // must not restart it.
    if (!num::truthy(ativado) || dialogo_do_mapa_aberto(w) || bloqueada() || alarm[kEntrar] != -1)
        return;
    // Slots count from 0 in the walker but from 1 in Checar_Botao.
    if (Checar_Botao(w, int(walker->jogador) + 1, Modo::Pressionado, Botao::O))
        set_timer(kEntrar, 1);
}

void Mapa_Fase::entrar() {
    Estado_Jogo& e = estado(world());
    const int f = indice_fase(), m = indice_mundo();
    // The level's value comes from the table, indexed level first and world second, while the two
    // fields below keep the plain indices.
    e.fase_selecionada = e.fase[f][m];
    e.numero_fase_selecionada = f;
    e.mundo_selecionado = m;
    world().goto_room(sala_de_entrada(f, m));
}

void Mapa_Fase::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    const Estado_Jogo& e = estado(world());
    if (num::truthy(e.checkpoint_status) && num::eq(e.checkpoint_nivel, fase) &&
        num::eq(e.checkpoint_mundo, mundo))
        canvas.sprite(world().sprite("spr_Checkpoint_1"), 0, x, y - 20, 0.5, 0.5);
}

}  // namespace game
