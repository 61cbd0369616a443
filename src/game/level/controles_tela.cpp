#include <array>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/toque.hpp"

// The five on-screen buttons of a phone: regions of the screen that hold device slot 1's keys
// while touched, drawn near the bottom corners.
namespace game {

namespace num = engine::num;

namespace {

constexpr double kLarguraRegiao = 110, kAlturaRegiao = 80;

struct BotaoTela {
    double Controle_Fase::*chave;
    int botao;
    int quadro;
    // Region's left and image's x, in the sprite's origin widths from their anchor.
    double regiao_ox, regiao_extra, imagem_ox;
    bool direita;  // anchored at nine tenths of the width instead of one tenth
};

constexpr std::array<BotaoTela, 5> kBotoes{{
    {&Controle_Fase::key_1, Botao::Esquerda, 0, 0, -30, 1, false},
    {&Controle_Fase::key_2, Botao::Direita, 1, 2.5, 0, 3.5, false},
    {&Controle_Fase::key_3, Botao::O, 2, -2, 0, -1, true},
    {&Controle_Fase::key_4, Botao::Baixo, 3, -4.5, -30, -3.5, true},
    {&Controle_Fase::key_5, Botao::U, 4, -8, -30, -7, true},
}};

}  // namespace

void Controle_Fase::on_draw_screen(engine::Canvas& c) {
    if (no_telefone(world()) && num::truthy(estado(world()).controles_tela) && !fase_terminada)
        desenhar_controles_tela(c);
}

void Controle_Fase::desenhar_controles_tela(engine::Canvas& c) {
    engine::World& w = world();
    // Player 0 always runs; the action button drives the same key.
    pressionar_tecla_slot1(w, Botao::U);
    const engine::SpriteId sprite = w.sprite("spr_Controles_Tela");
    double ox = 0, oy = 0;
    if (w.sprites().valid(sprite)) {
        ox = w.sprites().get(sprite).origin_x;
        oy = w.sprites().get(sprite).origin_y;
    }
    const double gw = gui_width, gh = gui_height;
    const Estado_Jogo& e = estado(w);
    for (const BotaoTela& b : kBotoes) {
        const double ancora = b.direita ? 9 * gw / 10 : gw / 10;
        if (this->*b.chave < 0) {
            const engine::Rect regiao{ancora + b.regiao_ox * ox + b.regiao_extra, 9 * gh / 10 - oy,
                                      kLarguraRegiao, kAlturaRegiao};
            this->*b.chave = w.input().add_virtual_key(regiao, tecla(e, 1, b.botao));
        }
        c.sprite(sprite, b.quadro, ancora + b.imagem_ox * ox, 9 * gh / 10);
    }
}

void Controle_Fase::esquecer_controles_tela() {
    for (const BotaoTela& b : kBotoes) {
        if (this->*b.chave >= 0) world().input().remove_virtual_key(int(this->*b.chave));
        this->*b.chave = -1;
    }
}

}  // namespace game
