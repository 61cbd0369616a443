/*
 * Builds one player's particle types and emits bursts from them. criar fills tipos with engine ids
 * that the burst methods read, so it has to run first; an id still at 0 makes a burst do nothing.
 * The recipes build on each other: forma sets shape and size, fumaca and miuda add colours and
 * fading, and the named effects complete or override the rest. The types stay editable in the
 * engine after creation, which poeira uses to turn the dust.
 */
#include "game/player/particulas_jogador.hpp"

#include <string>

#include "game/player/bordas.hpp"

namespace game {

namespace {

using engine::Color;
using engine::ParticleShape;
using engine::ParticleType;

constexpr Color kBranco = engine::kWhite;
constexpr Color kAmarelo = Color::hex(0xFFFF00);

ParticleType forma(ParticleShape shape, double size_min, double size_max) {
    ParticleType t;
    t.shape = shape;
    t.size = {size_min, size_max, 0};
    return t;
}

void vida(ParticleType& t, int min, int max) {
    t.life_min = min;
    t.life_max = max;
}

// The drops leave anywhere in the half circle from 0 to 180 degrees while gravity pulls towards
// 270, the opposite side, so they arc back.
ParticleType respingo(const engine::World& w) {
    ParticleType t = forma(ParticleShape::Pixel, 0.4, 0.6);
    t.sprite = w.sprite("spr_Respingo");
    t.animate = true;
    t.xscale = t.yscale = 0.5;
    t.alphas = {1, 0.3};
    t.speed = {3, 4, 0.5};
    t.direction = {0, 180, 0};
    t.gravity = 0.5;
    t.gravity_direction = 270;
    vida(t, 20, 30);
    return t;
}

ParticleType brilho(const engine::World& w) {
    ParticleType t = forma(ParticleShape::Pixel, 1, 1);
    t.sprite = w.sprite("spr_Moeda");
    t.alphas = {1, 0};
    t.speed = {3, 4, 0.5};
    t.direction = {0, 90, 0};
    t.gravity = 0.5;
    t.gravity_direction = 90;
    vida(t, 45, 55);
    return t;
}

// Sets no life, direction or gravity, so each effect built on it adds what it needs.
ParticleType fumaca(double scale, std::vector<Color> cores, double alpha_final) {
    ParticleType t = forma(ParticleShape::Smoke, 0.9, 1.2);
    t.xscale = t.yscale = scale;
    t.colors = std::move(cores);
    t.alphas = {1, alpha_final};
    return t;
}

ParticleType chama() {
    ParticleType t =
        fumaca(0.8, {Color::hex(0xFF0000), Color::hex(0xFFA040), Color::hex(0xFF0000)}, 0.3);
    t.speed = {1, 2, 0.5};
    t.direction = {90, 90, 0};
    t.gravity = 0.3;
    t.gravity_direction = 90;
    vida(t, 10, 15);
    return t;
}

ParticleType gelo() {
    ParticleType t = fumaca(0.4, {Color::hex(0x0000FF), kBranco, Color::hex(0x0000FF)}, 0.3);
    t.direction = {0, 180, 0};
    t.gravity = 0.2;
    t.gravity_direction = 90;
    vida(t, 10, 15);
    return t;
}

ParticleType flash() {
    ParticleType t = fumaca(1, {kBranco}, 0.5);
    t.direction = {0, 360, 0};
    vida(t, 15, 20);
    return t;
}

// The small shapes that drift off at 1..3 pixels a frame for 20..30 frames.
ParticleType miuda(ParticleShape shape, double size_min, double size_max, std::vector<Color> cores,
                   double dir_min, double dir_max) {
    ParticleType t = forma(shape, size_min, size_max);
    t.colors = std::move(cores);
    t.alphas = {1, 0.5};
    t.speed = {1, 3, 0};
    t.direction = {dir_min, dir_max, 0};
    vida(t, 20, 30);
    return t;
}

ParticleType estrela() {
    ParticleType t = forma(ParticleShape::Star, 0.9, 1.2);
    t.orientation = {0, 0, 15};
    t.colors = {kAmarelo};
    t.alphas = {1, 0.3};
    t.speed = {1, 2, 0.5};
    t.direction = {0, 360, 0};
    vida(t, 15, 20);
    return t;
}

// The life set by miuda is replaced with a longer one. The square shape and yellow colour are only
// starting values: explosao_de_poder overwrites both before each burst.
ParticleType poder() {
    ParticleType t = miuda(ParticleShape::Square, 0.5, 0.6, {kAmarelo}, 0, 360);
    vida(t, 40, 50);
    return t;
}

}  // namespace

void ParticulasJogador::criar(engine::World& w, double depth, int conjunto_livre) {
    engine::Particles& p = w.particles();
    conjunto = conjunto_livre;
    sistema = p.system_create(depth);
    // The engine name joins set and number, such as "Jogador 2 7" for the dust of set 2. Assigning
    // the whole type also resets a reused one, so a dust direction or crystal colour left by an
    // earlier player does not carry over.
    auto tipo = [&](int n, ParticleType t) {
        tipos[n] = p.type_named("Jogador " + std::to_string(conjunto) + " " + std::to_string(n)).id;
        p.type(tipos[n]) = std::move(t);
    };
    tipo(Particula::Respingo, respingo(w));
    tipo(Particula::Brilho, brilho(w));
    tipo(Particula::Chama, chama());
    tipo(Particula::Gelo, gelo());
    tipo(Particula::Flash, flash());
    tipo(Particula::Poder, poder());
    tipo(Particula::Poeira, miuda(ParticleShape::Smoke, 0.5, 0.6, {kBranco}, 0, 0));
    tipo(Particula::Estrela, estrela());
    tipo(Particula::Mergulho, miuda(ParticleShape::Line, 0.5, 0.6, {Color::hex(0x008000)}, 90, 90));
    tipo(Particula::Faisca, miuda(ParticleShape::Ring, 0.5, 0.6, {kAmarelo, kBranco}, 270, 270));
    tipo(Particula::Luz, miuda(ParticleShape::Disk, 0.4, 0.5, {kBranco}, 70, 110));
}

// The index is not range-checked and must lie from 0 to Total - 1. Numbers 0 and 11 are given no
// type by criar, so they emit nothing.
void ParticulasJogador::explodir(engine::World& w, int tipo, const engine::EmitterRegion& area,
                                 int n) const {
    if (tipos[tipo]) w.particles().burst(sistema, area, tipos[tipo], n);
}

void ParticulasJogador::explodir_em(engine::World& w, int tipo, double x, double y, int n) const {
    if (tipos[tipo]) w.particles().burst(sistema, x, y, tipos[tipo], n);
}

void ParticulasJogador::poeira(engine::World& w, const engine::EmitterRegion& area, double direcao,
                               int n) const {
    const int t = tipos[Particula::Poeira];
    if (!t) return;
    // The direction is written into the type itself, before the burst, and stays there until the
    // next call changes it.
    w.particles().type(t).direction = {direcao, direcao, 0};
    w.particles().burst(sistema, area, t, n);
}

engine::EmitterRegion sobre_a_caixa(const engine::Instance& i) {
    const engine::Box b = i.bbox();
    return {b.left, b.right, b.top, b.bottom};
}

// Top and bottom are both the base, which flattens the region to a line along the creature's lower
// edge.
engine::EmitterRegion pela_base(const engine::Instance& i) {
    const Bordas b = bordas(i);
    return {b.esquerda, b.direita, b.base, b.base, engine::EmitterShape::Line};
}

}  // namespace game
