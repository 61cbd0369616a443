/*
 * Runs a block of ice from freezing to thawing or breaking. Contacts only set speeds or break the
 * block; on_step then moves it with the shared creature movement. Thawing and shattering both end
 * in destroy, so both give the ice burst of on_destroy, while shattering also leaves a falling
 * picture. One alarm times the thaw and tells piscar when to start its warning.
 */
#include "game/enemies/congelado.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/derrota.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/bordas.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Congelado> congelado_def{
    "Congelado", "", [](auto& t) {
        campos_criatura(t);
        t.field("objeto", &Congelado::objeto)
            .contact("Jogador", &Congelado::tocar_jogador)
            .contact("Inimigo_Pai", &Congelado::tocar_inimigo)
            .contact("Congelado", &Congelado::tocar_congelado);
    }};

namespace {

constexpr double kVelocidadeChute = 16;
constexpr double kSubida = 5;
constexpr int kSegundosGelo = 8, kSegundosPiscando = 3;

engine::ParticleType particula_gelo() {
    engine::ParticleType g;
    g.shape = engine::ParticleShape::Square;
    g.size = {0.2, 0.35, 0};
    g.colors = {engine::Color::hex(0x008080), engine::kWhite};
    g.alphas = {1, 0};
    g.speed = {2, 5, 0};
    g.direction = {0, 360, 0};
    g.gravity = 0.4;
    g.life_min = 20;
    g.life_max = 30;
    return g;
}

}  // namespace

void Congelado::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    friccao = 1;
    aceleracao_gravidade = 1;
    image_speed = 0;
    image_blend = cor_temp;
    set_timer(TimerCongelado::Degelo, kSegundosGelo * world().room_speed());
}

void Congelado::on_alarm(int timer) {
    if (timer != TimerCongelado::Degelo) return;
    engine::World& w = world();
    const double px = x, py = y;
    // Position and type name are copied because the new enemy is created after the block has been
    // destroyed. A name that no registered type has leaves nothing in its place.
    const std::string tipo = objeto;
    destroy();
    if (const engine::ObjectType* t = engine::types().find(tipo)) w.create(*t, px, py);
}

void Congelado::on_step() {
    Movimento_Horizontal(*this);
    // Either movement may remove the block, so each is followed by this test before anything else
    // uses it.
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    if (nadando) flutuar();
    piscar();
}

// A frozen swimmer rises to the surface and rests with its bottom on it.
void Congelado::flutuar() {
    const Bordas b = bordas(*this);
    vs = pixels(world(), b.esquerda, b.base - 1, b.direita, b.base, Nadando()) ? 0 : -kSubida;
}

void Congelado::piscar() {
    const int t = alarm[TimerCongelado::Degelo];
    // -1 means the alarm is not running. At a room speed of 60 it starts at 480, and the blinking
    // begins once fewer than 180 steps are left.
    if (t == -1 || t >= kSegundosPiscando * world().room_speed()) return;
    image_blend = image_blend == cor_temp ? engine::kWhite : cor_temp;
}

void Congelado::on_destroy() {
    engine::World& w = world();
    explodir_efeito(w, tipo_efeito(w, "gelo_congelado", particula_gelo), caixa_de(*this), 8);
    if (Dentro_View(*this)) w.audio().play("snd_Quebrando_Gelo");
}

void Congelado::estilhacar(unsigned copia) {
    // A block can be told to break more than once, as when two blocks meet and each handles the
    // contact. This test keeps it to one falling picture.
    if (removed()) return;
    Criar_Destruido(*this, copia);
    destroy();
}

// Landing on it or sliding into it breaks it; any other touch kicks it away from the player.
// Star power alone does neither more nor less, and the ice never hurts.
void Congelado::tocar_jogador(Jogador& j) {
    const bool caindo = num::gt(j.vs, 0) && num::lt(j.bbox().bottom, bbox().bottom);
    if (caindo || j.escorregando()) {
        // The player bounces here just as off a stomped enemy, through the same quicar.
        quicar(j);
        estilhacar(Copia::Escalas);
        return;
    }
    vs = -3;
    // A block left of the player goes left at 16; one at the very same x goes right.
    hs = x < j.x ? -kVelocidadeChute : kVelocidadeChute;
}

void Congelado::tocar_inimigo(Inimigo_Pai& e) {
    // The block hops, but hs is left alone, so a sliding block keeps its heading and can go on to
    // the next enemy.
    vs = -12;
    pulo = 0;
    Derrotar(e, Copia::Opacidade);
}

// Both blocks break, whichever is handled first.
void Congelado::tocar_congelado(Congelado& outro) {
    outro.estilhacar(Copia::Opacidade | Copia::Escalas);
    estilhacar(Copia::Opacidade | Copia::Escalas);
}

}  // namespace game
