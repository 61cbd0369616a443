#pragma once

#include "engine/object_type.hpp"
#include "game/player/criatura.hpp"
#include "game/player/particulas_jogador.hpp"

namespace game {

// The timers of a player.
namespace TimerJogador {
enum : int {
    Atravessar = 0,   // one-way platforms let it through
    Trava = 1,        // action lock after a wall jump, a shot or a hit; cannot be hurt
    SemParede = 2,    // after a jump from the ground: no wall slide, no wall jump
    Estrela = 3,      // star power
    Imune = 4,        // cannot be hurt
    Alinhar = 5,      // after a rescue: line up with the rescuer
    ToquePulo = 6,    // keeps a simulated jump press alive
    Lancamento = 7,   // a cannon launch by pointer
    Congelado = 10,   // cutscenes and bosses hold the player still
    Personagem = 11,  // one frame after creation: take its own slot's character
};
}

// Power-up values.
namespace Poder {
enum : int { Nenhum = -1, Verde = 0, Vermelho = 1, Azul = 2, Amarelo = 4, Luz = 5 };
}

// A player character in a level.
struct Jogador : Criatura {
    double temperatura = 100;
    engine::Color cor = engine::kWhite;
    int na_parede = 0;  // 1 a wall on the right, 2 on the left
    int no_chao = 1;
    double aceleracao_movimento = 2;
    double max_velocidade_movimento = 9;
    int atingido = 0;
    int criar_bolha = 0;
    int aviao = 0;
    engine::InstanceRef salvador;
    int lancado = 0;
    double touch_inicial_x = 0, touch_inicial_y = 0;
    int executar_pulo = 0;
    double temp_view_x = 0, temp_view_y = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(engine::Canvas& canvas) override;
    // Gesture control of the touch player (jogador_toque.cpp).
    void on_pointer(const engine::PointerEvent& e) override;
    void poeira_de_mergulho() override;
    // The player's contacts with what it passes pixel by pixel (contatos_jogador.cpp).
    void Interacoes_Horizontal() override;
    void Interracoes_Vertical() override;
    // Up pressed at a secret door opens it.
    void tocar_porta_secreta(engine::Instance& porta);

    ParticulasJogador particulas;

    bool timer_parado(int timer) const { return alarm[timer] == -1; }
    bool escorregando() const { return mostra_animacao(sprite_escorregando); }
    int personagem() const;
    int dispositivo() const { return jogador + 1; }
    bool botao(int modo, int b);

  private:
    int conjunto_de_particulas_livre();
    void assumir_personagem();
    void fim_da_estrela();
    void alinhar_com_salvador();
    void soltar_pulo_simulado();

    bool congelado();
    void mover();
    void andar_para(int lado, bool segurado);
    bool virar_bolha_se_pedido();
    void atirar();
    void disparar();
    void toque_pressionado(double px, double py);
    void toque_segurado(double px, double py);
    void toque_segurado_na_escada(double px, double py);
    void toque_solto();
    bool controlado_por_gestos() const;
    void correr();
    void estado_normal();
    void velocidade_da_animacao();
    void abaixar();
    void mergulhar();
    void pular();
    void pular_parede();
    void levantar();
    void subir_escada();
    void na_escada();
    void nadar();
    void gravidade();
    void parar_em_pe(bool andando);
    void cair();
    void fim_do_escorregao();
    void sair_da_escada();
    void pulinho_na_borda();
    void agua();
    void efeitos_de_poder();
    bool caiu_da_fase() const;
    void poeira_do_escorregao();
    void deslizar_na_parede();
    void entrar_no_canhao();

    int parede_tocada() const;  // 1 right, 2 left, 0 none
    bool parede_a_direita() const;
    bool parede_a_esquerda() const;
    bool sobre_escada() const;
    bool solido_abaixo_da_caixa() const;
    bool tocando_chao() const;

    int fps() const;
};

// The tint of a power-up; nullptr for none and the light power, which keep the character's own.
const engine::Color* cor_do_poder(int power_up);

}  // namespace game
