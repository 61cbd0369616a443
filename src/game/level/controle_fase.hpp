#pragma once

#include <array>

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

struct Estado_Jogo;

// Runs one level: tells failure (no player left) from completion (a player at the end
// marker), shows the end-of-level screen, waits for a confirm, fades out, writes the outcome
// into the game state and goes back to the world map. Meanwhile it keeps the music going and
// only the part of the level near the view awake.
class Controle_Fase : public engine::Instance {
  public:
    static constexpr double kProfundidade = -1e6;  // the HUD over the level, under the fade
    static constexpr double kCaixaPretaCheia = 360;
    static constexpr double kCrescimentoCaixaPreta = 10;

    // Timers.
    static constexpr int kTimerSaida = 1, kTimerRegiao = 3, kTimerPisca = 10, kTimerChao = 11;

    int fase_terminada = 0;
    int status = 0;  // 0 failed, 1 completed
    int sair_da_fase = 0;
    double tamanho_caixa_preta = 0;
    int temp_cherry0 = 0, temp_cherry1 = 0, temp_cherry2 = 0;
    int historia = 0;
    double cor_textos = 0;  // #RRGGBB as a number
    int carregando_fase = 0;
    int animacao_draw = 0;
    std::array<int, 10> numero{};  // HUD frame of each digit
    double key_1 = -1, key_2 = -1, key_3 = -1, key_4 = -1, key_5 = -1;
    double gui_width = 1920, gui_height = 1080;

    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;
    void on_user(int event) override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_draw(engine::Canvas& canvas) override;
    void on_draw_screen(engine::Canvas& canvas) override;
    // Forgets the five on-screen buttons' keys, which the next screen drawing makes anew.
    void esquecer_controles_tela();

  private:
    void testar_fracasso();
    void testar_chegada();
    void completar();
    void derrubar_inimigos();
    void confirmar_pelos_botoes();
    void manter_musica();
    void sair();
    void gravar_fracasso(Estado_Jogo& e);
    void gravar_sucesso(Estado_Jogo& e);
    void preencher_chao();
    void mostrar_banner();

    // The HUD and the end-of-level screen.
    void crescer_caixa_preta();
    void desenhar_moedas(engine::Canvas& c);
    void desenhar_vidas(engine::Canvas& c);
    void desenhar_calor(engine::Canvas& c);
    void desenhar_fim_de_fase(engine::Canvas& c);
    void desenhar_marcas_fora_da_tela(engine::Canvas& c);
    void desenhar_aviso_de_inicio(engine::Canvas& c);
    void desenhar_carregando(engine::Canvas& c);
    void desenhar_controles_tela(engine::Canvas& c);
};

// The controller of the current level, or nullptr outside a level.
Controle_Fase* controle_fase(engine::World& w);

}  // namespace game
