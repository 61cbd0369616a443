/*
 * Decides once how the level ends, then waits for a confirmation and saves the result. Each step
 * tests failure and arrival until fase_terminada is set; status then tells which of the two it
 * was. Buttons and pointer presses both fire user event 0, which arms the exit timer only when
 * sair_da_fase is set, and that happens in the drawing of the end screen. The exit alarm runs the
 * fade, writes the outcome into Estado_Jogo and opens the map.
 */
#include "game/level/controle_fase.hpp"

#include <set>
#include <utility>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/enemies/derrota.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/input/controles.hpp"
#include "game/level/ativacao_regiao.hpp"
#include "game/level/final_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/musica_fase.hpp"
#include "game/level/transicao.hpp"
#include "game/state/anuncios.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Controle_Fase> controle_fase_def{
    "Controle_Fase", "", [](auto& t) {
        t.field("fase_terminada", &Controle_Fase::fase_terminada)
            .field("status", &Controle_Fase::status)
            .field("sair_da_fase", &Controle_Fase::sair_da_fase)
            .field("tamanho_caixa_preta", &Controle_Fase::tamanho_caixa_preta)
            .field("temp_cherry0", &Controle_Fase::temp_cherry0)
            .field("temp_cherry1", &Controle_Fase::temp_cherry1)
            .field("temp_cherry2", &Controle_Fase::temp_cherry2)
            .field("historia", &Controle_Fase::historia)
            .field("cor_textos", &Controle_Fase::cor_textos)
            .field("carregando_fase", &Controle_Fase::carregando_fase)
            .field("animacao_draw", &Controle_Fase::animacao_draw)
            .field("key_1", &Controle_Fase::key_1)
            .field("key_2", &Controle_Fase::key_2)
            .field("key_3", &Controle_Fase::key_3)
            .field("key_4", &Controle_Fase::key_4)
            .field("key_5", &Controle_Fase::key_5)
            .field("gui_width", &Controle_Fase::gui_width)
            .field("gui_height", &Controle_Fase::gui_height);
    }};

// The top, 910, is 13 cells of 70, so the added tiles fall on the same grid as the cells computed
// in preencher_chao.
constexpr double kCelulaChao = 70, kTopoChao = 910;
constexpr double kCamadaChao = 1000000, kCamadaChaoAtras = 1000001;
constexpr double kTileChaoX = 520, kTileChaoY = 224;

// The level being played as indices into the game state's tables, when it names one.
bool fase_atual(const Estado_Jogo& e, int& fase, int& mundo) {
    // Both outputs are written even when the result is false, so callers must test it before
    // indexing with them.
    fase = int(e.numero_fase_selecionada);
    mundo = int(e.mundo_selecionado);
    return fase >= 0 && fase < kEntradas && mundo >= 0 && mundo < kMundos;
}

// Checks the vertical segment at x against both families of solids; a family that has no type is
// skipped.
bool algo_solido_na_linha(engine::World& w, double x, double y1, double y2) {
    for (const char* familia : {"Colisor_Pai", "Colisor_Atravessavel"})
        if (const engine::ObjectType* t = tipo_opcional(familia))
            if (w.collision_line(x, y1, x, y2, *t)) return true;
    return false;
}

}  // namespace

Controle_Fase* controle_fase(engine::World& w) {
    return w.first<Controle_Fase>();
}

void Controle_Fase::on_create() {
    depth = kProfundidade;
    // The digits follow each other from frame 4 of the HUD sprite: digit 7 is frame 11.
    for (int d = 0; d < 10; ++d) numero[d] = d + 4;
    set_timer(kTimerPisca, 1);
    set_timer(kTimerRegiao, 5);
    if (const engine::ObjectType* pausa = tipo_opcional("Pause")) world().create(*pausa, x, y);
}

