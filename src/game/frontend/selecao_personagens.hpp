#pragma once

#include "engine/instance.hpp"

namespace game {

// A player's card on character selection: the player joins, picks a character nobody has
// confirmed, confirms, and starts the game once every joined player has confirmed. Each
// card listens to its own device slot; player 0's also to the pointer.
class Selecao_Personagens_Pai : public engine::Instance {
  public:
    double jogador = 0;  // the card's player slot
    double tamanho_botao = 1, aumentando = 1;
    double alpha_botao = 1, clareando = 0;
    double opcao = 0;  // where the fade leads: 0 the world map, 1 the main menu
    engine::SpriteId sprite_frente = engine::kNoSprite;
    engine::Color cor_personagem = engine::kWhite;

    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

  protected:
    void iniciar_cartao(int slot);

  private:
    int slot() const { return int(jogador); }
    bool entrou();
    bool confirmou();
    // Nobody else who joined has confirmed the character this card shows.
    bool disponivel();
    bool todos_confirmaram(bool contar_este);
    void ler_confirmar();
    void ler_cancelar();
    void ler_trocar();
    void trocar_personagem(int passo);
    void pulsar();
    void piscar();
    void sair(int destino);
    void desenhar_setas(engine::Canvas& canvas);
    void desenhar_convite(engine::Canvas& canvas);
};

template <int Slot>
class Personagem : public Selecao_Personagens_Pai {
  public:
    void on_create() override {
        Selecao_Personagens_Pai::on_create();
        iniciar_cartao(Slot);
    }
};

using Personagem_0 = Personagem<0>;
using Personagem_1 = Personagem<1>;
using Personagem_2 = Personagem<2>;
using Personagem_3 = Personagem<3>;

// The picture of character `personagem` seen from the front, as the cards show it.
engine::SpriteId sprite_de_frente(engine::World& world, int personagem);

}  // namespace game
