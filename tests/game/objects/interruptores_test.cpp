/*
 * Covers things that a player's touch or an event switches: a button, a lever, triggers that show
 * or hide a tile layer, and a secret door. The switches and triggers are worked by real contact
 * over several frames, while the door is opened by firing its user event directly. Each test also
 * checks that repeating the action, or lacking what it acts on, does no harm.
 */
#include <gtest/gtest.h>

#include "engine/room.hpp"
#include "game/objects/alavanca.hpp"
#include "game/objects/botao_azul.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/gatilhos_tiles.hpp"
#include "game/objects/porta_secreta.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

TEST(Interruptores, TheButtonAndTheLeverAreSwitchedOnByATouchForGood) {
    FaseObjetos f;
    f.chao(kChao);
    auto* botao = f.criar<game::Botao_Azul>(1000, kChao);
    auto* alavanca = f.criar<game::Alavanca>(1300, kChao);
    f.quadros(2);
    EXPECT_EQ(botao->image_index, 0);
    EXPECT_EQ(alavanca->image_index, 0);
    Jogador* j = f.jogador(0, 800, kChao);
    f.apertar('D');
    f.quadros(60);
    f.soltar('D');
    f.quadros(20);
    // Beyond this point the player touches neither of them, so an image still at 1 shows that they
    // do not spring back.
    EXPECT_GT(j->x, 1350);  // past both
    EXPECT_EQ(botao->image_index, 1);
    EXPECT_EQ(alavanca->image_index, 1);
}

TEST(GatilhosTiles, HidingTwiceOrShowingTheShownLayerChangesNothing) {
    struct Caso {
        const char* gatilho;
        bool antes, depois;
    };
    for (const Caso c :
         {Caso{"Desativar_Tiles", true, false}, Caso{"Desativar_Tiles", false, false},
          Caso{"Ativar_Tiles", true, true}, Caso{"Ativar_Tiles", false, true}}) {
        FaseObjetos f;
        // A layer made after another may move it: each is found again by its depth.
        f.world->tile_layer_create(game::kProfundidadeTilesFrente);
        // A second layer stands by to show that the triggers change only the one at the front
        // depth.
        f.world->tile_layer_create(1000);
        f.world->tile_layer_at_depth(game::kProfundidadeTilesFrente)->visible = c.antes;
        f.criar(c.gatilho, 980, 900);
        f.jogador(0, 1000, 980);
        for (int i = 0; i < 3; ++i) {  // touched on three frames running
            f.quadro();
            // Checked on each frame, since a trigger that toggled would be right on the first
            // touch and wrong on the second. Looking the layer up by -2 also holds the constant to
            // that depth.
            EXPECT_EQ(f.world->tile_layer_at_depth(-2)->visible, c.depois) << c.gatilho;
        }
        EXPECT_TRUE(f.world->tile_layer_at_depth(1000)->visible) << c.gatilho;
    }
}

TEST(GatilhosTiles, ARoomWithoutTheLayerIsLeftAlone) {
    FaseObjetos f;
    f.criar("Desativar_Tiles", 980, 900);
    f.jogador(0, 1000, 980);
    f.quadros(3);
    // The trigger must not create the layer it fails to find.
    EXPECT_EQ(f.world->tile_layer_at_depth(-2), nullptr);
}

TEST(PortaSecretaViagem, OpensOnceAndRecordsTheTripFromThisRoomToItsDestination) {
    FaseObjetos f;
    // The destination has to be registered before the door opens, because the door holds a room
    // name and the trip is recorded as room numbers.
    f.rooms.add(testsupport::empty_room("rm_Destino", 991, 1920, 1080));
    auto* porta = f.criar<game::Porta_Secreta_0>(1000, kChao);
    porta->destino = "rm_Destino";
    f.world->fire_user_event(*porta, 0);
    f.world->fire_user_event(*porta, 0);
    EXPECT_EQ(porta->image_index, 1);
    const int aqui = f.world->room().number;
    const engine::RoomDef* bonus = f.world->rooms().find("rm_Destino");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(f.e().porta[0][0], aqui);
    EXPECT_EQ(f.e().porta[0][1], bonus->number);
}

TEST(PortaSecretaViagem, ADoorWithNowhereToLeadOnlyOpens) {
    FaseObjetos f;
    auto* porta = f.criar<game::Porta_Secreta_0>(1000, kChao);
    f.world->fire_user_event(*porta, 0);
    EXPECT_EQ(porta->image_index, 1);
    // An alarm at -1 is not running, so no trip is waiting to start.
    EXPECT_EQ(porta->alarm[0], -1);
    EXPECT_EQ(f.e().porta[0][1], game::kSemSala);
}

}  // namespace