void Controle_Fase::on_step() {
    if (!fase_terminada) {
        testar_fracasso();
        // Failure comes first and rules out arrival in the same step, so a status of 0 is not
        // overwritten by 1.
        if (!fase_terminada) testar_chegada();
    }
    confirmar_pelos_botoes();
    if (!fase_terminada && !historia) manter_musica();
    // -1 means the timer is not running: switching by region begins once the countdown set in
    // on_create is over, and then repeats every step.
    if (alarm[kTimerRegiao] == -1) Ativar_Regiao(world());
}

void Controle_Fase::testar_fracasso() {
    if (!jogadores(world()).empty()) return;
    fase_terminada = 1;
    status = 0;
    world().audio().music_stop();
    world().audio().play("snd_Perdeu_Fase");
    mostrar_banner();
}

// Two tests per marker: a line over the whole room height finds a player at the marker's x, then
// the stretch between marker and player must be free of solids. Returning after the first hit
// keeps completar from running once for each marker.
void Controle_Fase::testar_chegada() {
    for (Final_Fase* marca : world().all_of<Final_Fase>()) {
        engine::Instance* j = world().collision_line(marca->x, 0, marca->x, world().room_height(),
                                                     engine::type<Jogador>());
        if (j && !algo_solido_na_linha(world(), marca->x, marca->y, j->y)) {
            completar();
            return;
        }
    }
}

void Controle_Fase::completar() {
    fase_terminada = 1;
    status = 1;
    // In this one level the music plays on after the end and the fanfare is left out.
    const bool final_verde = sala_atual_e_fase(world(), 0, kFases - 1);
    if (!final_verde) world().audio().play("snd_Passou_Fase");
    derrubar_inimigos();
    Estado_Jogo& e = estado(world());
    int fase, mundo;
    // Written at once, while cherries, power-ups and the opening of the next level wait for sair.
    if (fase_atual(e, fase, mundo)) e.fase_terminada[fase][mundo] = 1;
    if (!final_verde) world().audio().music_stop();
    mostrar_banner();
}

void Controle_Fase::derrubar_inimigos() {
    for (engine::Instance* inimigo : instancias(world(), "Inimigo_Pai"))
        Derrotar(*inimigo, Copia::EscalaX);
}

void Controle_Fase::mostrar_banner() {
    if (world().device().platform == engine::PlatformKind::Phone)
        world().ads().add_banner(kAnuncioBanner);
}

// Slots count from 0 but Checar_Botao takes them from 1. Two players pressing together fire the
// event twice, which on_user tolerates.
void Controle_Fase::confirmar_pelos_botoes() {
    for (int i = 0; i < kSlots; ++i)
        if (Checar_Botao(world(), i + 1, Modo::Pressionado, Botao::O))
            world().fire_user_event(*this, 0);
}

// While the all-coins sound plays the music is stopped; once it ends, the second branch finds no
// music and starts the level's track again. The same branch replaces a wrong track.
void Controle_Fase::manter_musica() {
    engine::Audio& audio = world().audio();
    const engine::SoundId musica = estado(world()).musica;
    if (audio.is_playing("snd_Pegou_Todas_Moedas_Inv"))
        audio.music_stop();
    else if (!audio.music_playing() || audio.music_track() != musica)
        audio.music_play(musica, true);
}

void Controle_Fase::on_user(int event) {
    // The test for -1 keeps a second confirmation from restarting an exit timer that is already
    // running.
    if (event == 0 && sair_da_fase && alarm[kTimerSaida] == -1) set_timer(kTimerSaida, 1);
}

void Controle_Fase::on_pointer(const engine::PointerEvent& e) {
    if (e.phase == engine::PointerPhase::Pressed && !e.over) world().fire_user_event(*this, 0);
}

void Controle_Fase::on_alarm(int timer) {
    switch (timer) {
        case kTimerSaida:
            sair();
            break;
        case kTimerPisca:
            animacao_draw = !animacao_draw;
            // Six toggles a second: at a room speed of 60, one every 10 steps.
            set_timer(kTimerPisca, world().room_speed() / 6);
            break;
        case kTimerChao:
            preencher_chao();
            break;
        default:
            break;
    }
}

