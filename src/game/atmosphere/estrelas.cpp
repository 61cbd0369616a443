/*
 * Stars are kept as offsets from the view's corner and turned into room positions at the end of a
 * step, so they follow the camera instead of staying in the room. Two timers drive them: one fills
 * the list once, the other recolours part of it and sets itself again. Until the first has run the
 * list is empty and nothing is drawn.
 */
#include "game/atmosphere/estrelas.hpp"

#include <array>

#include "engine/world.hpp"
#include "game/atmosphere/nuvens.hpp"

namespace game {

const engine::TypeDef<Estrelas> estrelas_def{
    "Estrelas", "", [](auto& t) {
        t.field("max_y_nuvem", &Estrelas::max_y_nuvem).field("max_nuvens", &Estrelas::max_nuvens);
    }};

namespace {

constexpr int kTimerMontar = 0, kTimerPiscar = 1;
constexpr int kQuadroEstrela = 4;
constexpr std::array<engine::Color, 4> kCores{
    engine::Color::hex(0x00FFFF), engine::Color::hex(0xFF00FF), engine::Color::hex(0x00FF00),
    engine::Color::hex(0x808000)};

}  // namespace

void Estrelas::on_create() {
    depth = kProfundidadeCeu;
    max_nuvens = Quantas_Nuvens(world());
    // The two-frame wait lets values set after creation, such as max_y_nuvem, count when the stars
    // are placed.
    set_timer(kTimerMontar, 2);
    set_timer(kTimerPiscar, world().room_speed());
}

void Estrelas::on_alarm(int timer) {
    if (timer == kTimerMontar) montar();
    if (timer == kTimerPiscar) piscar();
}

void Estrelas::montar() {
    engine::Random& r = world().cosmetic_random();
    estrelas.assign(std::size_t(max_nuvens + 1), {});
    for (Estrela& e : estrelas) {
        e.temp_x = r.integer(int(world().room_width()));
        e.temp_y = r.integer(int(max_y_nuvem));
        // The draw includes its upper bound, so this is an even choice between 0 and 1. The slower
        // stars are the larger ones, 0.2 against 0.1.
        const bool lenta = r.integer(1) == 0;
        e.nuvem_velocidade = lenta ? 0.2 : 0.4;
        e.nuvem_velocidade_y = lenta ? -0.2 : -0.4;
        e.nuvem_tamanho = lenta ? 0.2 : 0.1;
        e.cor = engine::kWhite;
    }
}

void Estrelas::piscar() {
    engine::Random& r = world().cosmetic_random();
    for (Estrela& e : estrelas) {
        // Draws run from 0 to 10, so 4 outcomes in 11 leave a star as it is.
        if (r.integer(10) <= 3) continue;
        // A white star takes one of the four colours and a coloured one goes back to white, so two
        // colours never follow each other directly.
        e.cor = e.cor == engine::kWhite ? kCores[std::size_t(r.integer(3))] : engine::kWhite;
    }
    set_timer(kTimerPiscar, world().room_speed() * r.integer_range(1, 3));
}

void Estrelas::on_end_step() {
    const engine::Rect& v = world().view().area;
    for (Estrela& e : estrelas) {
        e.temp_x -= e.nuvem_velocidade;
        e.temp_y += e.nuvem_velocidade_y;
        e.nuvem_x = v.x + e.temp_x;
        e.nuvem_y = v.y + e.temp_y;
    }
}

void Estrelas::on_draw(engine::Canvas& canvas) {
    const engine::SpriteId estrela = world().sprite("spr_Power_Ups");
    for (const Estrela& e : estrelas)
        canvas.sprite(estrela, kQuadroEstrela, e.nuvem_x, e.nuvem_y, e.nuvem_tamanho,
                      e.nuvem_tamanho, 0, e.cor, 1);
}

}  // namespace game
