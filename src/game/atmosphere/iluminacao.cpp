/*
 * Darkness is painted as a small grey picture, brightened where lights stand and multiplied over
 * the screen. A draw first makes sure the surface exists, then rebuilds the veil on it and
 * stretches it over the view. Light sources are looked up by type in the world on each rebuild, so
 * they need not register here. A timer swaps between two light pictures, which makes the players'
 * lights flicker.
 */
#include "game/atmosphere/iluminacao.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/atmosphere/lava_subindo.hpp"
#include "game/level/jogadores.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Iluminacao> iluminacao_def{
    "Iluminacao", "", [](auto& t) {
        t.sprite("spr_Iluminacao_Tocha");
        t.field("alpha_escuridao", &Iluminacao::alpha_escuridao)
            .field("iluminar_jogadores", &Iluminacao::iluminar_jogadores)
            .field("sempre_iluminar_inimigos", &Iluminacao::sempre_iluminar_inimigos)
            .field("iluminar_inimigos", &Iluminacao::iluminar_inimigos)
            .field("surface", &Iluminacao::surface);
    }};

namespace {

constexpr int kTimerPiscar = 0;
constexpr double kProfundidade = -999000;  // over the level, under the HUD
constexpr double kEscalaTocha = 0.1875, kEscalaJogador = 0.3125, kEscalaEstrela = 0.5;
constexpr double kEscalaPequena = 0.0625;
constexpr int kLuzesLava = 31;
constexpr double kLadoLava = 70;

}  // namespace

void Iluminacao::on_create() {
    depth = kProfundidade;
    image_speed = 0;
    image_index = 0;
    // The first swap comes after a quarter of a second, later ones every eighth.
    set_timer(kTimerPiscar, world().room_speed() / 4.0);
}

void Iluminacao::on_destroy() {
    world().canvas().surface_free(surface);
}

void Iluminacao::on_alarm(int timer) {
    if (timer != kTimerPiscar) return;
    image_index = num::eq(image_index, 0) ? 1 : 0;
    set_timer(kTimerPiscar, world().room_speed() / 8.0);
}

bool Iluminacao::perto(double px, double py) const {
    // The margin keeps a light whose centre has just left the view from vanishing while its glow
    // still reaches inside.
    const engine::Rect& v = world().view().area;
    return num::ge(px, v.left() - kPerto) && num::le(px, v.right() + kPerto) &&
           num::ge(py, v.top() - kPerto) && num::le(py, v.bottom() + kPerto);
}

void Iluminacao::luz(engine::Canvas& canvas, double px, double py, int quadro,
                     double escala) const {
    const engine::Rect& v = world().view().area;
    // Positions go from room to surface pixels: a source 800 pixels right of the view's edge lands
    // at 100. The scale is not divided, so the constants are already in surface terms: 0.1875 here
    // shows as 1.5 once stretched eight times.
    canvas.sprite(sprite_index, quadro, (px - v.x) / kReducao, (py - v.y) / kReducao, escala,
                  escala);
}

void Iluminacao::luzes_de(engine::Canvas& canvas, const char* tipo, double escala,
                          bool fogo) const {
    const engine::ObjectType* t = engine::types().find(tipo);
    // A type that is not registered simply gives no light.
    if (!t) return;
    for (engine::Instance* i : world().all_of(*t)) {
        if (fogo && num::ge(i->image_index, 1)) continue;  // an ice ball gives no light
        if (perto(i->x, i->y)) luz(canvas, i->x, i->y, int(i->image_index), escala);
    }
}

// The veil is rebuilt where it is drawn, so that it stands where the camera has just gone. It
// is kept as what the screen is multiplied by: grey for a veil of opacity `alpha_escuridao`
// over black, with the lights added toward white; multiplying shows the level exactly as the
// black veil with holes cut out of it would, and every renderer can add and multiply.
void Iluminacao::montar_veu(engine::Canvas& canvas) {
    // An opacity of 0.5 gives 127.5, rounded to 128, which about halves the level's brightness.
    // The clamp keeps opacities outside 0 to 1 from overflowing the byte.
    const auto claro = std::uint8_t(std::lround(255 * std::clamp(1 - alpha_escuridao, 0.0, 1.0)));
    canvas.surface_target(surface);
    canvas.surface_clear(engine::Color{claro, claro, claro}, 1);
    // Adding lets overlapping lights build up toward white, and white leaves the level unchanged
    // when multiplied.
    canvas.set_blend(engine::BlendMode::Add);
    luzes_de(canvas, "Tocha", kEscalaTocha);
    if (const engine::ObjectType* lava = engine::types().find("Lava"))
        for (engine::Instance* l : world().all_of(*lava)) {
            luz(canvas, l->x, l->y, int(l->image_index), kEscalaTocha);
            // A lava block is lit at both ends, 70 pixels apart.
            luz(canvas, l->x + kLadoLava, l->y, int(l->image_index), kEscalaTocha);
        }
    // The rising lava is a single instance with a wide surface, so its lights are laid out from
    // room x 0 to 2100 at its current height.
    for (Lava_Subindo* l : world().all_of<Lava_Subindo>())
        for (int n = 0; n < kLuzesLava; ++n)
            luz(canvas, n * kLadoLava, l->y, int(l->image_index), kEscalaTocha);
    if (iluminar_jogadores) {
        for (Jogador* j : jogadores(world()))
            luz(canvas, j->x, j->y, int(image_index), j->estrela ? kEscalaEstrela : kEscalaJogador);
        luzes_de(canvas, "Bola_Fogo", kEscalaPequena, true);
        luzes_de(canvas, "Inimigo_Destruido", kEscalaPequena);
        luzes_de(canvas, "Bolha", kEscalaPequena);
    }
    // Either switch is enough to light the enemies, and neither depends on the players being lit.
    if (iluminar_inimigos || sempre_iluminar_inimigos)
        luzes_de(canvas, "Inimigo_Pai", kEscalaPequena);
    // Blend mode and target are canvas state: left as they are here, the veil would be drawn with
    // the wrong mode and into its own surface.
    canvas.set_blend(engine::BlendMode::Normal);
    canvas.surface_target(0);
}

void Iluminacao::on_draw(engine::Canvas& canvas) {
    // The surface is checked on every draw, so a lost one is made again. The frame that creates it
    // shows no veil.
    if (!canvas.surface_exists(surface)) {
        surface = canvas.surface_create(kLargura, kAltura);
        return;
    }
    montar_veu(canvas);
    const engine::Rect& v = world().view().area;
    canvas.set_blend(engine::BlendMode::Multiply);
    canvas.surface_draw(surface, v.x, v.y, kReducao, kReducao);
    canvas.set_blend(engine::BlendMode::Normal);
}

}  // namespace game
