/*
 * Pairs each listed member of the game state with its name and kind and hands them to a visitor,
 * so that dumping and setting share one list. The visitor is called with numbers, strings and
 * nested arrays alike, so it has to be generic. A field left out of the list can be neither dumped
 * nor set by name.
 */
#pragma once

#include "game/state/estado_jogo.hpp"

namespace game {

// Rooms and key codes are both plain int members, so the type can't tell them apart; Sala is what
// lets the setter take a room name as well as a number.
enum class TipoCampo { Numero, Sala, Texto };

// Every field of the game state by its name, for the state dump and for setting fields
// from the command line. `f(name, member, kind)`; `kind` tells which numbers are rooms.
template <class E, class F>
void para_cada_campo(E& e, F&& f) {
    using T = TipoCampo;
    // E is deduced as const or not from the caller's state, so the dump gets read-only members and
    // the setter writable ones.
    f("jogador", e.jogador, T::Numero);
    f("personagem_selecionado", e.personagem_selecionado, T::Numero);
    f("max_personagens", e.max_personagens, T::Numero);
    f("finalizou_escolha", e.finalizou_escolha, T::Numero);
    f("vidas", e.vidas, T::Numero);
    f("continues_usados", e.continues_usados, T::Numero);
    f("power_up", e.power_up, T::Numero);
    f("moedas", e.moedas, T::Numero);
    f("mundo_max", e.mundo_max, T::Numero);
    f("room_Mundo", e.room_Mundo, T::Sala);
    f("numero_linhas_mundo", e.numero_linhas_mundo, T::Numero);
    f("numero_colunas_mundo", e.numero_colunas_mundo, T::Numero);
    // fase has 12 rows but the progress tables below have 13, so fase_bloqueada[12][0] exists
    // while fase[12][0] is out of range.
    f("fase", e.fase, T::Sala);
    f("fase_bloqueada", e.fase_bloqueada, T::Numero);
    f("fase_terminada", e.fase_terminada, T::Numero);
    f("fase_cherry0", e.fase_cherry0, T::Numero);
    f("fase_cherry1", e.fase_cherry1, T::Numero);
    f("fase_cherry2", e.fase_cherry2, T::Numero);
    f("mundo_Atual", e.mundo_Atual, T::Numero);
    f("mundo_selecionado", e.mundo_selecionado, T::Numero);
    f("numero_fase_selecionada", e.numero_fase_selecionada, T::Numero);
    f("fase_selecionada", e.fase_selecionada, T::Sala);
    f("jogador_mapa_x", e.jogador_mapa_x, T::Numero);
    f("jogador_mapa_y", e.jogador_mapa_y, T::Numero);
    f("identificador", e.identificador, T::Numero);
    f("checkpoint_status", e.checkpoint_status, T::Numero);
    f("checkpoint_nivel", e.checkpoint_nivel, T::Numero);
    f("checkpoint_mundo", e.checkpoint_mundo, T::Numero);
    f("checkpoint_cherry0", e.checkpoint_cherry0, T::Numero);
    f("checkpoint_cherry1", e.checkpoint_cherry1, T::Numero);
    f("checkpoint_cherry2", e.checkpoint_cherry2, T::Numero);
    f("musica", e.musica, T::Numero);
    f("transicao", e.transicao, T::Numero);
    f("lingua", e.lingua, T::Numero);
    f("controles_tela", e.controles_tela, T::Numero);
    f("salvo_escolhindo", e.salvo_escolhindo, T::Texto);
    f("botoes_draw", e.botoes_draw, T::Numero);
    f("traducao", e.traducao, T::Texto);
    f("nome_mundo", e.nome_mundo, T::Texto);
    f("botaoCima", e.botaoCima, T::Numero);
    f("botaoEsquerda", e.botaoEsquerda, T::Numero);
    f("botaoBaixo", e.botaoBaixo, T::Numero);
    f("botaoDireita", e.botaoDireita, T::Numero);
    f("botaoO", e.botaoO, T::Numero);
    f("botaoU", e.botaoU, T::Numero);
    f("botaoY", e.botaoY, T::Numero);
    f("botaoA", e.botaoA, T::Numero);
    f("botaoR1", e.botaoR1, T::Numero);
    f("botaoR2", e.botaoR2, T::Numero);
    f("botaoL1", e.botaoL1, T::Numero);
    f("botaoL2", e.botaoL2, T::Numero);
    f("botaoStart", e.botaoStart, T::Numero);
    f("gamepad", e.gamepad, T::Numero);
    f("tempo", e.tempo, T::Numero);
    // One row of two rooms, so both indices are needed: porta[0][1] is valid, porta[1][0] is not.
    f("porta", e.porta, T::Sala);
}

}  // namespace game
