#include "game/player/contatos_jogador.hpp"

#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/game.hpp"
#include "game/objects/bloco_gelo.hpp"
#include "game/objects/tijolo.hpp"
#include "game/player/bolha.hpp"
#include "game/player/jogador.hpp"
#include "game/player/particulas_jogador.hpp"
#include "game/powerups/ganhou_vida.hpp"

namespace game {

namespace {

// Two digits, tens and units; false at 99, which stays.
bool somar_um(Tabela<double, 2>& contador) {
    if (contador[1] < 9) {
        contador[1] += 1;
        return true;
    }
    if (contador[0] < 9) {
        contador[0] += 1;
        contador[1] = 0;
        return true;
    }
    return false;
}

Jogador* jogador_do_slot(engine::World& w, int slot) {
    for (Jogador* j : w.all_of<Jogador>())
        if (j->jogador == slot) return j;
    return nullptr;
}

bool tem_bolha(engine::World& w, int slot) {
    for (Bolha* b : w.all_of<Bolha>())
        if (b->jogador == slot) return true;
    return false;
}

void vida_para_cada_slot(engine::World& w) {
    Estado_Jogo& e = estado(w);
    for (int i = 0; i < kSlots; ++i) {
        if (!(e.jogador[i] > 0.5)) continue;
        somar_um(e.vidas[i]);
        if (Jogador* j = jogador_do_slot(w, i)) w.create<Ganhou_Vida>(j->x, j->bbox().top);
        // A slot that was out of lives comes back as a bubble; if its player is still in the
        // level after all, the bubble sees it and goes.
        if (e.vidas[i][0] == 0 && e.vidas[i][1] == 1 && !tem_bolha(w, i)) {
            const engine::Rect& v = w.view().area;
            criar_bolha(w, i, v.right(), v.y + v.h / 2);
        }
    }
}

}  // namespace

void Adicionar_Moeda(engine::World& w) {
    Estado_Jogo& e = estado(w);
    if (somar_um(e.moedas)) return;
    vida_para_cada_slot(w);
    e.moedas = {0, 0};
}

void brilho_de_pegar(Jogador& j, const engine::Instance& coisa, const char* sprite) {
    engine::World& w = j.world();
    const int tipo = j.particulas.tipos[Particula::Brilho];
    if (!tipo) return;
    w.particles().type(tipo).sprite = w.sprite(sprite);
    j.particulas.explodir(w, Particula::Brilho, sobre_a_caixa(coisa), 1);
}

namespace {

engine::Instance* tocando(Jogador& j, const engine::ObjectType& tipo, double esquerda, double acima,
                          double direita, double abaixo) {
    const engine::Box b = j.bbox();
    return j.world().collision_rect(b.left - esquerda, b.top - acima, b.right + direita,
                                    b.bottom + abaixo, tipo);
}

}  // namespace

// Before every sideways pixel, with the box one pixel wider on each side: the star breaks
// ice and bricks, a slide breaks bricks.
void Jogador::Interacoes_Horizontal() {
    if (estrela)
        if (engine::Instance* gelo = tocando(*this, engine::type<Bloco_Gelo>(), 1, 0, 1, 0))
            gelo->destroy();
    if (estrela || escorregando())
        if (engine::Instance* tijolo = tocando(*this, engine::type<Tijolo>(), 1, 0, 1, 0))
            tijolo->destroy();
}

// Before every pixel up or down: a dive breaks the ice or brick under the feet and bounces, a
// head breaks the brick above it, and one enemy touching the player meets the rules of its
// kind.
void Jogador::Interracoes_Vertical() {
    engine::World& w = world();
    if (pulo == 2)
        if (engine::Instance* gelo = tocando(*this, engine::type<Bloco_Gelo>(), 0, 0, 0, 1)) {
            vs = -12;
            pulo = 0;
            w.audio().play("snd_Quebrando_Gelo");
            gelo->destroy();
        }
    if (engine::Instance* tijolo = tocando(*this, engine::type<Tijolo>(), 0, 1, 0, 0)) {
        vs = 0;
        tijolo->destroy();
    }
    if (pulo == 2)
        if (engine::Instance* tijolo = tocando(*this, engine::type<Tijolo>(), 0, 0, 0, 1)) {
            vs = -12;
            pulo = 0;
            tijolo->destroy();
        }
    if (auto* e =
            static_cast<Inimigo_Pai*>(w.instance_place(*this, x, y, engine::type<Inimigo_Pai>())))
        Contato_Jogador_Inimigo(*this, *e);
}

}  // namespace game
