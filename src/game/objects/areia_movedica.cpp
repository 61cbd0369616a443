#include "game/objects/areia_movedica.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/input/controles.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Areia_Movedica> areia_movedica_def{
    "Areia_Movedica", "", [](auto& t) {
        t.sprite("spr_Areia_Movedica").contact("Jogador", &Areia_Movedica::tocar_jogador);
    }};

namespace {

constexpr double kAfundar = 1;
constexpr double kSalto = 19;  // the player's jump from the ground

}  // namespace

void Areia_Movedica::on_create() {
    image_speed = 0.1;
}

// The movement core counts a sinking player as in the air (its fall passes 2 with gravity)
// before the player reads its jump, so the jump from the sand is taken here, on the frame
// jump is held, as the player would take it from the ground.
void Areia_Movedica::tocar_jogador(Jogador& j) {
    j.pulo = 0;
    if (num::gt(j.vs, kAfundar)) j.vs = kAfundar;
    if (num::ge(j.vs, 0) && j.botao(Modo::Segurado, Botao::O)) {
        Pular(j, kPularSalto, kSalto);
        world().audio().play("snd_Pulo");
    }
}

}  // namespace game
