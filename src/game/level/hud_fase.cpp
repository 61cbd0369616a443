/*
 * Draws in room coordinates, adding the view's corner to each place so that the display stays
 * still on the screen. on_draw fixes the layering: counters first, then the end screen, player
 * labels and start hint, and the loading screen over all of them. Drawing also drives the game's
 * flow, since the growing bars of the end screen are what set sair_da_fase, and without it no
 * confirmation is accepted.
 */
#include <algorithm>
#include <string>

#include "engine/canvas.hpp"
#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/musica_fase.hpp"
#include "game/ui/texto.hpp"

// The heads-up display and the end-of-level screen, drawn by the level controller at fixed
// places of a 1920 x 1080 view.
namespace game {

namespace num = engine::num;

namespace {

constexpr double kLargura = 1920, kAltura = 1080;
constexpr double kMargemX = 192, kMargemY = 108;
constexpr int kQuadroMoeda = 14, kQuadroVezes = 18;
constexpr int kTextoPerdeu = 40, kTextoPassou = 41, kTextoCarregando = 47;
constexpr int kToqueApagado = 1, kToqueAceso = 2, kToqueInicio = 4;
// font0 is drawn 40 px high; a capital and a digit take about six tenths of that across.
constexpr double kAlturaLetra = 40, kLarguraLetra = 24;

// Clamped before the cast, since converting a negative or too large double to an unsigned integer
// is undefined. Below 0 gives black, above 0xFFFFFF white.
engine::Color cor_de(double numero) {
    return engine::Color::hex(std::uint32_t(std::clamp(numero, 0.0, double(0xFFFFFF))));
}

struct Hud {
    engine::SpriteId sprite;
    double w = 0, h0 = 0, ox = 0;
};

// With an invalid sprite the sizes stay 0, and the places computed from them fall back to the bare
// margins.
Hud hud(engine::World& w) {
    Hud h{w.sprite("spr_Hud")};
    if (w.sprites().valid(h.sprite)) {
        const engine::SpriteInfo& s = w.sprites().get(h.sprite);
        h.w = s.width;
        h.h0 = s.origin_y;
        h.ox = s.origin_x;
    }
    return h;
}

// Keeps the result a valid index into numero, which has ten entries.
int digito(double valor) {
    return std::clamp(int(valor), 0, 9);
}

}  // namespace

// The order of the calls is the stacking order: whatever comes later covers what came before.
void Controle_Fase::on_draw(engine::Canvas& c) {
    desenhar_moedas(c);
    desenhar_vidas(c);
    desenhar_calor(c);
    if (fase_terminada) desenhar_fim_de_fase(c);
    desenhar_marcas_fora_da_tela(c);
    desenhar_aviso_de_inicio(c);
    if (carregando_fase) desenhar_carregando(c);
}

void Controle_Fase::desenhar_moedas(engine::Canvas& c) {
    const engine::Rect& v = world().view().area;
    const Hud h = hud(world());
    const Estado_Jogo& e = estado(world());
    const double x = v.x + kLargura / 2 - h.ox, y = v.y + kMargemY + h.h0;
    c.sprite(h.sprite, kQuadroMoeda, x - h.w, y);
    c.sprite(h.sprite, kQuadroVezes, x, y);
    // The state holds the count digit by digit, leftmost first: 3 and 7 read as 37 and use frames
    // 7 and 11.
    c.sprite(h.sprite, numero[digito(e.moedas[0])], x + 0.7 * h.w, y);
    c.sprite(h.sprite, numero[digito(e.moedas[1])], x + 1.2 * h.w, y);
}

void Controle_Fase::desenhar_vidas(engine::Canvas& c) {
    const engine::Rect& v = world().view().area;
    const Hud h = hud(world());
    const Estado_Jogo& e = estado(world());
    for (int i = 0; i < kSlots; ++i) {
        // An unused slot is skipped but keeps its place, so the others do not shift.
        if (!num::eq(e.jogador[i], 1)) continue;
        // Each slot takes 2.5 sprite widths: with a width of 100, slot 0 is at 242 and slot 1 at
        // 492 from the view's left.
        const double x = v.x + kMargemX + 0.5 * h.w + 2.5 * h.w * i, y = v.y + kMargemY + h.h0;
        c.sprite(h.sprite, int(e.personagem_selecionado[i]), x, y);
        c.sprite(h.sprite, kQuadroVezes, x + h.w / 2, y);
        c.sprite(h.sprite, numero[digito(e.vidas[i][0])], x + h.w, y);
        c.sprite(h.sprite, numero[digito(e.vidas[i][1])], x + 1.4 * h.w, y);
    }
}

void Controle_Fase::desenhar_calor(engine::Canvas& c) {
    // The heat bars belong to levels that contain a Temperatura instance.
    if (instancias(world(), "Temperatura").empty()) return;
    const engine::SpriteId barras = world().sprite("spr_Barras");
    if (!world().sprites().valid(barras)) return;
    const engine::SpriteInfo& s = world().sprites().get(barras);
    const engine::Rect& v = world().view().area;
    const Hud h = hud(world());
    for (Jogador* j : jogadores(world())) {
        const int i = j->jogador;
        // The same column as the player's lives, moved 55 px right, so each bar sits under its
        // owner's counter.
        const double x = v.x + kMargemX + 0.5 * h.w + 2.5 * h.w * i + 55;
        const double y = v.y + kMargemY + h.h0 + 40;
        // The filled width is a percentage: a temperature of 50 on a sprite 120 px wide shows 60
        // px. Values outside 0 to 100 are clamped so the cut stays inside the sprite.
        const double cheia = s.width / 100.0 * std::clamp(j->temperatura, 0.0, 100.0);
        c.sprite(barras, 0, x, y);
        // The part is placed by its top left corner, so the origin is subtracted to line it up
        // with the frame drawn above.
        c.sprite_part(barras, 1, 0, 0, cheia, s.height, x - s.origin_x, y - s.origin_y);
    }
}

// Called once per drawing: from 0, the bars need 36 drawings at 10 px each to reach 360. That same
// call sets sair_da_fase, so a confirmation is ignored while they are still closing.
void Controle_Fase::crescer_caixa_preta() {
    if (num::lt(tamanho_caixa_preta, kCaixaPretaCheia))
        tamanho_caixa_preta += kCrescimentoCaixaPreta;
    if (num::ge(tamanho_caixa_preta, kCaixaPretaCheia)) sair_da_fase = 1;
}

void Controle_Fase::desenhar_fim_de_fase(engine::Canvas& c) {
    crescer_caixa_preta();
    const engine::Rect& v = world().view().area;
    const engine::Color cor = cor_de(cor_textos);
    // The message waits for the full bars, which leave the band from 360 to 720 open around it.
    if (num::ge(tamanho_caixa_preta, kCaixaPretaCheia)) {
        c.text(v.x + kLargura / 2, v.y + kAltura / 2,
               texto(world(), status == 1 ? kTextoPassou : kTextoPerdeu), cor);
    }
    c.rect(v.x, v.y, v.x + kLargura, v.y + tamanho_caixa_preta, cor, 1);
    c.rect(v.x, v.y + kAltura - tamanho_caixa_preta, v.x + kLargura, v.y + kAltura, cor, 1);
    // At 840 px from the top the blinking prompt lies within the lower bar.
    if (sair_da_fase)
        c.sprite(world().sprite("spr_Toque"), animacao_draw ? kToqueAceso : kToqueApagado,
                 v.x + kLargura / 2, v.y + 840, 1.5, 1.5);
}

// Labels a player who has passed the margins, which begins before they leave the screen: at 150 px
// from the left edge they are still visible but already labelled.
void Controle_Fase::desenhar_marcas_fora_da_tela(engine::Canvas& c) {
    const engine::Rect& v = world().view().area;
    for (Jogador* j : jogadores(world())) {
        const std::string rotulo = "P" + std::to_string(j->jogador + 1);
        // Estimated from the character count: "P1" is taken as 48 px wide.
        const double th = kAlturaLetra, tw = kLarguraLetra * double(rotulo.size());
        const engine::Color cor = j->cor_jogador;
        const double px = j->x - v.x, py = j->y - v.y;
        // Keeps the whole label inside the margins: its centre stays between 128 and 952
        // vertically and, for "P1", between 216 and 1704 horizontally.
        const double ly = std::clamp(py, kMargemY + th / 2, kAltura - kMargemY - th / 2);
        const double lx = std::clamp(px, kMargemX + tw / 2, kLargura - kMargemX - tw / 2);
        if (num::lt(px, kMargemX))
            c.text(v.x + kMargemX + tw / 2, v.y + ly, rotulo, cor);
        else if (num::gt(px, kLargura - kMargemX))
            c.text(v.x + kLargura - kMargemX - tw / 2, v.y + ly, rotulo, cor);
        // Tested apart from the horizontal case, so a player beyond a corner gets the label twice,
        // but at the same spot.
        if (num::lt(py, kMargemY))
            c.text(v.x + lx, v.y + kMargemY + th / 2, rotulo, cor);
        else if (num::gt(py, kAltura - kMargemY))
            c.text(v.x + lx, v.y + kAltura - kMargemY - th / 2, rotulo, cor);
    }
}

void Controle_Fase::desenhar_aviso_de_inicio(engine::Canvas& c) {
    if (!sala_atual_e_fase(world(), 0, kFases - 1)) return;
    // The hint above the players goes away as soon as the chase music starts.
    if (musica_tocando(world(), "mus_Fase_Final_Green")) return;
    const engine::SpriteId toque = world().sprite("spr_Toque");
    for (Jogador* j : jogadores(world())) c.sprite(toque, kToqueInicio, j->x, j->y - 100);
}

// An opaque black rectangle over the whole view hides everything drawn before it, so this has to
// stay the last call in on_draw.
void Controle_Fase::desenhar_carregando(engine::Canvas& c) {
    const engine::Rect& v = world().view().area;
    c.rect(v.x, v.y, v.x + kLargura, v.y + kAltura, engine::kBlack, 1);
    c.text(v.x + kLargura / 2, v.y + kAltura / 2, texto(world(), kTextoCarregando), engine::kWhite,
           1, 2, 2);
}

}  // namespace game
