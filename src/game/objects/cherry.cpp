/*
 * Runs a cherry that swings in place until a player touches it. Touching only destroys the cherry;
 * the sound, the crumbs and the mark on the level's controller all come from on_destroy, so they
 * follow any other cause of destruction too. A timer set at creation checks the saved records
 * once, and a cherry already found is marked again and drawn faded.
 */
#include "game/objects/cherry.hpp"

#include <string>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Cherry> cherry_def{"Cherry", "", [](auto& t) {
                                             t.sprite("spr_Cherry")
                                                 .field("numero", &Cherry::numero)
                                                 .field("aumentando_angulo",
                                                        &Cherry::aumentando_angulo)
                                                 .contact("Jogador", &Cherry::tocar_jogador);
                                         }};

namespace {

constexpr double kAnguloMaximo = 75, kAnguloMinimo = -45, kPassoAngulo = 5;

engine::ParticleType migalhas() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.1, 0.2, 0};
    t.colors = {engine::Color::hex(0xFF0000), engine::Color::hex(0xFF8080)};
    t.alphas = {1, 0};
    t.speed = {1, 3, 0};
    t.direction = {0, 360, 0};
    t.life_min = 20;
    t.life_max = 25;
    return t;
}

// The range checks come before the table lookups, so a level, world or numero out of range gives
// false instead of reading outside the arrays. A numero of 2 reads fase_cherry2; 3 is refused.
bool achada_antes(const Estado_Jogo& e, int numero) {
    const int fase = int(e.numero_fase_selecionada), mundo = int(e.mundo_selecionado);
    if (fase < 0 || fase >= kEntradas || mundo < 0 || mundo >= kMundos) return false;
    const PorFase<double>* registros[] = {&e.fase_cherry0, &e.fase_cherry1, &e.fase_cherry2};
    return numero >= 0 && numero < 3 && num::eq((*registros[numero])[fase][mundo], 1);
}

void marcar_achada(engine::World& w, int numero) {
    if (engine::Instance* controle = primeiro(w, "Controle_Fase"))
        escrever_campo(*controle, "temp_cherry" + std::to_string(numero), 1);
}

}  // namespace

void Cherry::on_create() {
    image_speed = 0;
    image_index = 0;
    aumentando_angulo = 1;
    // The records are read one frame later, so a numero assigned after on_create is the one
    // on_alarm looks up.
    set_timer(0, 1);
}

void Cherry::on_alarm(int timer) {
    if (timer != 0 || !achada_antes(estado(world()), numero)) return;
    marcar_achada(world(), numero);
    image_alpha = 0.4;
}

// Swings between -45 and 75 degrees.
void Cherry::on_step() {
    if (aumentando_angulo) {
        image_angle += kPassoAngulo;
        // The direction flips on the frame that reaches the limit: 70, 75, then 70 again. A full
        // swing one way takes 24 frames, 120 degrees at 5 a frame.
        if (num::ge(image_angle, kAnguloMaximo)) aumentando_angulo = 0;
    } else {
        image_angle -= kPassoAngulo;
        if (num::le(image_angle, kAnguloMinimo)) aumentando_angulo = 1;
    }
}

void Cherry::tocar_jogador(Jogador&) {
    destroy();
}

void Cherry::on_destroy() {
    engine::World& w = world();
    // Only the sound depends on being in view; the mark and the six crumbs do not.
    if (Dentro_View(*this)) w.audio().play("snd_Cherry");
    marcar_achada(w, numero);
    explodir_efeito(w, tipo_efeito(w, "migalhas_cherry", migalhas), caixa_de(*this), 6);
}

}  // namespace game
