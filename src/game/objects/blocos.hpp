#pragma once

#include "engine/instance.hpp"
#include "game/powerups/cristais.hpp"

namespace game {

struct Jogador;

// A block a player hits from below (its head reaching into the block's box under the solid the
// level puts there): it bounces, is used up and pays out. It may be placed invisible and
// still take hits.
struct Bloco_Pago : engine::Instance {
    void on_create() override;
    void on_alarm(int timer) override;
    void tocar_jogador(Jogador& j);

    bool fresco() const { return int(image_index) == 0; }
    void quicar();
    void gastar() { image_index = 1; }

  protected:
    virtual void pagar(Jogador& j) = 0;
};

// Releases its crystal, one for each player in the level.
struct Bloco_Cristal : Bloco_Pago {
    virtual Cristal cristal() const = 0;

  protected:
    void pagar(Jogador& j) override;
};

struct Bloco_Cristal_Amarelo : Bloco_Cristal {
    Cristal cristal() const override { return Cristal::Amarelo; }
};
struct Bloco_Cristal_Azul : Bloco_Cristal {
    Cristal cristal() const override { return Cristal::Azul; }
};
struct Bloco_Cristal_Estrela : Bloco_Cristal {
    Cristal cristal() const override { return Cristal::Estrela; }
};
struct Bloco_Cristal_Vermelho : Bloco_Cristal {
    Cristal cristal() const override { return Cristal::Vermelho; }
};
struct Bloco_Cristal_Iluminacao : Bloco_Cristal {
    Cristal cristal() const override { return Cristal::Iluminacao; }
};
struct Bloco_Cristal_Verde : Bloco_Cristal {
    Cristal cristal() const override { return Cristal::Verde; }
};

// Pays out all its coins in the one hit.
struct Bloco_Moedas : Bloco_Pago {
    int moedas = 1;

    void on_create() override;

  protected:
    void pagar(Jogador& j) override;
};

}  // namespace game
