#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A small airplane a player boards by standing in it and pressing up or down. After the engine
// winds up it flies to the right by itself; the pilot flaps it up (each flap costs fuel),
// brakes and shoots, and it fires by itself at a breakable wall ahead. Running into a solid,
// a platform or an active laser gate wrecks it and kills the pilot.
struct Aviao : engine::Instance {
    double hs = 0, vs = 0;
    engine::InstanceRef piloto;
    double combustivel = 100;
    int atingido = 0;
    engine::InstanceRef tiro;
    int mostrar_botao = 0;
    int cor_botao = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_draw(engine::Canvas& canvas) override;

    Jogador* jogador_piloto() const;
    // Adds fuel one unit at a time, never above a full tank.
    void abastecer(double quanto);

  private:
    bool fase_concluida() const;
    void mover();
    void mover_de_lado();
    void mover_na_vertical();
    void pilotar(Jogador& j);
    void atirar();
    void embarque();
    bool saiu_por_baixo();
    void empurrado_pela_camera();
    void destrocos();
    void bater();
    bool muro_adiante() const;
    Jogador* embarcavel() const;
};

namespace TimerAviao {
enum : int { Motor = 0, Recarga = 1, Freio = 2, Capotar = 3, SoltarToque = 11 };
}

inline constexpr double kVelocidadeAviao = 8;
inline constexpr double kCustoBatida = 1.5;  // fuel a flap costs

}  // namespace game
