#include "engine/numbers.hpp"
#include "game/input/controles.hpp"
#include "game/player/bordas.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

bool Jogador::congelado() {
    return !timer_parado(TimerJogador::Congelado) || fase_terminada(world()) || aviao == 1;
}

// Speeds set by this frame's controls move the player in the next frame.
void Jogador::mover() {
    Mudar_Friccao(*this);
    Movimento_Horizontal(*this);
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    Sair_Solido(*this);
}

void Jogador::andar_para(int lado, bool segurado) {
    if (!segurado || abaixado || escorregando() || !timer_parado(TimerJogador::Trava)) return;
    if (pulo == 0 && !escalando && !nadando && no_chao == 1) sprite_index = sprite_andando;
    image_xscale = lado == 0 ? -1 : 1;
    Andar(*this, lado, aceleracao_movimento, max_velocidade_movimento);
}

bool Jogador::virar_bolha_se_pedido() {
    if (!botao(Modo::Segurado, Botao::Y)) return false;
    Virar_Bolha(*this);
    return true;
}

// The touch player's finger holds the action key to run; with gestures its shot is a tap on
// the player instead, so that the finger's first touch anywhere does not throw a ball.
void Jogador::atirar() {
    if (controlado_por_gestos() || !botao(Modo::Pressionado, Botao::U)) return;
    if (abaixado || escorregando() || !timer_parado(TimerJogador::Trava) || escalando) return;
    disparar();
}

// The shot itself, which a tap on the player fires without the action button's checks.
void Jogador::disparar() {
    if (power_up != Poder::Vermelho && power_up != Poder::Azul) return;
    set_timer(TimerJogador::Trava, fps() / 2.0);
    sprite_index = sprite_pulando;
    // Fire goes out under water; ice does not.
    if (power_up == Poder::Vermelho && nadando) return;
    criar_tiro(world(), x + 28 * facing(), y + 10, id(), 12 * facing(),
               power_up == Poder::Azul ? 1 : 0);
}

void Jogador::correr() {
    if (!botao(Modo::Segurado, Botao::U)) {
        aceleracao_movimento = 2;
        max_velocidade_movimento = 9;
        return;
    }
    aceleracao_movimento = 3;
    max_velocidade_movimento = 12;
    if (num::ne(hs, 0) && pulo == 0 && !nadando && num::lt(vs, 2) && !escalando)
        particulas.poeira(world(), pela_base(*this), facing() > 0 ? 180 : 0, 1);
}

void Jogador::estado_normal() {
    velocidade_da_animacao();
    abaixar();
    mergulhar();
    pular();
    pular_parede();
    levantar();
    subir_escada();
}

void Jogador::velocidade_da_animacao() {
    const int p = personagem();
    if (p == 0) image_speed = 1;
    if (p == 1) image_speed = 0.3;
}

void Jogador::abaixar() {
    if (!botao(Modo::Segurado, Botao::Baixo) || pulo != 0 || escorregando()) return;
    abaixado = 1;
    sprite_index = sprite_abaixado;
}

// A green dive straight down; a blower anywhere in the column below would throw it back.
void Jogador::mergulhar() {
    if (!botao(Modo::Pressionado, Botao::Baixo)) return;
    if (power_up != Poder::Verde || na_parede != 0 || !visible || pulo != 1) return;
    if (const engine::ObjectType* assoprador = tipo_opcional("Assoprador")) {
        const Bordas b = bordas(*this);
        if (pixels(world(), b.esquerda, b.topo - 100, b.direita, b.base + 1080, *assoprador))
            return;
    }
    world().audio().play("snd_Poder_Cristal_Verde");
    vs = 30;
    pulo = 2;
}

// Held, not pressed: a player who keeps jump held hops again on the frame it lands.
void Jogador::pular() {
    if (!botao(Modo::Segurado, Botao::O)) return;
    sprite_index = sprite_pulando;
    if (botao(Modo::Segurado, Botao::Baixo) &&
        world().place_meeting(*this, x, y + 1, Colisor_Atravessavel())) {
        Pular(*this, kPularDescida, 1);
    } else {
        aceleracao_gravidade = power_up == Poder::Amarelo ? 0.4 : 1;
        if (pulo == 0) {
            set_timer(TimerJogador::SemParede, fps() / 4.0);
            world().audio().play("snd_Pulo");
            Pular(*this, kPularSalto, 19);
        }
        angulo_morro = 0;
    }
    if (sobre_escada()) {
        escalando = 1;
        sprite_index = sprite_escalando;
    }
}

bool Jogador::parede_a_direita() const {
    const Bordas b = bordas(*this);
    return pixels(world(), b.direita + 1, y, b.direita + 1, b.base - 4, Colisor_Pai());
}

bool Jogador::parede_a_esquerda() const {
    const Bordas b = bordas(*this);
    return pixels(world(), b.esquerda - 1, y, b.esquerda - 1, b.base - 4, Colisor_Pai());
}

int Jogador::parede_tocada() const {
    if (num::ne(angulo_morro, 0) || nadando || escalando) return 0;
    if (parede_a_direita()) return 1;
    if (parede_a_esquerda()) return 2;
    return 0;
}

void Jogador::pular_parede() {
    if (!botao(Modo::Pressionado, Botao::O)) return;
    na_parede = parede_tocada();
    if (!timer_parado(TimerJogador::SemParede) || pulo == 0 || na_parede == 0) return;
    world().audio().play("snd_Pulo");
    const int lado = na_parede == 1 ? -1 : 1;  // away from the wall
    image_xscale = lado;
    hs = 26 * lado;
    vs = -16;
    set_timer(TimerJogador::Trava, 5);
}

void Jogador::levantar() {
    if (!abaixado || pulo != 0 || !num::lt(vs, 2) || botao(Modo::Segurado, Botao::Baixo)) return;
    sprite_index = sprite_parado;
    abaixado = 0;
}

bool Jogador::sobre_escada() const {
    return world().place_meeting(*this, x, y, Escada());
}

void Jogador::subir_escada() {
    if (!botao(Modo::Segurado, Botao::Cima) || !sobre_escada()) return;
    image_speed = 0;
    escalando = 1;
    sprite_index = sprite_escalando;
}

// Jump climbs as up does; pressing it does not leave the ladder.
void Jogador::na_escada() {
    hs = std::clamp(hs, -6.0, 6.0);
    const bool cima = botao(Modo::Segurado, Botao::Cima);
    const bool baixo = botao(Modo::Segurado, Botao::Baixo);
    if (cima) {
        image_speed = 0.4;
        vs = -8;
    }
    if (baixo) {
        image_speed = 0.4;
        vs = 8;
    }
    if (!cima && !baixo) {
        image_speed = 0;
        vs = 0;
    }
    if (botao(Modo::Segurado, Botao::O)) {
        image_speed = 0.4;
        vs = -8;
    }
}

// A stroke is allowed in the air because the player is swimming.
void Jogador::nadar() {
    if (!botao(Modo::Pressionado, Botao::O)) return;
    world().audio().play("snd_Pulo_Agua");
    image_speed = 0.3;
    sprite_index = sprite_nadando;
    Pular(*this, kPularSalto, 8);
}

}  // namespace game
