#include <array>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/frontend/botoes_menu_principal.hpp"
#include "game/ui/painel.hpp"
#include "game/ui/texto.hpp"

namespace game {

namespace {

constexpr engine::Color kVermelho = engine::Color::hex(0xFF0000);

// A line is either a text of the table (a heading, in red) or a name written as it is.
struct LinhaCreditos {
    int texto;  // -1: `nome`
    const char* nome;
};

// The art, the effects and the tunes are made by the game's own generators; the music is
// heard through free software that is credited by name.
constexpr std::array<LinhaCreditos, 13> kCreditos{{
    {5, ""},
    {-1, "Pardelux"},
    {-1, ""},
    {6, ""},
    {-1, "Cerejeira's own SVG art"},
    {-1, ""},
    {7, ""},
    {-1, "Cerejeira's own sound generator"},
    {-1, "Tunes written for Cerejeira"},
    {-1, "TimGM6mb: Tim Brechbill"},
    {-1, "FluidSynth synthesizer"},
    {-1, "SDL_mixer: Sam Lantinga,"},
    {-1, "Stephane Peter, Ryan C. Gordon"},
}};

constexpr double kCentroX = 960, kCentroY = 540, kEscalaVertical = 1.4;

}  // namespace

void Botao_Creditos::on_draw_screen(engine::Canvas& canvas) {
    if (!engine::num::truthy(menu_creditos)) return;
    engine::World& w = world();
    const engine::SpriteId painel = w.sprite("spr_Hud_Continues");
    desenhar_painel(canvas, w, kCentroX, kCentroY, 1, kEscalaVertical);
    const double h = kAlturaTexto;
    double topo = kCentroY, base = kCentroY;
    if (w.sprites().valid(painel)) {
        const engine::SpriteInfo& s = w.sprites().get(painel);
        topo = kCentroY - s.origin_y * kEscalaVertical;
        base = topo + s.height * kEscalaVertical;
    }
    canvas.text(kCentroX, topo + h, game::texto(w, 4), engine::kBlack);
    for (std::size_t i = 0; i < kCreditos.size(); ++i) {
        const LinhaCreditos& l = kCreditos[i];
        const bool titulo = l.texto >= 0;
        canvas.text(kCentroX, kCentroY - 6 * h + double(i) * h,
                    titulo ? game::texto(w, l.texto) : std::string(l.nome),
                    titulo ? kVermelho : engine::kBlack);
    }
    canvas.text(kCentroX, base, game::texto(w, 30), engine::kBlack);
}

}  // namespace game
