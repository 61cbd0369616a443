/*
 * Rolls the shell sideways pixel by pixel in rolar and leaves the rest of the movement to
 * Movimento_Simples. Sideways walking is switched off there because rolar has already spent hs on
 * x. The sign of hs is the heading, and its size also sets how fast the picture turns.
 */
#include "game/enemies/caracol_casco.hpp"

#include "engine/numbers.hpp"
#include "game/player/bordas.hpp"
#include "game/player/familias.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Caracol_Casco> caracol_casco_def{"Caracol_Casco", "Inimigo_Pai", [](auto& t) {
                                                           t.sprite("spr_Caracol_Casco");
                                                           campos_inimigo(t);
                                                           t.field("angulo",
                                                                   &Caracol_Casco::angulo);
                                                       }};

void Caracol_Casco::on_step() {
    rolar();
    Opcoes_Movimento o;
    o.andar_de_lado = false;
    Movimento_Simples(*this, o);
    // Rolling right at 4 lowers the angle by 8 a step, which turns the picture clockwise.
    angulo -= 2 * hs;
}

// A ledge ahead turns it before a wall would: it never rolls off.
void Caracol_Casco::rolar() {
    engine::World& w = world();
    // 4.4 gives 4 passes and 4.5 gives 5. A pass either moves one pixel or turns the shell, so
    // turning costs a pixel.
    const int n = int(num::round_half_away(std::fabs(hs)));
    for (int i = 0; i < n; ++i) {
        // Read again in each pass, since the one before may have flipped hs.
        const int s = num::sign(hs);
        const Bordas b = bordas(*this);
        const double frente = s > 0 ? b.direita + 1 : b.esquerda - 1;
        if (!chao_em(w, frente, b.base + 1))
            hs = -hs;
        else if (!w.place_meeting(*this, x + s, y, Colisor_Pai()) &&
                 !w.place_meeting(*this, x + s, y, Colisor_Atravessavel()))
            x += s;
        else
            hs = -hs;
    }
}

void Caracol_Casco::on_draw(engine::Canvas& canvas) {
    canvas.sprite(sprite_index, int(image_index), x, y, 1, 1, angulo, image_blend, image_alpha);
}

}  // namespace game
