/*
 * Checks what touching a checkpoint writes into the state kept in t.e(), and what entering a level
 * later restores from it. That state outlives the room, so the tests touch a checkpoint, fail,
 * return to the map and enter again, or simply write the record by hand before entering. The
 * selected level and world are set before enter_room, and a restore is read two frames after it,
 * since it is not finished on entry. A second fixture repeats the restore over a table of rooms
 * with their own view and lava positions.
 */
#include "game/level/checkpoint.hpp"

#include <gtest/gtest.h>

#include "fase_de_teste.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/view.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

// The checkpoint's origin lies on the floor line itself, while a standing player's origin is 45 px
// higher.
constexpr double kCheckX = 3000, kCheckY = FaseDeTeste::kChaoY;

class Checkpoints : public ::testing::Test {
  protected:
    // Two players take part, in slots 0 and 1, so a restore has to move more than the first one.
    Checkpoints() {
        t.e().jogador = {1, 1, 0, 0};
        t.e().mundo_selecionado = 0;
        t.e().mundo_Atual = 0;
    }
    // Level index 4 of world 0 with a checkpoint and cherries 0 and 1.
    void entrar_na_fase(int fase = 4, bool com_checkpoint = true) {
        // Levels are indexed from 0 but rooms are named from 1: fase 4 gives rm_Fase_GreenLands_5,
        // added with room number 14.
        const std::string nome = "rm_Fase_GreenLands_" + std::to_string(fase + 1);
        std::vector<engine::PlacedInstance> extras = {
            colocar("Cherry", 1000, 1300, {{"numero", 0.0}}),
            colocar("Cherry", 4000, 1300, {{"numero", 1.0}}),
        };
        if (com_checkpoint) extras.push_back(colocar("Checkpoint", kCheckX, kCheckY));
        t.adicionar_sala(t.sala_plana(nome, 10 + fase, extras));
        t.e().numero_fase_selecionada = fase;
        t.world->enter_room(nome);
    }
    Checkpoint* checkpoint() { return t.world->first<Checkpoint>(); }
    Controle_Fase& controle() { return *controle_fase(*t.world); }
    // Finds a cherry by its numero field and gives null once it is gone, so a caller that
    // dereferences the result needs the cherry still in the room.
    engine::Instance* cherry(int numero) {
        for (engine::Instance* c : instancias(*t.world, "Cherry"))
            if (ler_campo(*c, "numero") == numero) return c;
        return nullptr;
    }
    // Puts the first player on the checkpoint and runs one frame so that the contact is handled.
    // At least one player must be alive.
    void tocar_checkpoint() {
        engine::Instance* j = t.jogadores().front();
        j->x = kCheckX;
        j->y = kCheckY - 45;
        t.quadro();
    }
    // With no player left the level fails. The 40 frames outlast the 36 the black bars need before
    // a confirm counts, and the last 11 cover ten frames of fade and the room change. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void falhar_e_voltar_ao_mapa() {
        for (Jogador* j : t.jogadores()) t.world->destroy(*j);
        t.quadros(40);
        const int k = tecla(t.e(), 1, Botao::O);
        t.apertar(k);
        t.quadro();
        t.soltar(k);
        t.quadros(11);
        ASSERT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    }

    FaseDeTeste t;
};

TEST_F(Checkpoints, TouchingOneRemembersTheLevelAndTheCherriesTakenSoFar) {
    entrar_na_fase();
    // Destroying the cherry is enough for it to count as taken; no player has to touch it.
    t.world->destroy(*cherry(0));
    tocar_checkpoint();
    EXPECT_EQ(checkpoint()->ativado, 1);
    EXPECT_EQ(checkpoint()->sprite_index, t.sprites.find("spr_Checkpoint_1"));
    EXPECT_EQ(t.e().checkpoint_status, 1);
    EXPECT_EQ(t.e().checkpoint_nivel, 4);
    EXPECT_EQ(t.e().checkpoint_mundo, 0);
    EXPECT_EQ(t.e().checkpoint_cherry0, 1);
    EXPECT_EQ(t.e().checkpoint_cherry1, 0);
    EXPECT_EQ(t.tocados("snd_Checkpoint"), 1);
    // The player still stands on the checkpoint for these frames, so the count staying at 1 shows
    // that it fires once and not on each frame of contact.
    t.quadros(3);
    EXPECT_EQ(t.tocados("snd_Checkpoint"), 1);
}

