#pragma once

#include <string>

#include "game/player/criatura.hpp"

namespace game {

struct Jogador;
struct Inimigo_Pai;

// An enemy frozen by an ice ball: a block of ice with the enemy's look that slides when
// kicked, clears the enemies in its way and thaws into a fresh enemy of the same type.
struct Congelado : Criatura {
    std::string objeto;  // the type of the enemy that was frozen
    engine::Color cor_temp = engine::Color::hex(0x17B3E7);

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;

    void tocar_jogador(Jogador& j);
    void tocar_inimigo(Inimigo_Pai& e);
    void tocar_congelado(Congelado& outro);

    // Breaks into its falling picture; `copia` as the cause decides.
    void estilhacar(unsigned copia);

  private:
    void flutuar();
    void piscar();
};

namespace TimerCongelado {
enum : int { Degelo = 1 };
}

}  // namespace game
