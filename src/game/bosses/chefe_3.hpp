#pragma once

#include <array>

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The third boss: it teleports between five spots on its arena's floor, four seconds at each,
// three times, then shows itself at the top centre and calls ten rocks down over the whole
// width, one every half second, and starts over. Each of its three stomps drops one of the
// level's cherries; the third ends it, and its defeat dries up the goo pipes.
struct Chefe_3 : Inimigo_Pai {
    struct Ponto {
        double x, y;
    };
    static constexpr std::array<Ponto, 5> kPontos{
        {{245, 455}, {630, 455}, {945, 455}, {1260, 455}, {1645, 455}}};
    static constexpr Ponto kPontoPedras{945, 175};
    static constexpr double kAlturaPedras = 150, kLarguraPedras = 1920;
    static constexpr int kTimerFica = 0, kTimerFora = 1, kTimerPedra = 2, kTimerPiscando = 11;

    int vida = 3;
    int cherry = 0;
    int vezes_teletransporte = 0;
    int max_teletransporte = 3;
    int qtd_meteoros = 0;
    int max_meteoros = 10;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;

    bool imune_a_bolas() const override { return true; }
    // Away between teleports or flashing from a hit, a player's touch does nothing.
    bool tocavel() const override { return visible && alarm[kTimerPiscando] == -1; }
    void pisado(Jogador& j) override;

  private:
    void sumir();
    void reaparecer();
    void chamar_pedra();
    void piscar();
};

}  // namespace game
