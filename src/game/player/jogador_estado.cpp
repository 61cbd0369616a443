/*
 * Settles the player's state after the controls have been read: gravity, ground contact, the
 * resting and falling sprites, ladders, water, power effects, wall slides and cannons. Most tests
 * probe the collision box for a type of object, often stretched one pixel past an edge so that
 * mere contact counts. The results stay in members that later parts of the step or the next frame
 * read, such as nadando and na_parede.
 */
#include "engine/numbers.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/bordas.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

// Out of water a jump rises under gravity 1 (0.4 with the yellow power) while jump stays
// held, and falls under 1.6; so holding jump jumps higher.
void Jogador::gravidade() {
    // Nothing is set while jump is held and the player is not falling, so the value pular chose
    // stays in force.
    if (!nadando) {
        if (!botao(Modo::Segurado, Botao::O) || num::gt(vs, 0)) aceleracao_gravidade = 1.6;
        return;
    }
    // The lock timer also runs after a shot, and the shot's sprite must last until it ends.
    if (timer_parado(TimerJogador::Trava)) sprite_index = sprite_nadando;
    aceleracao_gravidade = 0.5;
    image_speed = num::lt(vs, 0) || num::ne(hs, 0) ? 0.3 : 0;
}

// The box is stretched one pixel down, so standing exactly on a surface counts as touching it.
bool Jogador::tocando_chao() const {
    const Bordas b = bordas(*this);
    engine::World& w = world();
    return pixels(w, b.esquerda, b.topo, b.direita, b.base + 1, Colisor_Pai()) ||
           pixels(w, b.esquerda, b.topo, b.direita, b.base + 1, Colisor_Atravessavel());
}

// Unlike tocando_chao, this ignores one-way platforms, so they do not hold back the falling sprite
// in cair.
bool Jogador::solido_abaixo_da_caixa() const {
    const Bordas b = bordas(*this);
    return pixels(world(), b.esquerda, b.topo, b.direita, b.base + 1, Colisor_Pai());
}

void Jogador::parar_em_pe(bool andando) {
    if (andando || pulo != 0 || escalando || nadando || !timer_parado(TimerJogador::Trava) ||
        abaixado || escorregando())
        return;
    // Needs a small downward speed: 1.6 gives the standing sprite, while 0 or 2 leaves the sprite
    // as it is.
    if (num::gt(vs, 0) && num::lt(vs, 2)) sprite_index = sprite_parado;
}

void Jogador::cair() {
    if (pulo <= 0 || !num::gt(vs, 0) || escalando || nadando ||
        !timer_parado(TimerJogador::Trava) || abaixado || escorregando())
        return;
    if (!solido_abaixo_da_caixa()) sprite_index = sprite_caindo;
}

void Jogador::fim_do_escorregao() {
    if (escorregando() && num::eq(hs, 0) && num::lt(vs, 2) && descendo == 0)
        sprite_index = sprite_parado;
}

void Jogador::sair_da_escada() {
    if (!sobre_escada()) escalando = 0;
}

// Only on the right: a lip of ground at the height of the origin lifts the player over it.
void Jogador::pulinho_na_borda() {
    // With y at 100, the player hops if a solid crosses row 100 between its origin and one pixel
    // past its right edge while row 99 is clear. A taller wall fills both rows and gives no hop.
    const Bordas b = bordas(*this);
    engine::World& w = world();
    if (pixels(w, x, y, b.direita + 1, y, Colisor_Pai()) &&
        !pixels(w, x, y - 1, b.direita + 1, y - 1, Colisor_Pai()))
        vs = -5;
}

// The water object is the surface: a player swims from when its top edge reaches it until
// its bottom edge rises to it again.
void Jogador::agua() {
    const Bordas b = bordas(*this);
    engine::World& w = world();
    // Going down, the bottom edge meets the surface first and changes nothing for a player not yet
    // swimming; the top edge then starts the swim. Going up, the top edge meets it first but the
    // early return below ignores that, and the swim ends when the bottom edge arrives.
    if (pixels(w, b.esquerda, b.base, b.direita, b.base, Nadando())) {
        nadando = 0;
        image_alpha = 1;
    }
    if (nadando) return;
    engine::Instance* agua = pixels(w, b.esquerda, b.topo, b.direita, b.topo, Nadando());
    if (!agua) return;
    w.audio().play("snd_Entrou_Agua");
    nadando = 1;
    image_alpha = 0.5;
    const double linha = agua->y + 35;
    particulas.explodir(w, Particula::Respingo,
                        {b.esquerda, b.direita, linha, linha, engine::EmitterShape::Line}, 18);
}

