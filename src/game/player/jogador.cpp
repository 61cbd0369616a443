/*
 * Sets up a player, answers its timers, runs its step and leaves a falling picture behind when it
 * goes. The step first moves the player with the speeds left by the previous frame, then turns the
 * buttons into new speeds and states, then settles ground contact, water, effects and falling out
 * of the level. The parts pass results to each other through members such as pulo, nadando,
 * escalando and na_parede, so their order is part of the behaviour.
 */
#include "game/player/jogador.hpp"

#include <set>

#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/player/dano.hpp"
#include "game/player/inimigo_destruido.hpp"
#include "game/player/objetos_da_fase.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

const engine::TypeDef<Jogador> jogador_def{
    "Jogador", "", [](auto& t) {
        t.sprite("spr_Jogador1_Parado");
        campos_criatura(t);
        t.field("temperatura", &Jogador::temperatura)
            .field("cor", &Jogador::cor)
            .field("na_parede", &Jogador::na_parede)
            .field("no_chao", &Jogador::no_chao)
            .field("aceleracao_movimento", &Jogador::aceleracao_movimento)
            .field("max_velocidade_movimento", &Jogador::max_velocidade_movimento)
            .field("atingido", &Jogador::atingido)
            .field("criar_bolha", &Jogador::criar_bolha)
            .field("aviao", &Jogador::aviao)
            .field("salvador", &Jogador::salvador)
            .field("lancado", &Jogador::lancado)
            .field("touch_inicial_x", &Jogador::touch_inicial_x)
            .field("touch_inicial_y", &Jogador::touch_inicial_y)
            .field("executar_pulo", &Jogador::executar_pulo)
            .field("temp_view_x", &Jogador::temp_view_x)
            .field("temp_view_y", &Jogador::temp_view_y);
        t.contact("Porta_Secreta_0", &Jogador::tocar_porta_secreta);
    }};

// The colours are static, so the returned pointer stays valid after the call.
const engine::Color* cor_do_poder(int power_up) {
    static constexpr engine::Color verde{171, 225, 147}, vermelho{241, 165, 115},
        azul{120, 202, 237}, amarelo{255, 229, 127};
    switch (power_up) {
        case Poder::Verde:
            return &verde;
        case Poder::Vermelho:
            return &vermelho;
        case Poder::Azul:
            return &azul;
        case Poder::Amarelo:
            return &amarelo;
        default:
            return nullptr;
    }
}

int Jogador::fps() const {
    return world().room_speed();
}

// A slot outside 0 to kSlots - 1 reads slot 0's choice, which keeps the array index in range.
int Jogador::personagem() const {
    const Estado_Jogo& e = estado(world());
    const int slot = jogador >= 0 && jogador < kSlots ? jogador : 0;
    return int(e.personagem_selecionado[slot]);
}

// The device number is one above the slot: slot 0 reads device 1, whose keys the gesture control
// presses.
bool Jogador::botao(int modo, int b) {
    return Checar_Botao(world(), dispositivo(), modo, b) == 1;
}

// Until the creator has set the slot, the player looks like slot 0's character.
void Jogador::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, personagem());
    temperatura = 100;
    cor = cor_personagem;
    na_parede = 0;
    no_chao = 1;
    descendo = 0;
    aceleracao_movimento = 2;
    max_velocidade_movimento = 9;
    atingido = 0;
    criar_bolha = 0;
    aviao = 0;
    set_timer(TimerJogador::Personagem, 1);
    // Three seconds counted in steps: 180 at 60 steps per second.
    set_timer(TimerJogador::Imune, 3 * fps());
    particulas.criar(world(), depth, conjunto_de_particulas_livre());
}

// Runs from the timer that on_create sets to 1, when the creator has had time to fill in the slot.
// The character's own colour goes in first, and the power's tint replaces it only if there is one.
void Jogador::assumir_personagem() {
    Sprites_Jogador(*this, personagem());
    sprite_index = sprite_caindo;
    cor = cor_personagem;
    if (const engine::Color* c = cor_do_poder(power_up)) cor = *c;
}

