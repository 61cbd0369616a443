/*
 * Drives the character selection room through key presses and pointer taps and checks what changes
 * in the shared game state, the drawn frame and the sounds played. The fixture builds the rooms,
 * boots the state and enters the selection room, so each test starts with nobody joined. The same
 * confirm button joins, then confirms, then starts the game, and the cancel button undoes those
 * stages one at a time. Tests therefore read as sequences of presses whose order matters. Players
 * are counted from 0 in the state arrays.
 */
#include <gtest/gtest.h>

#include "engine/keys.hpp"
#include "game/ui/botao_voltar.hpp"
#include "game/frontend/jogo_de_menu.hpp"
#include "game/frontend/selecao_personagens.hpp"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;
namespace key = engine::key;

// Player 0 plays on G, H, A, D; player 1 on Space, Shift and the arrows; Ctrl is every button
// of player 3.
constexpr int kO0 = 'G', kA0 = 'H', kDireita0 = 'D', kEsquerda0 = 'A';
constexpr int kO1 = key::Space, kA1 = key::Shift, kDireita1 = key::Right;
constexpr double kCartaoY = 540;
constexpr double kCartaoX[] = {300, 740, 1180, 1620};

// The selection room and the rooms it can lead to. The target rooms are registered before the
// selection room is entered, and the closing frame gives the tests a drawn screen to look at.
struct SelecaoPersonagens : ::testing::Test {
    teste::JogoDeMenu t;

    SelecaoPersonagens() {
        engine::RoomDef& sala = t.sala("rm_Menu_Personagens", 2);
        for (int p = 0; p < 4; ++p)
            teste::JogoDeMenu::colocar(sala, "Personagem_" + std::to_string(p), kCartaoX[p],
                                       kCartaoY);
        t.sala("rm_Menu_Principal", 1);
        t.sala("rm_Menu_Fases_Mundo_1", 4);
        t.sala("rm_Menu_Fases_Mundo_2", 5);
        boot_state(*t.world);
        t.world->enter_room("rm_Menu_Personagens");
        t.quadro();
    }

    // Finds the card by the player it belongs to and answers null when there is none. The tests
    // dereference the result directly, so p has to be one of the four players placed by the
    // fixture.
    Selecao_Personagens_Pai* cartao(int p) {
        for (auto* c : t.world->all_of<Selecao_Personagens_Pai>())
            if (int(c->jogador) == p) return c;
        return nullptr;
    }
    // The tint of the card picture drawn for player p in the last frame.
    engine::Color tom_do_cartao(int p) {
        // The picture is recognised by its sprite and exact x, so this works only while a card is
        // drawn at the column it was placed in. Black is neither of the tints the tests expect, so
        // a card that was not drawn fails them.
        const engine::SpriteId s = t.sprites.find("spr_Selecao_Personagens");
        for (const auto& f : t.tela.sprites)
            if (f.sprite == s && f.x == kCartaoX[p]) return f.tint;
        return engine::kBlack;
    }
};

// Entering the room again clears the joined flags but keeps the chosen characters: player 1's flag
// goes from 1 back to 0, while player 2's card shows the character 0 set just before.
TEST_F(SelecaoPersonagens, RoomStartsWithNobodyJoinedAndEachPlayersLastCharacter) {
    EXPECT_EQ(t.world->count<Botao_Voltar>(), 1);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(t.e().jogador[p], 0);
        EXPECT_EQ(cartao(p)->sprite_frente, sprite_de_frente(*t.world, p));
    }
    t.e().personagem_selecionado[2] = 0;
    t.e().jogador[1] = 1;
    t.world->enter_room("rm_Menu_Personagens");
    EXPECT_EQ(t.e().jogador[1], 0);
    EXPECT_EQ(cartao(2)->sprite_frente, sprite_de_frente(*t.world, 0));
}

// Both players point at character 2 and player 1 confirms it first. Player 0's confirm then still
// plays its sound but is not accepted, and his card is tinted grey until he steps to character 3.
TEST_F(SelecaoPersonagens, AConfirmedCharacterIsTakenUntilTheOtherPlayerMovesOn) {
    t.e().personagem_selecionado[0] = 2;
    t.e().personagem_selecionado[1] = 2;
    t.apertar(kO1);
    t.apertar(kO1);
    ASSERT_EQ(t.e().finalizou_escolha[1], 1);
    t.apertar(kO0);
    ASSERT_EQ(t.e().jogador[0], 1);
    // Counted just before the press, so that the comparison below sees this one press and not the
    // sounds of the earlier ones.
    const int sons = t.tocados("snd_Confirma_Opcao");
    t.apertar(kO0);
    EXPECT_EQ(t.e().finalizou_escolha[0], 0);
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), sons + 1);
    EXPECT_EQ(tom_do_cartao(0), engine::Color::hex(0x808080));
    t.apertar(kDireita0);
    EXPECT_EQ(t.e().personagem_selecionado[0], 3);
    EXPECT_EQ(tom_do_cartao(0), engine::kWhite);
    t.apertar(kO0);
    EXPECT_EQ(t.e().finalizou_escolha[0], 1);
}

