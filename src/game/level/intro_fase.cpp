/*
 * Shows the world's name and the level's number between two black bars, then fades into the level.
 * Timer 0 is the only way out: it runs for kSegundos, and a button or pointer press cuts it to one
 * step, so waiting and skipping end in the same alarm.
 */
#include "game/level/intro_fase.hpp"

#include <array>
#include <string>

#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/input/controles.hpp"
#include "game/level/transicao.hpp"

namespace game {

namespace {

const engine::TypeDef<Intro_Fase> intro_fase_def{"Intro_Fase", ""};

// The two background layers behind the level's name, by world; the last world keeps the
// room's own.
constexpr std::array<std::array<const char*, 2>, kMundos - 1> kFundos{{
    {"spr_Fundo_7", "spr_Fundo_12"},
    {"spr_Fundo_15", "spr_Fundo_10"},
    {"spr_Fundo_14", "spr_Fundo_9"},
    {"spr_Fundo_7", "spr_Fundo_12"},
}};

}  // namespace

void Intro_Fase::on_create() {
    Estado_Jogo& e = estado(world());
    // Releases slot 1's O key, so that a key still held from before does not carry over into this
    // screen.
    world().input().simulate_key_release(tecla(e, 1, Botao::O));
    world().audio().music_play(kMusicaIntroFase, false);
    set_timer(0, kSegundos * world().room_speed());
    fundos_do_mundo();
}

void Intro_Fase::fundos_do_mundo() {
    const int mundo = int(estado(world()).mundo_selecionado);
    // The table is one entry shorter than the number of worlds, so the last world returns here
    // along with invalid indices.
    if (mundo < 0 || mundo >= int(kFundos.size())) return;
    std::vector<engine::Background>& fundos = world().backgrounds();
    // Only the sprite is replaced; the layer's other settings stay as the room defines them. Rooms
    // with fewer than two layers are allowed.
    for (std::size_t i = 0; i < fundos.size() && i < 2; ++i)
        fundos[i].def.sprite = world().sprite(kFundos[mundo][i]);
}

void Intro_Fase::on_step() {
    for (int i = 0; i < kSlots; ++i)
        if (Checar_Botao(world(), i + 1, Modo::Pressionado, Botao::O) ||
            Checar_Botao(world(), i + 1, Modo::Pressionado, Botao::Y))
            set_timer(0, 1);
}

void Intro_Fase::on_pointer(const engine::PointerEvent& e) {
    if (e.phase == engine::PointerPhase::Pressed && !e.over) set_timer(0, 1);
}

void Intro_Fase::on_alarm(int timer) {
    // The destination is passed to the fade, so no room change follows here, unlike in
    // Controle_Fase::sair.
    if (timer == 0) Escurecer_Tela(*this, 0, estado(world()).fase_selecionada);
}

void Intro_Fase::on_draw(engine::Canvas& c) {
    const Estado_Jogo& e = estado(world());
    const engine::Rect& v = world().view().area;
    const int mundo = int(e.mundo_selecionado);
    // An index outside the table gives an empty name, and the number is still drawn.
    const std::string nome = mundo >= 0 && mundo < kMundos ? e.nome_mundo[mundo] : std::string();
    // The stored number counts from 0, so index 4 is shown as 5.
    c.text(v.x + v.w / 2, v.y + v.h / 2,
           nome + " " + std::to_string(int(e.numero_fase_selecionada) + 1));
    const double largura = world().room_width(), altura = world().room_height();
    // The bars span the room, while their thickness is a third of the view: when both are 1080
    // high they cover 0 to 360 and 720 to 1080, leaving the text at 540 clear.
    c.rect(0, 0, largura, v.h / 3, engine::kBlack, 1);
    c.rect(0, altura - v.h / 3, largura, altura, engine::kBlack, 1);
}

}  // namespace game
