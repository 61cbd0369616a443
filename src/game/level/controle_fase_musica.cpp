/*
 * Moves a vertical line of fire across the level and kills the players it covers. The instance's
 * own x is the front: avancar pushes it and emits flames along it, then queimar_jogadores tests
 * the area to its left, so players meet the position of the same step. Creation sets historia on
 * the level controller, which stops manter_musica from replacing the chase track.
 */
#include "game/level/controle_fase_musica.hpp"

#include "engine/object_type.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/musica_fase.hpp"
#include "game/player/dano.hpp"

namespace game {

namespace {

const engine::TypeDef<Controle_Fase_Musica> controle_fase_musica_def{"Controle_Fase_Musica", ""};

constexpr const char* kMusicaDaPerseguicao = "mus_Fase_Final_Green";

void fogo(engine::ParticleType& t) {
    t.shape = engine::ParticleShape::Flare;
    t.colors = {engine::Color::hex(0xFFA040), engine::Color::hex(0xFFA040),
                engine::Color::hex(0xFF0000)};
    t.direction = {90, 90, 0};
    // Gravity pulls the same way as the flames move, so they speed up instead of falling back.
    t.gravity = 0.3;
    t.gravity_direction = 90;
    t.life_min = 10;
    t.life_max = 15;
}

}  // namespace

void Controle_Fase_Musica::on_create() {
    if (Controle_Fase* controle = controle_fase(world())) controle->historia = 1;
    engine::Particles& p = world().particles();
    tipo_fogo_ = p.type_named("Controle_Fase_Musica fogo").id;
    fogo(p.type(tipo_fogo_));
    sistema_ = p.system_create(depth);
}

void Controle_Fase_Musica::on_step() {
    if (musica_tocando(world(), kMusicaDaPerseguicao)) avancar();
    // Runs even when the music is silent, so a wall standing still burns too.
    queimar_jogadores();
}

void Controle_Fase_Musica::avancar() {
    const engine::Rect& v = world().view().area;
    engine::EmitterRegion linha{x, x, v.top(), v.bottom(), engine::EmitterShape::Line};
    world().particles().burst(sistema_, linha, tipo_fogo_, kChamasPorQuadro);
    const Controle_Fase* controle = controle_fase(world());
    // After the level has ended the wall stops advancing by itself, but the limit below still
    // drags it along with the view.
    if (!controle || !controle->fase_terminada) x += kAvanco;
    // With the view's left edge at 1000 and a width of 1920 the limit is 1384, so a front at 1200
    // jumps there.
    const double atraso_maximo = v.left() + v.w / 5;
    if (x < atraso_maximo) x = atraso_maximo;
}

void Controle_Fase_Musica::queimar_jogadores() {
    const engine::Rect& v = world().view().area;
    // Covers the full room height, not just the view, so jumping above the screen does not help.
    const engine::Box queimada{v.left(), 0, double(x), world().room_height()};
    // The shape is checked first because the overlap needs a bounding box.
    for (Jogador* j : jogadores(world()))
        if (j->has_shape() && j->bbox().overlaps(queimada)) Morrer(*j);
}

}  // namespace game