void Jogador::efeitos_de_poder() {
    engine::World& w = world();
    if (estrela) {
        const engine::SoundId musica = w.sounds().find("mus_Estrela");
        // Checked each step, so if other music starts or the track stops during the star, the
        // star's music comes back.
        if (!w.audio().music_playing() || w.audio().music_track() != musica)
            w.audio().music_play(musica, true);
        // With more than three seconds left, one star appears per step. After that
        // mostrar_estrelas counts steps and a burst of six comes once a second, which shows that
        // the power is running out. At 60 steps per second the change comes at 180 steps left.
        if (alarm[TimerJogador::Estrela] > 3 * fps()) {
            particulas.explodir(w, Particula::Estrela, sobre_a_caixa(*this), 1);
        } else if (++mostrar_estrelas >= fps()) {
            particulas.explodir(w, Particula::Estrela, sobre_a_caixa(*this), 6);
            mostrar_estrelas = 0;
        }
    } else {
        // Reached only without the star, so a starred player shows no effect of its power-up and
        // does not light the enemies.
        switch (power_up) {
            case Poder::Vermelho:
                if (!nadando) particulas.explodir(w, Particula::Chama, sobre_a_caixa(*this), 1);
                break;
            case Poder::Azul:
                particulas.explodir(w, Particula::Gelo, sobre_a_caixa(*this), 1);
                break;
            case Poder::Amarelo:
                if (num::lt(vs, 0) && !nadando && !escalando)
                    particulas.explodir(w, Particula::Faisca, pela_base(*this), 2);
                break;
            case Poder::Luz:
                particulas.explodir(w, Particula::Luz, sobre_a_caixa(*this), 1);
                iluminar_inimigos(w, 1);
                break;
            default:
                break;
        }
    }
    if (pulo == 2) particulas.explodir(w, Particula::Mergulho, pela_base(*this), 4);
}

// Even while the camera is still catching up.
bool Jogador::caiu_da_fase() const {
    // The limit lies half a view below the bottom edge: with the view's top at 200 and a height of
    // 1000, the player is lost once y passes 1700.
    const engine::Rect& v = world().view().area;
    return num::gt(y, v.top() + 1.5 * v.h);
}

void Jogador::poeira_do_escorregao() {
    if (!escorregando()) return;
    if (num::lt(hs, 0)) particulas.poeira(world(), pela_base(*this), 45, 1);
    if (num::gt(hs, 0)) particulas.poeira(world(), pela_base(*this), 135, 1);
}

void Jogador::deslizar_na_parede() {
    // na_parede is renewed here every step, and the next frame's dive and the gesture control's
    // tap read it. The right wall wins if both sides touch.
    const bool pode =
        num::eq(angulo_morro, 0) && timer_parado(TimerJogador::SemParede) && !nadando && !escalando;
    if (pode && parede_a_direita())
        na_parede = 1;
    else if (pode && parede_a_esquerda())
        na_parede = 2;
    else {
        na_parede = 0;
        return;
    }
    // Caps only the fall, so a rising player keeps its speed; dust and sound need a fall faster
    // than 2.
    vs = std::min(vs, 10.0);
    if (!num::gt(vs, 2)) return;
    const Bordas b = bordas(*this);
    const double canto = na_parede == 1 ? b.direita : b.esquerda;
    particulas.poeira(world(), {canto, canto, b.base, b.base}, 90, 1);
    if (!world().audio().is_playing("snd_Escorregando")) world().audio().play("snd_Escorregando");
}

void Jogador::entrar_no_canhao() {
    if (!botao(Modo::Segurado, Botao::Baixo) || !visible) return;
    const engine::ObjectType* canhao = tipo_opcional("Atirador");
    if (!canhao) return;
    const Bordas b = bordas(*this);
    engine::Instance* a = pixels(world(), b.esquerda, b.topo, b.direita, b.base + 1, *canhao);
    // A cannon is free while its jogador field holds kNoInstance. Writing this player's id claims
    // it, so a second player is turned away.
    if (!a || ler_campo(*a, "jogador") != double(engine::kNoInstance)) return;
    escrever_campo(*a, "jogador", double(id()));
    pulo = 0;
}

}  // namespace game
