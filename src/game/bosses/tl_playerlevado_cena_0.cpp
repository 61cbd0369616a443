#include "engine/timeline.hpp"
#include "game/bosses/atores_cena.hpp"
#include "game/bosses/jogador_levado_cena.hpp"

namespace game {

namespace {

// The fourth character looks round while the heroes stroll and stands still as the boss
// appears; it shows its hurt look once the boss, which the first hero brings in at frame 380,
// has come down on it, at about frame 475.
const engine::TimelineDecl tl_playerLevado_cena_0{
    "tl_playerLevado_cena_0", [](engine::TimelineDef& t) {
        const double olhares[] = {kEsquerda, kDireita, kEsquerda, kDireita, kEsquerda};
        for (int i = 0; i < 5; ++i) {
            const double lado = olhares[i];
            t.at(60 * i, momento<Jogador_Levado_Cena>(
                             [lado](Jogador_Levado_Cena& a) { a.image_xscale = lado; }));
        }
        t.at(400, momento<Jogador_Levado_Cena>([](Jogador_Levado_Cena& a) {
                 a.image_xscale = kDireita;
                 mostrar(a, "spr_Jogador_Levado_Parado");
             }))
            .at(476, momento<Jogador_Levado_Cena>([](Jogador_Levado_Cena& a) {
                    mostrar(a, "spr_Jogador_Levado_Atingido");
                }));
    }};

}  // namespace

}  // namespace game
