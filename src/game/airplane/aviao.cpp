/*
 * Runs the plane step by step: on_step moves it, then steers it for its pilot or looks for someone
 * to board, removes it below the view and animates the wreck. A crash takes two stages: the
 * movement code raises atingido through bater, and destrocos kills the pilot later in the step.
 * The pilot is kept as an id and looked up at each use, and the player's own aviao flag has to
 * change along with it. Timers pace the wind-up, braking, reloading and wreck flips; one that
 * reads -1 is idle.
 */
#include "game/airplane/aviao.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/airplane/muro_aviao.hpp"
#include "game/airplane/projetil_aviao.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Aviao> aviao_def{"Aviao", "", [](auto& t) {
                                           t.sprite("spr_Aviao_Vermelho");
                                           t.field("hs", &Aviao::hs)
                                               .field("vs", &Aviao::vs)
                                               .field("piloto", &Aviao::piloto)
                                               .field("combustivel", &Aviao::combustivel)
                                               .field("atingido", &Aviao::atingido)
                                               .field("tiro", &Aviao::tiro)
                                               .field("mostrar_botao", &Aviao::mostrar_botao)
                                               .field("cor_botao", &Aviao::cor_botao);
                                       }};

namespace {

// Upward speed is negative. A flap sets vs to -15 and mover adds 1 after each move, so an
// unhindered flap climbs 15 + 14 + ... + 1 = 120 pixels in 15 steps.
constexpr double kBatida = -15;
constexpr double kQuedaMaxima = 15;
constexpr double kTanqueCheio = 100;
constexpr double kAlcanceMuro = 960;
constexpr double kVelocidadeTiro = 15;
constexpr double kCabecaAcima = 10, kDicaAcima = 40, kBarraAcima = 70;

// Each plane's colour, which its shots' trails take.
struct Cor {
    const char* sprite;
    std::uint32_t cor;
};
constexpr Cor kCores[] = {{"spr_Aviao_Vermelho", 0xFF0000},
                          {"spr_Aviao_Azul", 0x0000FF},
                          {"spr_Aviao_Amarelo", 0xFFFF00},
                          {"spr_Aviao_Verde", 0x008000}};

bool solido_ou_plataforma(engine::World& w, const engine::Instance& i, double x, double y) {
    return w.place_meeting(i, x, y, Colisor_Pai()) ||
           w.place_meeting(i, x, y, Colisor_Atravessavel());
}

}  // namespace

void Aviao::on_create() {
    image_speed = 0;
    combustivel = kTanqueCheio;
}

// The cast is unchecked, so piloto may hold only a player's id or kNoInstance. Null means nobody
// is flying, and callers test for it.
Jogador* Aviao::jogador_piloto() const {
    return static_cast<Jogador*>(world().get(piloto.id));
}

// A level without a Controle_Fase counts as unfinished. Once both fields are truthy the plane
// hangs where it is, because on_step skips mover.
bool Aviao::fase_concluida() const {
    engine::Instance* controle = primeiro(world(), "Controle_Fase");
    return controle && num::truthy(ler_campo(*controle, "fase_terminada")) &&
           num::truthy(ler_campo(*controle, "status"));
}

void Aviao::abastecer(double quanto) {
    // int() drops any fraction of quanto. From 80, a refill of 30 stops after 20 turns at 100;
    // from 99.5, one turn gives 100.5 and the min below brings it back to 100.
    for (int i = 0; i < int(quanto) && num::lt(combustivel, kTanqueCheio); ++i) combustivel += 1;
    combustivel = std::min(combustivel, kTanqueCheio);
}

// The engine winds up a step each half second until the plane cruises.
void Aviao::on_alarm(int timer) {
    if (timer == TimerAviao::Motor) {
        // embarque sets the first tick one second ahead. Without braking, hs reaches 8 at 4.5
        // seconds and the next tick shows the button at 5; until then pilotar refuses to flap.
        if (num::lt(hs, kVelocidadeAviao)) {
            hs += 1;
            set_timer(TimerAviao::Motor, world().room_speed() / 2.0);
        } else {
            mostrar_botao = 1;
        }
    } else if (timer == TimerAviao::Freio) {
        hs = kVelocidadeAviao;
    } else if (timer == TimerAviao::SoltarToque) {
        world().input().simulate_key_release(tecla(estado(world()), 1, Botao::O));
    }
}

