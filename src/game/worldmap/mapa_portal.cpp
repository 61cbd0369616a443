/*
 * Takes the walker to another world's map. on_step looks for a confirm press on an open portal,
 * removes the walker, stores the arrival position in Estado_Jogo and arms a timer, whose alarm
 * darkens the screen and then changes room. The ativado flag set in on_step also drives the info
 * panel in on_end_step and the heading in on_draw.
 */
#include "game/worldmap/mapa_portal.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/ui/texto.hpp"
#include "game/worldmap/mapa_controle.hpp"
#include "game/worldmap/mapa_fase.hpp"
#include "game/worldmap/mapa_info_fase.hpp"
#include "game/worldmap/mapa_jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Mapa_Portal> portal_def{"Mapa_Portal", "", [](auto& t) {
                                                  t.field("mundo", &Mapa_Portal::mundo);
                                                  t.field("_x_", &Mapa_Portal::_x_);
                                                  t.field("_y_", &Mapa_Portal::_y_);
                                                  t.field("voltar", &Mapa_Portal::voltar);
                                                  t.field("disponivel", &Mapa_Portal::disponivel);
                                                  t.field("ativado", &Mapa_Portal::ativado);
                                                  t.field("info_mapa", &Mapa_Portal::info_mapa);
                                                  t.sprite("spr_Mapa_Portal");
                                              }};

constexpr int kViajar = 0;
constexpr int kMundoDasCriancas = 4;

}  // namespace

void Mapa_Portal::on_create() {
    image_speed = 0.3;
}

int Mapa_Portal::indice_mundo() const {
    return std::clamp(int(mundo), 0, kMundos - 1);
}

// A forward portal needs the last level of the world before its target: target 2 needs level
// kFases - 1 of world 1. Target 1 also accepts level kFases - 2 of world 0, and target 4 needs no
// finished level. Target 0 opens only through voltar. Testing m >= 1 first keeps m - 1 from
// indexing below the table.
bool Mapa_Portal::aberto() {
    if (num::truthy(voltar)) return true;
    if (!num::truthy(disponivel)) return false;
    const Estado_Jogo& e = estado(world());
    const int m = indice_mundo();
    return m == kMundoDasCriancas || (m >= 1 && num::truthy(e.fase_terminada[kFases - 1][m - 1])) ||
           (m == 1 && num::truthy(e.fase_terminada[kFases - 2][0]));
}

void Mapa_Portal::on_step() {
    engine::World& w = world();
    Mapa_Jogador* walker = w.first<Mapa_Jogador>();
    ativado = walker_sobre(*this, walker) ? 1 : 0;
    // ativado is 0 without a walker, which protects the dereference below. A pending kViajar timer
    // means the trip has already begun.
    if (!num::truthy(ativado) || alarm[kViajar] != -1 || !aberto()) return;
    if (!Checar_Botao(w, int(walker->jogador) + 1, Modo::Pressionado, Botao::O)) return;
    // The walker must go before the arrival point is stored, since its on_end_step writes its own
    // position into the same two fields and would overwrite it.
    for (Mapa_Jogador* j : w.all_of<Mapa_Jogador>()) j->destroy();
    Estado_Jogo& e = estado(w);
    e.jogador_mapa_x = _x_;
    e.jogador_mapa_y = _y_;
    set_timer(kViajar, 1);
}

void Mapa_Portal::on_alarm(int timer) {
    if (timer != kViajar || !Escurecer_Tela(*this, kViajar)) return;
    Estado_Jogo& e = estado(world());
    e.mundo_Atual = indice_mundo();
    // If no room of that name is registered, the lookup gives null and no room change is
    // requested.
    if (const engine::RoomDef* mapa = world().rooms().find(e.room_Mundo[indice_mundo()]))
        world().goto_room(mapa->name);
}

// The portal offers itself on the info panel while the walker stands on it.
void Mapa_Portal::on_end_step() {
    engine::World& w = world();
    // The panel is remembered by id and looked up again on each step. One is created only when the
    // lookup finds none, so standing still does not pile up panels.
    engine::Instance* painel = w.get(info_mapa.id);
    if (num::truthy(ativado)) {
        if (painel) return;
        const engine::Rect& v = w.view().area;
        auto* novo = w.create<Mapa_Info_Fase>(v.x + v.w / 2, v.bottom());
        novo->texto = texto(w, 43);
        info_mapa.id = novo->id();
    } else if (painel) {
        painel->destroy();
        info_mapa.id = engine::kNoInstance;
    }
}

void Mapa_Portal::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    if (!num::truthy(ativado)) return;
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    std::string cabecalho;
    // An open portal shows text 35 followed by the target's label. A closed one shows text 29 if
    // it can still open, or 28 if disponivel is 0.
    if (aberto())
        cabecalho = texto(w, 35) + " " + rotulo_do_mundo(w, indice_mundo());
    else
        cabecalho = texto(w, num::truthy(disponivel) ? 29 : 28);
    canvas.text(v.x + v.w / 2, v.y + 0.1 * v.h, cabecalho, engine::kWhite, 1, 0.5, 0.5);
}

}  // namespace game
