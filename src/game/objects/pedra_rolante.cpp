#include "game/objects/pedra_rolante.hpp"

#include "engine/numbers.hpp"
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

// Its hop as it wakes: up at 20, and a frame later at 30.
constexpr int kTimerSegundoSalto = 0;
constexpr double kPrimeiroSalto = -20, kSegundoSalto = -30;
constexpr double kAlcance = 2000, kRolar = 12, kParado = 2;

}  // namespace

void Pedra_Rolante::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0;
    friccao = 0;
    friccao_chao = 0;
    ativado = 0;
    imagem_rotacao = 0;
}

void Pedra_Rolante::on_alarm(int timer) {
    if (timer == kTimerSegundoSalto) vs = kSegundoSalto;
}

void Pedra_Rolante::on_step() {
    engine::World& w = world();
    Movimento_Horizontal(*this);
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    if (num::ne(hs, 0) || num::gt(vs, kParado)) {
        if (w.inside_view(x, y) && !w.audio().is_playing("snd_Pedra_Rolante"))
            w.audio().play("snd_Pedra_Rolante");
        imagem_rotacao -= hs;
    }
    if (!ativado) {
        const engine::Box b = bbox();
        if (w.collision_rect(b.right, b.top, b.right + kAlcance, b.bottom,
                             engine::type<Jogador>())) {
            ativado = 1;
            vs = kPrimeiroSalto;
            set_timer(kTimerSegundoSalto, 1);
        }
    } else if (num::eq(hs, 0)) {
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
