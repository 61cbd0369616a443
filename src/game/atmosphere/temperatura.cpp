/*
 * Each step warms or cools the players and freezes those who have run out of warmth, while an
 * opening message fades on its own timer. Freezing leaves a copy of the player's picture behind
 * and then kills through the usual death routine.
 */
#include "game/atmosphere/temperatura.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/congelado.hpp"
#include "game/game.hpp"
#include "game/level/jogadores.hpp"
#include "game/player/dano.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Temperatura> temperatura_def{
    "Temperatura", "", [](auto& t) {
        t.field("texto", &Temperatura::texto).field("alpha_texto", &Temperatura::alpha_texto);
    }};

namespace {

constexpr int kTimerMensagem = 0;
constexpr int kSegundosMensagem = 6;
constexpr int kTextoAquecido = 17;
constexpr double kDesbotar = 0.05;

}  // namespace

void Temperatura::on_create() {
    texto = estado(world()).traducao[kTextoAquecido];
    alpha_texto = 1;
    set_timer(kTimerMensagem, kSegundosMensagem * world().room_speed());
}

bool Temperatura::perto_de_tocha(const Jogador& j) const {
    const engine::ObjectType* tocha = engine::types().find("Tocha");
    // Without a torch type, nobody counts as warm.
    return tocha && world().collision_circle(j.x, j.y, kRaioCalor, *tocha);
}

void Temperatura::on_step() {
    // No alarm handler is needed: -1 means the countdown is over, and the text then fades in 20
    // steps of 0.05.
    if (alarm[kTimerMensagem] == -1 && num::gt(alpha_texto, 0))
        alpha_texto = std::max(0.0, alpha_texto - kDesbotar);
    for (Jogador* j : jogadores(world())) {
        if (perto_de_tocha(*j)) {
            // Warmth is tested before the gain, so 99.5 ends at 100.5 and then stays there beside
            // the torch.
            if (num::lt(j->temperatura, 100)) j->temperatura += kGanho;
        } else if (num::gt(j->temperatura, 0) && j->power_up != Poder::Vermelho) {
            j->temperatura -= kPerda;
        }
        // The test comes after the gain, so a player at 0 beside a torch is at 1 by now and lives.
        if (num::le(j->temperatura, 0)) Congelar_Jogador(*j);
    }
}

void Congelar_Jogador(Jogador& j) {
    engine::World& w = j.world();
    Congelado* figura = w.create<Congelado>(j.x, j.y);
    // The pose is copied before Morrer, while the player still shows it.
    figura->sprite_index = j.sprite_index;
    figura->image_index = j.image_index;
    figura->image_xscale = j.image_xscale;
    // Clearing the thaw timer is what makes the figure permanent.
    figura->alarm[TimerCongelado::Degelo] = -1;
    Morrer(j);
    // The frozen figure, not a tumbling body, marks where the cold took its toll.
    for (Inimigo_Destruido* efeito : w.all_of<Inimigo_Destruido>()) w.destroy(*efeito);
}

void Temperatura::on_draw(engine::Canvas& canvas) {
    if (!num::gt(alpha_texto, 0)) return;
    const engine::Rect& v = world().view().area;
    canvas.text(v.x + v.w / 2, v.y + v.h / 2, texto, engine::kWhite, alpha_texto);
}

}  // namespace game