void Aviao::on_step() {
    if (!fase_concluida()) mover();
    if (removed()) return;
    Jogador* j = jogador_piloto();
    // A crash inside mover has already set atingido, so a plane wrecked in this step is neither
    // steered nor boarded.
    if (j && !atingido) pilotar(*j);
    if (!j && !atingido) embarque();
    if (saiu_por_baixo()) return;
    empurrado_pela_camera();
    if (atingido) destrocos();
    cor_botao = 1 - cor_botao;
}

void Aviao::mover() {
    mover_de_lado();
    mover_na_vertical();
    // Gravity comes after the move, so a landed plane starts the next step with vs at 1, is
    // blocked at the first pixel and goes back to 0.
    if (num::lt(vs, kQuedaMaxima)) vs += 1;
    y = std::max(y.get(), world().view().area.y);
}

void Aviao::mover_de_lado() {
    const engine::ObjectType* porta = tipo_opcional("Laser_Porta");
    // Moving one pixel per turn keeps a fast plane from jumping past a thin obstacle and stops it
    // right against one. The tolerance saves a speed just under a whole number from losing a
    // pixel.
    const int n = int(std::fabs(hs) + num::kTolerance);
    for (int i = 0; i < n; ++i) {
        const int s = num::sign(hs);
        if (solido_ou_plataforma(world(), *this, x + s, y)) {
            if (!fase_concluida()) bater();
            hs = 0;
            return;
        }
        x += s;
        // Once a gate has wrecked the plane, the remaining turns skip the gate query, but the
        // wreck still slides on.
        if (!porta || atingido) continue;
        for (engine::Instance* p : world().instances_place(*this, x, y, *porta))
            if (num::gt(p->image_speed, 0) && !fase_concluida()) bater();
    }
}

// A wreck falls through everything; a flying plane lands or bumps its head harmlessly.
void Aviao::mover_na_vertical() {
    const int n = int(std::fabs(vs) + num::kTolerance);
    for (int i = 0; i < n; ++i) {
        const int s = num::sign(vs);
        if (!atingido && solido_ou_plataforma(world(), *this, x, y + s)) {
            vs = 0;
            return;
        }
        y += s;
    }
}

void Aviao::bater() {
    // Several gates can report the same crash, so this keeps the sound to one.
    if (atingido) return;
    atingido = 1;
    world().audio().play("snd_Bateu_Aviao");
}

void Aviao::pilotar(Jogador& j) {
    // Fuel need only be above zero, so the last flap may overdraw: 66 flaps bring 100 down to 1
    // and the 67th leaves -0.5. The vs test refuses a second flap before the first has moved the
    // plane.
    if (j.botao(Modo::Pressionado, Botao::O) && num::gt(combustivel, 0) &&
        alarm[TimerAviao::Motor] == -1 && num::gt(vs, kBatida)) {
        vs = kBatida;
        mostrar_botao = 0;
        combustivel -= kCustoBatida;
    }
    j.visible = false;
    j.x = x;
    j.y = y;
    // A button press fires whenever the reload timer is idle; the automatic shot also waits until
    // the previous one no longer exists.
    if (j.botao(Modo::Pressionado, Botao::U) || (muro_adiante() && !world().get(tiro.id))) atirar();
    if (j.botao(Modo::Pressionado, Botao::A) && alarm[TimerAviao::Freio] == -1) {
        hs = 0;
        world().audio().play("snd_Parou_Aviao");
        set_timer(TimerAviao::Freio, world().room_speed() / 2.0);
    }
}

bool Aviao::muro_adiante() const {
    return world().collision_line(x, y, x + kAlcanceMuro, y, engine::type<Muro_Aviao>()) != nullptr;
}

void Aviao::atirar() {
    if (alarm[TimerAviao::Recarga] != -1) return;
    set_timer(TimerAviao::Recarga, world().room_speed());
    auto* p = world().create<Projetil_Aviao>(x, y);
    p->hs = kVelocidadeTiro;
    // The colour is set after on_create has run, in time for the shot's trail alarm. A sprite not
    // listed in kCores leaves the shot white.
    for (const Cor& c : kCores)
        if (sprite_index == world().sprite(c.sprite)) p->cor_personagem = engine::Color::hex(c.cor);
    tiro.id = p->id();
}

Jogador* Aviao::embarcavel() const {
    // Players already in a plane are passed over. The boarding hint in on_draw uses this same
    // search, so it shows for the player embarque would take.
    for (Jogador* j : world().all_of<Jogador>())
        if (j->aviao == 0 && world().overlapping(*this, *j)) return j;
    return nullptr;
}

