/*
 * Saves progress into the game state when a player touches the checkpoint, and puts it back when a
 * checkpoint is created in the same level and world. Creation arms a timer whose alarm moves the
 * players and the camera, removes the cherries already taken and then fires user event 0 for the
 * adjustments of particular rooms. The two paths meet in the checkpoint_ values of Estado_Jogo:
 * touching writes them, restoring reads them or drops the status.
 */
#include "game/level/checkpoint.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/path.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/view.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Checkpoint> checkpoint_def{"Checkpoint", "", [](auto& t) {
                                                     t.sprite("spr_Checkpoint")
                                                         .field("ativado", &Checkpoint::ativado)
                                                         .contact("Jogador",
                                                                  &Checkpoint::tocar_jogador);
                                                 }};

// Half of a 1920 x 1080 view, which puts the checkpoint at its centre: one at (3000, 700) gives
// the corner (2040, 160).
constexpr double kMeiaLargura = 960, kMeiaAltura = 540;
constexpr double kPosicaoTrilhoRestaurado = 0.3;

bool sala(engine::World& w, const char* nome) {
    return w.room().name == nome;
}

// Sets the stored path position and the coordinates together, so the instance stands where its
// path says it is. Instances without a path are left alone.
void trilho_em(engine::World& w, double posicao) {
    for (engine::Instance* trilho : instancias(w, "View_Path")) {
        if (!trilho->path.path) continue;
        trilho->path.position = posicao;
        const engine::PathPoint p = engine::path_point_at(*trilho->path.path, posicao);
        trilho->x = p.x + trilho->path.offset_x;
        trilho->y = p.y + trilho->path.offset_y;
    }
}

}  // namespace

void Checkpoint::on_create() {
    ativado = 0;
    image_speed = 0.3;
    // The restore waits for the alarm, so players, camera and cherries are looked up after
    // creation has finished.
    set_timer(kTimerRestaurar, 2);
}

void Checkpoint::on_alarm(int timer) {
    if (timer == kTimerRestaurar) restaurar();
}

void Checkpoint::restaurar() {
    Estado_Jogo& e = estado(world());
    if (!num::eq(e.checkpoint_status, 1)) return;
    // A checkpoint of another level is dropped, not kept for later: after one in level 2, entering
    // level 3 clears the status, and level 2 then starts from its beginning.
    if (!num::eq(e.checkpoint_nivel, e.numero_fase_selecionada) ||
        !num::eq(e.checkpoint_mundo, e.mundo_selecionado)) {
        e.checkpoint_status = 0;
        return;
    }
    sprite_index = world().sprite("spr_Checkpoint_1");
    // Set before the players are placed right on the checkpoint, so that their contact does not
    // record the state again or play the sound.
    ativado = 1;
    for (Jogador* j : jogadores(world())) {
        j->x = x.get();
        j->y = y.get();
    }
    // The corner is not held inside the room here; ajustar_sala corrects it for the rooms that
    // need it.
    const double canto_x = x - kMeiaLargura, canto_y = y - kMeiaAltura;
    if (View* camera = world().first<View>()) {
        camera->x = canto_x;
        camera->y = canto_y;
    }
    // The view is moved along with the camera object because ajustar_sala works from the view's
    // rectangle.
    world().view().area.x = canto_x;
    world().view().area.y = canto_y;
    tirar_cherries_ja_pegas();
    world().fire_user_event(*this, 0);
}

// The cherry's numero picks its flag; a number outside 0 to 2 has no flag, and that cherry stays.
void Checkpoint::tirar_cherries_ja_pegas() {
    const Estado_Jogo& e = estado(world());
    const double pegas[] = {e.checkpoint_cherry0, e.checkpoint_cherry1, e.checkpoint_cherry2};
    for (engine::Instance* cherry : instancias(world(), "Cherry")) {
        const int n = int(ler_campo(*cherry, "numero"));
        if (n >= 0 && n < 3 && num::eq(pegas[n], 1)) world().destroy(*cherry);
    }
}

void Checkpoint::tocar_jogador(Jogador&) {
    // Only the first touch records; later ones would overwrite the saved cherries and replay the
    // sound.
    if (ativado) return;
    Estado_Jogo& e = estado(world());
    sprite_index = world().sprite("spr_Checkpoint_1");
    e.checkpoint_status = 1;
    e.checkpoint_nivel = e.numero_fase_selecionada;
    e.checkpoint_mundo = e.mundo_selecionado;
    // Without a level controller the cherries are saved as not taken.
    const Controle_Fase* controle = controle_fase(world());
    e.checkpoint_cherry0 = controle ? controle->temp_cherry0 : 0;
    e.checkpoint_cherry1 = controle ? controle->temp_cherry1 : 0;
    e.checkpoint_cherry2 = controle ? controle->temp_cherry2 : 0;
    ativado = 1;
    world().audio().play("snd_Checkpoint");
}

void Checkpoint::on_user(int event) {
    if (event == 0) ajustar_sala();
}

// Reached through user event 0, after the general placement, whose view position it partly
// overrides.
void Checkpoint::ajustar_sala() {
    engine::World& w = world();
    engine::Rect& v = w.view().area;
    if (sala(w, "rm_Fase_GreenLands_3")) {
        for (engine::Instance* bomba : instancias(w, "Bomba")) w.destroy(*bomba);
        trilho_em(w, kPosicaoTrilhoRestaurado);
    } else if (sala(w, "rm_Fase_Ice_7")) {
        v.y = 0;
    } else if (sala(w, "rm_Fase_Mushroom_8")) {
        v.x = 0;
    } else if (sala(w, "rm_Fase_Mushroom_10")) {
        // Puts the lava at nine tenths of the restored view's height: with v.y 500 and v.h 1080 it
        // goes to 1472.
        for (engine::Instance* lava : instancias(w, "Lava_Subindo")) lava->y = v.y + 0.9 * v.h;
        v.x = 0;
    }
}

}  // namespace game
