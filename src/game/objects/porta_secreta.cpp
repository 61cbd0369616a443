#include "game/objects/porta_secreta.hpp"

#include <algorithm>

#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/level/transicao.hpp"
#include "game/level/view.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Porta_Secreta_0> porta_secreta_def{
    "Porta_Secreta_0", "",
    [](auto& t) { t.sprite("spr_Porta_Secreta_0").field("destino", &Porta_Secreta_0::destino); }};

namespace {

constexpr int kTimerSaida = 0, kTimerChegada = 1;
// A checkpoint of the level puts the players back at itself two frames into the room; the
// players who came through the door are put back here after it.
constexpr int kDepoisDoCheckpoint = 3;

int numero_da_sala(const engine::World& w, const std::string& nome) {
    const engine::RoomDef* r = w.rooms().find(nome);
    return r ? r->number : kSemSala;
}

}  // namespace

void Porta_Secreta_0::on_create() {
    image_speed = 0;
    image_index = 0;
}

// Opened once: further presses while the screen darkens change nothing.
void Porta_Secreta_0::on_user(int event) {
    if (event != 0 || alarm[kTimerSaida] != -1) return;
    image_index = 1;
    engine::World& w = world();
    Estado_Jogo& e = estado(w);
    const int para = destino.empty() ? e.porta[0][1] : numero_da_sala(w, destino);
    if (para == kSemSala) return;
    e.porta[0] = {w.room().number, para};
    for (Jogador* j : w.all_of<Jogador>())
        if (j->jogador >= 0 && j->jogador < kSlots) e.power_up[j->jogador] = j->power_up;
    set_timer(kTimerSaida, 1);
}

void Porta_Secreta_0::on_alarm(int timer) {
    if (timer == kTimerSaida) Escurecer_Tela(*this, kTimerSaida, estado(world()).porta[0][1]);
    if (timer == kTimerChegada) receber_jogadores();
}

void Porta_Secreta_0::on_room_start() {
    engine::World& w = world();
    Estado_Jogo& e = estado(w);
    if (e.porta[0][1] != w.room().number || e.porta[0][0] == kSemSala) return;
    if (numero_da_sala(w, destino) != e.porta[0][0]) return;
    e.porta[0] = {kSemSala, kSemSala};
    receber_jogadores();
    set_timer(kTimerChegada, kDepoisDoCheckpoint);
}

// In front of the door, feet on its sill, with the view already on them.
void Porta_Secreta_0::receber_jogadores() {
    engine::World& w = world();
    for (Jogador* j : w.all_of<Jogador>()) {
        j->x = x;
        j->y += bbox().bottom - j->bbox().bottom;
    }
    engine::Rect& v = w.view().area;
    v.x = std::max(0.0, std::min(x - v.w / 2, w.room_width() - v.w));
    v.y = std::max(0.0, std::min(y - v.h / 2, w.room_height() - v.h));
    if (View* camera = w.first<View>()) {
        camera->x = v.x + v.w / 2;
        camera->y = v.y + v.h / 2;
    }
}

}  // namespace game
