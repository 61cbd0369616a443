/*
 * Spikes that hurt a player at their points and, while esconde is nonzero, keep switching between
 * their placed height and 70 px below it. on_step looks for a player and arms the one timer;
 * on_alarm makes the move. The current state is read from y against yInicial by de_fora, so moving
 * y by other means upsets the cycle.
 */
#include "game/objects/espinhos.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/ladrilhos.hpp"
#include "game/player/bordas.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Espinhos> espinhos_def{"Espinhos", "", [](auto& t) {
                                                 t.sprite("spr_Espinhos")
                                                     .field("yInicial", &Espinhos::yInicial)
                                                     .field("esconde", &Espinhos::esconde);
                                             }};

namespace {

constexpr int kTimerEsconder = 0;
constexpr double kAfundar = 70, kFora = 1, kEscondidos = 4;

void tocar_se_dentro_da_vista(engine::Instance& i, const char* som) {
    engine::World& w = i.world();
    if (w.inside_view(i.x, i.y) && !w.audio().is_playing(som)) w.audio().play(som);
}

}  // namespace

void Espinhos::on_create() {
    image_speed = 0;
    yInicial = y;
    esconde = 0;
}

bool Espinhos::de_fora() const {
    return num::eq(y, yInicial);
}

// The two rows at the points: over the top edge when they point up, under the bottom edge
// when they hang.
void Espinhos::on_step() {
    const Bordas b = bordas(*this);
    engine::World& w = world();
    const bool para_cima = num::ge(image_yscale, 0);
    // With the top edge at row 100, upright spikes test rows 99 and 100, so a player resting on
    // them is found without overlapping the box.
    const double de = para_cima ? b.topo - 1 : b.base;
    if (engine::Instance* j = pixels(w, b.esquerda, de, b.direita, de + 1, engine::type<Jogador>()))
        Jogador_Atingido(static_cast<Jogador&>(*j), *this);
    // Armed only when idle (-1), since arming it each step would keep it from running out. At 60
    // steps a second that is 60 steps out and 240 sunk.
    if (esconde && alarm[kTimerEsconder] == -1)
        set_timer(kTimerEsconder, (de_fora() ? kFora : kEscondidos) * w.room_speed());
}

void Espinhos::on_alarm(int timer) {
    if (timer != kTimerEsconder) return;
    // A move already timed still happens if esconde is cleared meanwhile, since only on_step reads
    // it.
    if (de_fora()) {
        y += kAfundar;
        visible = false;
        tocar_se_dentro_da_vista(*this, "snd_Espinho_Escondeu");
    } else {
        y -= kAfundar;
        visible = true;
        tocar_se_dentro_da_vista(*this, "snd_Espinho_Saiu");
    }
}

void Espinhos::on_draw(engine::Canvas& canvas) {
    desenhar_ladrilhos(*this, canvas, y, image_yscale);
}

}  // namespace game