void Controle_Fase::sair() {
    // Nothing is saved and no room is changed until the fade reports that it is done.
    if (!Escurecer_Tela(*this, kTimerSaida)) return;
    Estado_Jogo& e = estado(world());
    if (status == 1)
        gravar_sucesso(e);
    else
        gravar_fracasso(e);
    // Uses mundo_Atual, not mundo_selecionado, because gravar_sucesso may just have moved the
    // selection on to the next world.
    const int mundo = int(e.mundo_Atual);
    if (mundo < 0 || mundo >= kMundos) return;
    if (const engine::RoomDef* mapa = world().rooms().find(e.room_Mundo[mundo]))
        world().goto_room(mapa->name);
}

// Moves the selection back by one, so index 3 becomes 2, and sets every slot's power-up to -1.
void Controle_Fase::gravar_fracasso(Estado_Jogo& e) {
    e.numero_fase_selecionada -= 1;
    e.power_up.fill(-1);
}

void Controle_Fase::gravar_sucesso(Estado_Jogo& e) {
    // A completed level gives up its checkpoint, so playing it again starts from the beginning.
    e.checkpoint_status = 0;
    int fase, mundo;
    if (fase_atual(e, fase, mundo)) {
        // Flags are only ever raised here: finishing again without a cherry keeps the one saved
        // earlier.
        if (temp_cherry0 == 1) e.fase_cherry0[fase][mundo] = 1;
        if (temp_cherry1 == 1) e.fase_cherry1[fase][mundo] = 1;
        if (temp_cherry2 == 1) e.fase_cherry2[fase][mundo] = 1;
        // Rows and columns are stored as last indices: 2 and 4 mean 3 x 5 = 15 levels. Finishing
        // index 13 opens 14; finishing 14 opens the first level of the next world.
        const double total =
            (e.numero_linhas_mundo[mundo] + 1) * (e.numero_colunas_mundo[mundo] + 1);
        if (num::lt(fase + 1, total)) {
            if (fase + 1 < kEntradas) e.fase_bloqueada[fase + 1][mundo] = 0;
        } else if (mundo + 1 < kMundos) {
            // After the last world's last level nothing is left to open, and the selection
            // stays on a world that exists.
            e.numero_fase_selecionada = -1;
            e.mundo_selecionado = mundo + 1;
            e.fase_bloqueada[0][mundo + 1] = 0;
        }
    }
    for (Jogador* j : jogadores(world()))
        if (j->jogador >= 0 && j->jogador < kSlots) e.power_up[j->jogador] = j->power_up;
}

// Fills the empty ground cells with one tile. Tiles of both ground layers are first reduced to
// cell numbers, so one at (140, 910) occupies cell (2, 13), and whole numbers can be compared
// without rounding trouble.
void Controle_Fase::preencher_chao() {
    std::set<std::pair<long, long>> ocupadas;
    for (double profundidade : {kCamadaChao, kCamadaChaoAtras})
        if (engine::TileLayer* camada = world().tile_layer_at_depth(profundidade))
            for (const engine::Tile& t : camada->tiles)
                ocupadas.insert({long(t.x / kCelulaChao), long(t.y / kCelulaChao)});
    engine::TileLayer& camada = world().tile_layer_create(kCamadaChao);
    const engine::SpriteId tileset = world().sprite("spr_Tileset_1");
    // Rows start at 910, so a room 1080 high gets those at 910, 980 and 1050; the last may reach
    // past the room's edge.
    for (double cx = 0; cx < world().room_width(); cx += kCelulaChao)
        for (double cy = kTopoChao; cy < world().room_height(); cy += kCelulaChao)
            if (!ocupadas.count({long(cx / kCelulaChao), long(cy / kCelulaChao)}))
                world().tile_add(camada, engine::Tile{tileset, kTileChaoX, kTileChaoY, kCelulaChao,
                                                      kCelulaChao, cx, cy});
    // Ends the loading screen, which on_draw shows as long as this is set.
    carregando_fase = 0;
}

}  // namespace game