void Aviao::embarque() {
    Jogador* j = embarcavel();
    if (!j || !(j->botao(Modo::Segurado, Botao::Cima) || j->botao(Modo::Segurado, Botao::Baixo)))
        return;
    world().audio().play("snd_Aviao_Ligar");
    piloto.id = j->id();
    j->aviao = 1;
    set_timer(TimerAviao::Motor, world().room_speed());
    image_speed = 0.5;
}

// Below the view the plane is gone; its pilot, still hidden, falls on out of the level.
bool Aviao::saiu_por_baixo() {
    const engine::Rect& v = world().view().area;
    if (!num::gt(bbox().top, v.y + v.h)) return false;
    if (Jogador* j = jogador_piloto()) j->aviao = 0;
    destroy();
    return true;
}

void Aviao::empurrado_pela_camera() {
    const double esquerda = world().view().area.x;
    if (!num::lt(bbox().left, esquerda)) return;
    double origem = 0;
    if (world().sprites().valid(sprite_index))
        origem = world().sprites().get(sprite_index).origin_x;
    // x is where the sprite's origin stands, so its offset is added to put the left edge on the
    // view's: with the view at 500 and an origin of 40, x becomes 540.
    x = esquerda + origem;
}

// The wreck points its nose down and flips over every quarter second as it falls.
void Aviao::destrocos() {
    if (Jogador* j = jogador_piloto()) {
        j->aviao = 0;
        Morrer(*j);
    }
    // Forgetting the pilot here lets Morrer run once, although destrocos runs at each step of the
    // fall.
    piloto.id = engine::kNoInstance;
    image_angle = 270;
    if (alarm[TimerAviao::Capotar] != -1) return;
    image_speed = 0;
    image_yscale = -image_yscale;
    set_timer(TimerAviao::Capotar, world().room_speed() / 4.0);
}

// A finger anywhere flaps the plane of the touch player.
void Aviao::on_pointer(const engine::PointerEvent& e) {
    if (e.over) return;
    Jogador* j = jogador_piloto();
    if (!j || j->jogador != 0) return;
    const int tecla_pulo = tecla(estado(world()), 1, Botao::O);
    if (e.phase == engine::PointerPhase::Pressed)
        world().input().simulate_key_press(tecla_pulo);
    else if (e.phase == engine::PointerPhase::Released)
        set_timer(TimerAviao::SoltarToque, 1);
}

void Aviao::on_draw(engine::Canvas& canvas) {
    engine::World& w = world();
    Jogador* j = jogador_piloto();
    double origem_y = 0;
    if (w.sprites().valid(sprite_index)) origem_y = w.sprites().get(sprite_index).origin_y;
    const double topo_sprite = y - origem_y;
    // The head is drawn before the plane, which then covers whatever part of it overlaps.
    if (j && !atingido)
        canvas.sprite(w.sprite("spr_Cabecas_Aviao"), j->imagem_aviao, x,
                      topo_sprite - kCabecaAcima);
    draw_self(canvas);
    const engine::Box b = bbox();
    const engine::SpriteId toque = w.sprite("spr_Toque");
    if (mostrar_botao) canvas.sprite(toque, 1 + cor_botao, x, b.top - kDicaAcima);
    if (num::lt(combustivel, kTanqueCheio) && !atingido) {
        const engine::SpriteId barras = w.sprite("spr_Barras");
        double largura = 200;
        if (w.sprites().valid(barras)) largura = w.sprites().get(barras).width;
        // The bar is drawn at half scale, so a quarter of its full width centres it: 200 becomes
        // 100 on screen, starting 50 left of x. At 25 fuel the yellow part is 50 wide in the
        // sprite and 25 on screen.
        const double bx = x - largura / 4, by = y - kBarraAcima;
        canvas.sprite(barras, 0, bx, by, 0.5, 0.5);
        // An overdrawn tank is below zero and would give a negative width.
        const double parte = std::max(0.0, combustivel) / kTanqueCheio;
        canvas.sprite_part(barras, 1, 0, 0, largura * parte, 24, bx, by, 0.5, 0.5,
                           engine::Color::hex(0xFFFF00));
    }
    if (!j && !atingido && embarcavel()) canvas.sprite(toque, 5, x, b.top - kDicaAcima);
}

}  // namespace game
