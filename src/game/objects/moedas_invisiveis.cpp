/*
 * Hidden coins and the button that shows them, tied together by an equal numero. A press waits a
 * second, then revelar makes the coins visible, starts the clock sound and sets two timers: one
 * ends the showing, the other raises the clock's pitch step by step. When time runs out
 * acabar_tempo destroys the coins left; if the last one is collected first, the coin itself stops
 * the button's clock through parar_relogio.
 */
#include "game/objects/moedas_invisiveis.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/contatos_jogador.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Moeda_Invisivel> moeda_invisivel_def{
    "Moeda_Invisivel", "", [](auto& t) {
        t.sprite("spr_Moeda_Invisivel")
            .field("numero", &Moeda_Invisivel::numero)
            .field("y_inicial", &Moeda_Invisivel::y_inicial)
            .field("subindo", &Moeda_Invisivel::subindo)
            .contact("Jogador", &Moeda_Invisivel::tocar_jogador);
    }};

const engine::TypeDef<Botao_Mostrar_Moedas> botao_mostrar_moedas_def{
    "Botao_Mostrar_Moedas", "", [](auto& t) {
        t.sprite("spr_Botao_Mostrar_Moedas")
            .field("numero", &Botao_Mostrar_Moedas::numero)
            .field("pitch", &Botao_Mostrar_Moedas::pitch)
            .field("relogio", &Botao_Mostrar_Moedas::relogio)
            .contact("Jogador", &Botao_Mostrar_Moedas::tocar_jogador);
    }};

namespace {

constexpr double kBalanco = 7;

namespace TimerBotao {
enum : int { Atraso = 0, Revelado = 1, Acelerar = 2 };
}

// The touched coin still exists while this runs, so it is left out by address; hidden coins of the
// group count too.
bool resta_outra(engine::World& w, const Moeda_Invisivel& esta) {
    for (Moeda_Invisivel* m : w.all_of<Moeda_Invisivel>())
        if (m != &esta && m->numero == esta.numero) return true;
    return false;
}

// The clock's pitch at each step of its speed-up.
double pitch_do_passo(int passo) {
    // The count is 1 at the start and acelerar adds one before asking, so the speed-ups give 1.1,
    // 1.15, 1.2, 1.25 and then 1.3 from there on.
    static constexpr double kPitch[] = {1, 1, 1.1, 1.15, 1.2, 1.25};
    return passo < 6 ? kPitch[passo] : 1.3;
}

}  // namespace

void Moeda_Invisivel::on_create() {
    image_speed = 0.3;
    visible = false;
    y_inicial = y;
    subindo = 1;
}

// Bobs 7 px up and down around where it was placed; the frame it turns it stays.
void Moeda_Invisivel::on_step() {
    if (!visible) return;
    if (subindo) {
        // Placed at 200, it rises while y is at least 194 and so ends at 193; the way down ends at
        // 207.
        if (num::ge(y, y_inicial - (kBalanco - 1)))
            y -= 1;
        else
            subindo = 0;
    } else {
        if (num::le(y, y_inicial + (kBalanco - 1)))
            y += 1;
        else
            subindo = 1;
    }
}

void Moeda_Invisivel::tocar_jogador(Jogador& j) {
    engine::World& w = world();
    if (visible) {
        w.audio().play("snd_Pegou_Moeda_Invisivel");
        if (!resta_outra(w, *this))
            for (Botao_Mostrar_Moedas* b : w.all_of<Botao_Mostrar_Moedas>())
                if (b->numero == numero) {
                    // Only the clock stops here; the button's timers run on, and acabar_tempo
                    // later finds no coins to destroy.
                    b->parar_relogio();
                    w.audio().play("snd_Pegou_Todas_Moedas_Inv");
                }
    }
    brilho_de_pegar(j, *this, "spr_Moeda_Invisivel");
    Adicionar_Moeda(w);
    destroy();
}

void Botao_Mostrar_Moedas::on_create() {
    image_speed = 0;
    image_index = 0;
    pitch = 1;
}

// Only a landing presses it, and only once.
void Botao_Mostrar_Moedas::tocar_jogador(Jogador& j) {
    // image_index doubles as the pressed mark: no later step sets it back to 0, so a second
    // landing is ignored.
    if (!num::gt(j.vs, 2) || int(image_index) != 0 || alarm[TimerBotao::Atraso] > 0) return;
    set_timer(TimerBotao::Atraso, world().room_speed());
    world().audio().play("snd_Laser");
    image_index = 1;
}

void Botao_Mostrar_Moedas::on_alarm(int timer) {
    switch (timer) {
        case TimerBotao::Atraso:
            revelar();
            break;
        case TimerBotao::Revelado:
            acabar_tempo();
            break;
        case TimerBotao::Acelerar:
            acelerar();
            break;
        default:
            break;
    }
}

void Botao_Mostrar_Moedas::revelar() {
    engine::World& w = world();
    for (Moeda_Invisivel* m : w.all_of<Moeda_Invisivel>())
        if (m->numero == numero) m->visible = true;
    engine::Audio& audio = w.audio();
    relogio = audio.emitter_create();
    audio.emitter_set_pitch(relogio, 1);
    audio.play("snd_Relogio", true, relogio);
    const int fps = w.room_speed();
    set_timer(TimerBotao::Revelado, 16 * fps);
    set_timer(TimerBotao::Acelerar, 5 * fps);
}

void Botao_Mostrar_Moedas::acelerar() {
    // Once the showing is over, the chain of speed-ups ends by not setting its timer again. They
    // come about 5, 7, 9, 11, 13 and 15 seconds in; the next, at 17, falls after the 16-second
    // end.
    if (alarm[TimerBotao::Revelado] <= 0) return;
    pitch += 1;
    if (relogio) world().audio().emitter_set_pitch(relogio, pitch_do_passo(pitch));
    set_timer(TimerBotao::Acelerar, 2 * world().room_speed());
}

void Botao_Mostrar_Moedas::acabar_tempo() {
    for (Moeda_Invisivel* m : world().all_of<Moeda_Invisivel>())
        if (m->numero == numero) m->destroy();
    parar_relogio();
}

// Freeing the emitter silences the clock played on it.
void Botao_Mostrar_Moedas::parar_relogio() {
    // Both the last coin and the end of the time come here, and the zero set below makes the
    // second call do nothing. It also keeps acelerar off a freed emitter.
    if (!relogio) return;
    world().audio().emitter_free(relogio);
    relogio = 0;
}

}  // namespace game
