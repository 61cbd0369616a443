/*
 * A boulder in two phases, told apart by ativado. on_step moves it first, then either looks for a
 * player to its right, which wakes it and starts the hop timeline, or sets it rolling whenever hs
 * is 0. The picture's turn is kept in imagem_rotacao, apart from image_angle, for on_draw to use.
 * A touch hurts in both phases.
 */
#include "game/objects/pedra_rolante.hpp"

#include "engine/numbers.hpp"
#include "engine/timeline.hpp"
#include "engine/world.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Pedra_Rolante> pedra_rolante_def{
    "Pedra_Rolante", "", [](auto& t) {
        t.sprite("spr_Pedra_Rolante");
        campos_criatura(t);
        t.field("ativado", &Pedra_Rolante::ativado)
            .field("imagem_rotacao", &Pedra_Rolante::imagem_rotacao)
            .contact("Jogador", &Pedra_Rolante::tocar_jogador);
    }};

namespace {

constexpr double kPrimeiroSalto = -20, kSegundoSalto = -30;
constexpr double kAlcance = 2000, kRolar = 12, kParado = 2;

// Its hop as it wakes: up at 20, and a frame later at 30.
const engine::TimelineDecl tl_Pedra_Fase_9{
    "tl_Pedra_Fase_9", [](engine::TimelineDef& t) {
        t.at(0, [](engine::Instance& i) {
             static_cast<Pedra_Rolante&>(i).vs = kPrimeiroSalto;
         }).at(1, [](engine::Instance& i) { static_cast<Pedra_Rolante&>(i).vs = kSegundoSalto; });
    }};

}  // namespace

void Pedra_Rolante::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0;
    // Without friction the boulder keeps the speed that on_step gives it.
    friccao = 0;
    friccao_chao = 0;
    ativado = 0;
    imagem_rotacao = 0;
}

void Pedra_Rolante::on_step() {
    engine::World& w = world();
    Movimento_Horizontal(*this);
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    // A vs of up to 2 does not count as falling, so a boulder at rest stays silent.
    if (num::ne(hs, 0) || num::gt(vs, kParado)) {
        if (w.inside_view(x, y) && !w.audio().is_playing("snd_Pedra_Rolante"))
            w.audio().play("snd_Pedra_Rolante");
        // At hs 12 the picture turns 12 degrees a step, a full turn in 30; in a straight fall hs
        // is 0 and the angle holds.
        imagem_rotacao -= hs;
    }
    if (!ativado) {
        const engine::Box b = bbox();
        // The strip is only as high as the boulder's own box, so a player wholly above or below it
        // does not wake it.
        if (w.collision_rect(b.right, b.top, b.right + kAlcance, b.bottom,
                             engine::type<Jogador>())) {
            ativado = 1;
            // The hop begins in the frame it wakes: its first moment runs at once.
            engine::timeline_start(*this, *w.timelines().find("tl_Pedra_Fase_9"));
            engine::timeline_advance(*this);
        }
    } else if (num::eq(hs, 0)) {
        // This starts the roll after the hop was set off, and again after a wall has stopped it,
        // each time to the right.
        hs = kRolar;
    }
}

void Pedra_Rolante::tocar_jogador(Jogador& j) {
    Jogador_Atingido(j, *this);
}

void Pedra_Rolante::on_draw(engine::Canvas& canvas) {
    canvas.sprite(sprite_index, int(image_index), x, y, image_xscale, image_yscale, imagem_rotacao,
                  image_blend, image_alpha);
}

}  // namespace game