TEST_F(Checkpoints, OneTouchedBeforeAnyCherryRecordsNone) {
    // Starts from stale ones, so the zeros below must have been written by the touch. The level
    // places no cherry 2, and one that was never there must not count as taken.
    t.e().checkpoint_cherry0 = t.e().checkpoint_cherry1 = t.e().checkpoint_cherry2 = 1;
    entrar_na_fase();
    tocar_checkpoint();
    EXPECT_EQ(t.e().checkpoint_cherry0, 0);
    EXPECT_EQ(t.e().checkpoint_cherry1, 0);
    EXPECT_EQ(t.e().checkpoint_cherry2, 0);
}

TEST_F(Checkpoints, AfterAFailureTheLevelResumesThereWithCameraAndCherries) {
    entrar_na_fase();
    t.quadro();
    t.world->destroy(*cherry(0));
    tocar_checkpoint();
    falhar_e_voltar_ao_mapa();
    EXPECT_EQ(t.e().checkpoint_status, 1);

    entrar_na_fase();
    // Entering builds the room afresh with both cherries; cherry 0 is removed only in the frames
    // that follow.
    EXPECT_NE(cherry(0), nullptr);
    t.quadros(2);
    // The players stand where the checkpoint stands, on the floor it stands on.
    for (Jogador* j : t.jogadores()) {
        EXPECT_EQ(j->x, kCheckX);
        EXPECT_NEAR(j->y, kCheckY - 45, 45);
    }
    // The view is centred on the checkpoint: half of 1920 by 1080 is taken off, so x is 3000 - 960
    // = 2040.
    EXPECT_EQ(t.world->view().area.x, kCheckX - 960);
    EXPECT_NEAR(t.world->view().area.y, kCheckY - 540, 45);
    EXPECT_EQ(cherry(0), nullptr);
    EXPECT_NE(cherry(1), nullptr);
    // The controller must also know the cherry as taken, because its temp_cherry fields are what a
    // completion stores.
    EXPECT_EQ(controle().temp_cherry0, 1);
    EXPECT_EQ(controle().temp_cherry1, 0);
    EXPECT_EQ(checkpoint()->ativado, 1);
}

TEST_F(Checkpoints, AnotherLevelWithACheckpointForgetsIt) {
    entrar_na_fase(4);
    tocar_checkpoint();
    falhar_e_voltar_ao_mapa();
    // The record names level 4, so level 7, which has a checkpoint of its own, must drop it and
    // start its players elsewhere.
    entrar_na_fase(7);
    t.quadros(2);
    EXPECT_EQ(t.e().checkpoint_status, 0);
    EXPECT_NE(t.jogadores().front()->x, kCheckX);
}

TEST_F(Checkpoints, ALevelWithoutACheckpointKeepsIt) {
    entrar_na_fase(4);
    tocar_checkpoint();
    falhar_e_voltar_ao_mapa();
    // Without a Checkpoint in the room nothing replaces the record, so level 4 can still be
    // resumed later.
    entrar_na_fase(7, false);
    t.quadros(5);
    EXPECT_EQ(t.e().checkpoint_status, 1);
    EXPECT_EQ(t.e().checkpoint_nivel, 4);
}

TEST_F(Checkpoints, ARestoreInIceSevenPutsTheViewAtTheTop) {
    t.e().checkpoint_status = 1;
    t.e().checkpoint_nivel = 6;
    t.e().checkpoint_mundo = 1;
    t.e().mundo_selecionado = 1;
    t.e().numero_fase_selecionada = 6;
    t.adicionar_sala(t.sala_plana("rm_Fase_Ice_7", 28, {colocar("Checkpoint", kCheckX, kCheckY)}));
    t.world->enter_room("rm_Fase_Ice_7");
    // Set after entry, when the View exists, and before the first frame, so the view does not
    // follow the players away from the restored place.
    t.world->first<View>()->comportamento = 2;
    t.quadros(2);
    EXPECT_EQ(t.world->view().area.y, 0);
    EXPECT_EQ(t.world->view().area.x, kCheckX - 960);
}

