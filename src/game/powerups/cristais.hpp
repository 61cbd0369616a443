#pragma once

#include "engine/instance.hpp"
#include "game/player/criatura.hpp"

namespace game {

struct Jogador;

// The six crystals, as a crystal block releases them and a player takes them.
enum class Cristal { Verde, Vermelho, Azul, Amarelo, Estrela, Iluminacao };

// A crystal that floats out of its block: it slides to a stop, passes through everything up
// and down, and bobs; most leave a trail.
struct Cristal_Flutuante : engine::Instance {
    double hs = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void tocar_jogador(Jogador& j);

    virtual Cristal cristal() const = 0;

  private:
    void deslizar();
    void rastro();
    int quadros_ = 0;  // frames since creation, for the trail's pace
};

struct Cristal_Verde : Cristal_Flutuante {
    Cristal cristal() const override { return Cristal::Verde; }
};
struct Cristal_Vermelho : Cristal_Flutuante {
    Cristal cristal() const override { return Cristal::Vermelho; }
};
struct Cristal_Azul : Cristal_Flutuante {
    Cristal cristal() const override { return Cristal::Azul; }
};
struct Cristal_Amarelo : Cristal_Flutuante {
    Cristal cristal() const override { return Cristal::Amarelo; }
};
struct Cristal_Iluminacao : Cristal_Flutuante {
    Cristal cristal() const override { return Cristal::Iluminacao; }
};

// The star crystal bounces along the ground and turns before walls.
struct Cristal_Estrela : Criatura {
    void on_create() override;
    void on_step() override;
    void tocar_jogador(Jogador& j);

  private:
    void vertical();
    bool parede_a_frente() const;
};

// What the player does on taking a crystal: the burst, the sound, the power or the star.
void Pegar_Cristal(Jogador& j, Cristal c);

// The crystals a block gives when hit, one per player in the level, 70 px above the block.
void Soltar_Cristais(engine::World& w, Cristal c, double x, double y);

}  // namespace game
