#include "game/state/inic_jogo.hpp"

#include "game/state/mundos.hpp"
#include "game/state/save_file.hpp"
#include "game/state/traducoes.hpp"

namespace game {

namespace {

void iniciar_jogadores(Estado_Jogo& e) {
    for (int p = 0; p < kSlots; ++p) {
        e.vidas[p] = {0, 3};
        e.continues_usados[p] = 0;
        e.power_up[p] = -1;
        e.personagem_selecionado[p] = p;
    }
    e.max_personagens = 3;
}

void iniciar_checkpoint(Estado_Jogo& e) {
    e.checkpoint_status = 0;
    e.checkpoint_nivel = 0;
    e.checkpoint_mundo = 0;
    e.checkpoint_cherry0 = 0;
    e.checkpoint_cherry1 = 0;
    e.checkpoint_cherry2 = 0;
}

}  // namespace

// Text is always drawn in the one font, centred on its anchor (the engine's canvas does it),
// so there is no text style to set here.
void Inic_Jogo(Jogo& jogo) {
    Estado_Jogo& e = jogo.estado;
    e.controles_tela = 1;
    e.lingua = 1;
    Traducoes(e);
    iniciar_jogadores(e);
    e.moedas = {0, 0};
    e.jogador_mapa_x = 328;
    e.jogador_mapa_y = 264;
    iniciar_checkpoint(e);
    Inic_Mundos(e);
    e.salvo_escolhindo = "save_one";
    Limpar_Temporarios(jogo, e.salvo_escolhindo);
    if (!save_existe(jogo, e.salvo_escolhindo))
        Salvar_Jogo(jogo, e.salvo_escolhindo);
    else
        Carregar_Jogo(jogo, e.salvo_escolhindo);
    e.numero_fase_selecionada = -1;
}

void Inic_Jogo(engine::World& world) {
    Inic_Jogo(jogo(world));
}

}  // namespace game