// Four characters in a ring: left from 0 gives 3, right from 3 gives 0. Each step plays the change
// sound, hence two.
TEST_F(SelecaoPersonagens, CharactersStepAroundBothWays) {
    t.apertar(kO0);
    t.e().personagem_selecionado[0] = 0;
    t.apertar(kEsquerda0);
    EXPECT_EQ(t.e().personagem_selecionado[0], 3);
    EXPECT_EQ(cartao(0)->sprite_frente, sprite_de_frente(*t.world, 3));
    t.apertar(kDireita0);
    EXPECT_EQ(t.e().personagem_selecionado[0], 0);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 2);
}

// Player 0 has confirmed but player 1 has only joined, so player 0's next press must not start the
// game. Once player 1 cancels, the prompt appears and the same press is enough.
TEST_F(SelecaoPersonagens, AnUnconfirmedPlayerBlocksTheStartUntilHeLeaves) {
    t.apertar(kO0);
    t.apertar(kO0);
    t.apertar(kO1);
    t.apertar(kO0);
    t.quadros(15);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Personagens");
    t.apertar(kA1);
    EXPECT_EQ(t.e().jogador[1], 0);
    EXPECT_TRUE(t.tela.shows("Touch anywhere to continue"));
    t.apertar(kO0);
    EXPECT_EQ(t.ate_a_sala("rm_Menu_Fases_Mundo_1"), 10);
}

// The world number counts from 0, so 1 leads to the map of world 2. Player 1 joins, confirms and
// starts with three presses, which also shows that player 0 need not take part.
TEST_F(SelecaoPersonagens, TheGameStartsOnTheMapOfTheCurrentWorld) {
    t.e().mundo_Atual = 1;
    t.apertar(kO1);
    t.apertar(kO1);
    t.apertar(kO1);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Fases_Mundo_2"), 0);
    EXPECT_EQ(t.e().jogador[1], 1);
    EXPECT_EQ(t.e().jogador[0], 0);
}

// Each cancel takes back one stage: the confirmed character, then the join, then the screen
// itself. All three play the cancel sound.
TEST_F(SelecaoPersonagens, BackingOutWithNobodyJoinedReturnsToTheMainMenu) {
    t.apertar(kO0);
    t.apertar(kO0);
    t.apertar(kA0);
    EXPECT_EQ(t.e().finalizou_escolha[0], 0);
    t.apertar(kA0);
    EXPECT_EQ(t.e().jogador[0], 0);
    t.apertar(kA0);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Principal"), 0);
    EXPECT_EQ(t.tocados("snd_Cancela_Opcao"), 3);
}

TEST_F(SelecaoPersonagens, PointerTapsJoinConfirmAndStartForPlayerZero) {
    t.tocar_tela(kCartaoX[0], kCartaoY);
    EXPECT_EQ(t.e().jogador[0], 1);
    // 300 + 180 + 45 = 525, which steps player 0 from character 0 to 1 instead of confirming.
    t.tocar_tela(kCartaoX[0] + 180 + 45, kCartaoY);  // the band right of the card
    EXPECT_EQ(t.e().personagem_selecionado[0], 1);
    t.tocar_tela(kCartaoX[0], kCartaoY);
    EXPECT_EQ(t.e().finalizou_escolha[0], 1);
    // A point well above the cards; with player 0 confirmed, a tap there starts the game.
    t.tocar_tela(1500, 100);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Fases_Mundo_1"), 0);
}

// No gamepad is connected here, so the request for one is on screen from the first frame. It is
// only a hint: Space still joins player 1, and his label appears then.
TEST_F(SelecaoPersonagens, ASlotWithoutGamepadAsksForOneButStillJoinsFromItsKeys) {
    EXPECT_TRUE(t.tela.shows("Need#Controller"));
    EXPECT_FALSE(t.tela.shows("P2"));
    t.apertar(kO1);
    EXPECT_EQ(t.e().jogador[1], 1);
    EXPECT_TRUE(t.tela.shows("P2"));
}

// Ctrl is player 2's run key: it neither joins player 4, whose slot has no keys, nor backs
// out of the screen.
TEST_F(SelecaoPersonagens, CtrlLeavesPlayerFourAndTheScreenAlone) {
    t.apertar(key::Ctrl);
    // Index 3 is player 4, as the array counts from 0.
    EXPECT_EQ(t.e().jogador[3], 0);
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 0);
    EXPECT_EQ(t.tocados("snd_Cancela_Opcao"), 0);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Personagens");
}

// The button's own tap plays the change sound, not the cancel sound, and leaves for the main menu
// without any player having joined.
TEST_F(SelecaoPersonagens, BackButtonLeadsToTheMainMenu) {
    Botao_Voltar* voltar = t.world->first<Botao_Voltar>();
    EXPECT_EQ(voltar->room_mapa, 0);
    EXPECT_DOUBLE_EQ(voltar->x, 192 + 110);
    t.tocar_tela(voltar->x, voltar->y);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 1);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Principal"), 0);
}

}  // namespace
}  // namespace game