TEST_F(Checkpoints, ARestoreInTheScrollingLevelRemovesTheBombsAndMovesTheRail) {
    t.e().checkpoint_status = 1;
    t.e().checkpoint_nivel = 2;
    t.e().checkpoint_mundo = 0;
    t.e().numero_fase_selecionada = 2;
    engine::RoomDef sala =
        t.sala_plana("rm_Fase_GreenLands_3", 12,
                     {colocar("Checkpoint", kCheckX, kCheckY), colocar("Bomba", 500, 1000)});
    engine::PathDef trilho;
    trilho.name = "trilho";
    // A straight path 1000 px long, so position 0.3 puts the rail at x = 300.
    trilho.points = {{0, 1000}, {1000, 1000}};
    sala.paths.push_back(trilho);
    engine::PlacedInstance vp = colocar("View_Path", 0, 1000);
    engine::PlacedStatement andar;
    andar.kind = engine::PlacedStatement::Kind::StartPath;
    andar.path = "trilho";
    vp.statements = {andar};
    sala.instances.push_back(vp);
    t.adicionar_sala(sala);
    t.world->enter_room("rm_Fase_GreenLands_3");
    t.quadros(2);
    EXPECT_EQ(t.primeiro("Bomba"), nullptr);
    engine::Instance* rail = t.primeiro("View_Path");
    EXPECT_DOUBLE_EQ(rail->path.position, 0.3);
    EXPECT_DOUBLE_EQ(rail->x, 300);
}

// What a restore leaves of the view and of the rising lava, room by room. No player takes
// part and the view only climbs, so nothing but the restore moves it.
struct Ajuste {
    const char* sala;
    // The level index counts from 0, one less than the number in the room's name: Mushroom_8 has
    // fase 7.
    int numero, fase, mundo;
    double view_x, view_y;  // after the restore, which puts the corner at (2040, 860)
    bool lava;              // the room's start code raises one far below
};

class AjustesDoRestauro : public ::testing::TestWithParam<Ajuste> {
  protected:
    AjustesDoRestauro() {
        const Ajuste& a = GetParam();
        t.e().jogador = {0, 0, 0, 0};
        t.e().checkpoint_status = 1;
        // The record and the selection name the same level and world; a record for another level
        // would be dropped instead of restored.
        t.e().checkpoint_nivel = t.e().numero_fase_selecionada = a.fase;
        t.e().checkpoint_mundo = t.e().mundo_selecionado = t.e().mundo_Atual = a.mundo;
        t.adicionar_sala(t.sala_plana(a.sala, a.numero, {colocar("Checkpoint", kCheckX, kCheckY)}));
        t.world->enter_room(a.sala);
        t.world->first<View>()->comportamento = 2;
    }

    FaseDeTeste t;
};

TEST_P(AjustesDoRestauro, TheViewAndTheLavaEndWhereTheRoomWantsThem) {
    engine::Instance* lava = t.primeiro("Lava_Subindo");
    ASSERT_EQ(lava != nullptr, GetParam().lava);
    if (lava) {
        // Read before any frame runs, so the later height can only come from what the frames do.
        EXPECT_DOUBLE_EQ(lava->y, 13860);
    }
    t.quadros(2);
    ASSERT_EQ(t.world->first<Checkpoint>()->ativado, 1);
    EXPECT_DOUBLE_EQ(t.world->view().area.x, GetParam().view_x);
    EXPECT_DOUBLE_EQ(t.world->view().area.y, GetParam().view_y);
    if (lava) {
        // Nine tenths down the 1080 px view: 860 + 972 = 1832. The x below is the middle of a view
        // 1920 px wide that starts at 0.
        EXPECT_DOUBLE_EQ(lava->y, GetParam().view_y + 0.9 * 1080);
        EXPECT_DOUBLE_EQ(lava->x, 960);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Salas, AjustesDoRestauro,
    ::testing::Values(Ajuste{"rm_Fase_Mushroom_8", 41, 7, 2, 0, kCheckY - 540, false},
                      Ajuste{"rm_Fase_Mushroom_10", 43, 9, 2, 0, kCheckY - 540, true},
                      Ajuste{"rm_Fase_Kids_3", 48, 2, 4, kCheckX - 960, kCheckY - 540, false}),
    [](const ::testing::TestParamInfo<Ajuste>& info) {
        // Cuts the eight characters of "rm_Fase_", leaving names such as Mushroom_8, which use
        // only the letters, digits and underscores that GoogleTest accepts.
        return std::string(info.param.sala).substr(8);
    });

}  // namespace
}  // namespace game