void Jogador::fim_da_estrela() {
    estrela = 0;
    mostrar_estrelas = 0;
    engine::Audio& audio = world().audio();
    audio.music_stop();
    audio.music_play(estado(world()).musica, true);
}

// Shifts by the difference of the bottom edges: with the rescuer's at 300 and its own at 280, y
// grows by 20. If the rescuer no longer exists, the player stays where it is.
void Jogador::alinhar_com_salvador() {
    engine::Instance* s = world().get(salvador.id);
    if (s) y += s->bbox().bottom - bbox().bottom;  // feet level with the rescuer's
}

void Jogador::soltar_pulo_simulado() {
    world().input().simulate_key_release(tecla(estado(world()), 1, Botao::O));
}

void Jogador::on_alarm(int timer) {
    switch (timer) {
        case TimerJogador::Estrela:
            fim_da_estrela();
            break;
        case TimerJogador::Imune:
            atingido = 0;
            break;
        case TimerJogador::Alinhar:
            alinhar_com_salvador();
            break;
        case TimerJogador::Lancamento:
            lancado = 0;
            // toque_solto leaves the jump key down while lancado is 1, so the end of the launch
            // has to release it here.
            soltar_pulo_simulado();
            break;
        case TimerJogador::Personagem:
            assumir_personagem();
            break;
        default:
            break;
    }
}

// A nonzero criar_bolha leaves no tumbling picture; the call on the enemies' light is made in both
// cases.
void Jogador::on_destroy() {
    if (!criar_bolha) {
        auto* corpo = world().create<Inimigo_Destruido>(x, y);
        corpo->sprite_index = sprite_atingido;
        corpo->image_xscale = image_xscale;
    }
    iluminar_inimigos(world(), 0);
}

// The lowest particle set no other player in the world holds.
int Jogador::conjunto_de_particulas_livre() {
    // This player is skipped because its own set is still being chosen. If the others hold 0 and
    // 2, the search stops at 1.
    std::set<int> usados;
    for (const Jogador* j : world().all_of<Jogador>())
        if (j != this) usados.insert(j->particulas.conjunto);
    int livre = 0;
    while (usados.contains(livre)) ++livre;
    return livre;
}

// Contact alone does nothing; up must be newly pressed while the player touches the door.
void Jogador::tocar_porta_secreta(engine::Instance& porta) {
    if (botao(Modo::Pressionado, Botao::Cima)) world().fire_user_event(porta, 0);
}

void Jogador::poeira_de_mergulho() {
    particulas.poeira(world(), pela_base(*this), 0, 4);
    particulas.poeira(world(), pela_base(*this), 180, 4);
}

// The step, in the order the game has always taken it.
void Jogador::on_step() {
    if (congelado()) {
        image_speed = 0;
        return;
    }
    mover();
    if (removed()) return;
    const bool direita = botao(Modo::Segurado, Botao::Direita);
    andar_para(1, direita);
    const bool esquerda = botao(Modo::Segurado, Botao::Esquerda);
    andar_para(0, esquerda);
    if (virar_bolha_se_pedido()) return;
    atirar();
    correr();
    if (!escalando && !nadando && timer_parado(TimerJogador::Trava))
        estado_normal();
    else if (escalando)
        na_escada();
    else if (nadando)
        nadar();
    // Has to follow the jump code: pular may just have set a lighter gravity, which this replaces
    // with 1.6 if jump is not held or the player is falling.
    gravidade();
    if (mostra_animacao(sprite_parado)) image_speed = 0.3;
    if (pulo > 0) abaixado = 0;
    // andar_para, earlier in the step, still worked with the previous frame's value.
    no_chao = tocando_chao() ? 1 : 0;
    parar_em_pe(direita || esquerda);
    cair();
    fim_do_escorregao();
    sair_da_escada();
    pulinho_na_borda();
    agua();
    // Placed after agua so that entering the water ends a jump or a dive in the same frame, before
    // efeitos_de_poder draws the dive's trail for pulo 2.
    if (nadando) pulo = 0;
    efeitos_de_poder();
    if (caiu_da_fase()) {
        Morrer(*this);
        return;
    }
    poeira_do_escorregao();
    deslizar_na_parede();
    entrar_no_canhao();
}

}  // namespace game
