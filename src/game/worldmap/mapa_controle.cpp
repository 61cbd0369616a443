/*
 * Runs the dialogs, the exit and the overlay of a world map. Each step reads the four slots, with
 * an open dialog taking the buttons before the map's own; a pointer press answers the erase dialog
 * by pressing slot 1's keys, so buttons and pointer both end in ler_dialogos. At the end of the
 * step the info panels are matched to the nodes' ativado flags, and drawing reads the same flags
 * for the level headings.
 */
#include "game/worldmap/mapa_controle.hpp"

#include <string>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/state/anuncios.hpp"
#include "game/state/save_file.hpp"
#include "game/ui/botao_voltar.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/painel.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"
#include "game/ui/toque.hpp"
#include "game/worldmap/mapa_fase.hpp"
#include "game/worldmap/mapa_info_fase.hpp"
#include "game/worldmap/mapa_jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Mapa_Controle> mapa_controle_def{
    "Mapa_Controle", "", [](auto& t) {
        t.field("mostrar_menu_continues", &Mapa_Controle::mostrar_menu_continues);
        t.field("erase_data", &Mapa_Controle::erase_data);
        t.field("tamanho", &Mapa_Controle::tamanho);
    }};

// Both are alarms of one controller, so they must differ from each other and from kTimerContinues,
// which is 1.
constexpr int kAnuncio = 11, kSair = 0;
constexpr int kEsperaAnuncio = 5;
// Text numbers indexed by world from 0; a new world needs an entry here, because rotulo_do_mundo
// clamps only to kMundos.
constexpr int kTextosDosMundos[] = {13, 19, 20, 21, 22};

bool sim(double v) {
    return num::truthy(v);
}

// The pointer test and the drawing both take their box from here, which keeps them together as the
// view moves.
engine::Rect caixa_no_centro(engine::World& w, double escala) {
    const engine::Rect& v = w.view().area;
    return caixa_do_painel(w, v.x + v.w / 2, v.y + v.h / 2, escala);
}

}  // namespace

const std::string& rotulo_do_mundo(engine::World& world, int mundo) {
    return texto(world, kTextosDosMundos[std::clamp(mundo, 0, kMundos - 1)]);
}

bool dialogo_do_mapa_aberto(engine::World& world) {
    const Mapa_Controle* c = world.first<Mapa_Controle>();
    return c && c->dialogo_aberto();
}

bool continues_do_mapa_visiveis(engine::World& world) {
    const Mapa_Controle* c = world.first<Mapa_Controle>();
    return c && sim(c->mostrar_menu_continues);
}

void Mapa_Controle::on_create() {
    engine::World& w = world();
    depth = kProfundidade;
    erase_data = 0;
    w.create<Botao_Voltar>(botao_voltar_x(w), botao_voltar_y(w));
    // Set on every device, but off the phone on_alarm does nothing with it and does not set it
    // again.
    set_timer(kAnuncio, kEsperaAnuncio);
    if (no_telefone(w)) w.ads().remove_banner();
    abrir_continues();
}

void Mapa_Controle::on_alarm(int timer) {
    engine::World& w = world();
    if (timer == kTimerContinues) {
        contar_continues();
    } else if (timer == kSair) {
        Escurecer_Tela(*this, kSair, "rm_Menu_Personagens");
    } else if (timer == kAnuncio && no_telefone(w)) {
        // An advertisement that is not ready is asked for again five steps later; once one is
        // shown the alarm stays off.
        if (w.ads().interstitial_ready())
            w.ads().show_interstitial();
        else
            set_timer(kAnuncio, kEsperaAnuncio);
    }
}

void Mapa_Controle::on_step() {
    for (int slot = 1; slot <= 4; ++slot) ler_botoes(slot);
}

void Mapa_Controle::ler_botoes(int slot) {
    engine::World& w = world();
    auto apertou = [&](int botao) { return Checar_Botao(w, slot, Modo::Pressionado, botao); };
    // A dialog takes the slot's buttons first, so A closes the erase dialog and does not also
    // leave the map.
    if (ler_dialogos(slot)) return;
    if (apertou(Botao::U)) {
        tocar(w, "snd_Confirma_Opcao");
        erase_data = 1;
    } else if (apertou(Botao::A)) {
        tocar(w, "snd_Cancela_Opcao");
        set_timer(kSair, 1);
    }
}

// The map of the first world opens at once on the fresh game. The walker steps to the fresh
// game's start first: at the end of this frame it writes where it stands into the state,
// which the map's entry then saves.
void Mapa_Controle::depois_de_apagar() {
    const Estado_Jogo& e = estado(world());
    for (Mapa_Jogador* walker : world().all_of<Mapa_Jogador>()) {
        walker->x = e.jogador_mapa_x;
        walker->y = e.jogador_mapa_y;
    }
    world().goto_room("rm_Menu_Fases_Mundo_1");
}

void Mapa_Controle::on_pointer(const engine::PointerEvent& e) {
    engine::World& w = world();
    if (e.over) return;
    if (e.phase == engine::PointerPhase::Released) {
        // The release does not record which key the press chose, so both are let go.
        soltar_tecla_slot1(w, Botao::Y);
        soltar_tecla_slot1(w, Botao::A);
        return;
    }
    if (e.phase != engine::PointerPhase::Pressed) return;
    // Taken before the next line can close the continues panel, so the press that closes it does
    // not also answer an erase dialog waiting behind it.
    const bool dialogo = sim(erase_data) && !sim(mostrar_menu_continues);
    if (sim(mostrar_menu_continues) && continues_contados()) mostrar_menu_continues = 0;
    const engine::Rect& v = w.view().area;
    if (dialogo) {
        // The scale has to equal tamanho, 0.5 by default, for this box to match the one drawn.
        const engine::Rect caixa = caixa_no_centro(w, 0.5);
        // A press inside the box counts as Y and confirms; one anywhere outside counts as A and
        // cancels.
        pressionar_tecla_slot1(w, caixa.contains(e.x, e.y) ? Botao::Y : Botao::A);
        return;
    }
    const double rx = e.x - v.x, ry = e.y - v.y;
    const double ancora_x = 0.85 * v.w, ancora_y = 0.15 * v.h;
    // The area surrounds the text that on_draw puts in this corner: in a 1000 by 600 view it spans
    // x 650 to 970 and y 60 to 120, with the text at 810, 90.
    if (rx >= ancora_x - 200 && rx <= ancora_x + 120 && ry >= ancora_y - 30 && ry <= ancora_y + 30)
        erase_data = 1;
}

void Mapa_Controle::on_end_step() {
    cuidar_paineis_das_fases();
}

// The node the walker stands on offers itself on a panel at the bottom of the screen.
void Mapa_Controle::cuidar_paineis_das_fases() {
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    for (Mapa_Fase* fase : w.all_of<Mapa_Fase>()) {
        // Looked up by id each time, so a node that stays active keeps its one panel instead of
        // getting another every step.
        engine::Instance* painel = w.get(fase->info_mapa.id);
        if (sim(fase->ativado)) {
            if (!painel)
                fase->info_mapa.id = w.create<Mapa_Info_Fase>(v.x + v.w / 2, v.bottom())->id();
        } else if (painel) {
            painel->destroy();
            fase->info_mapa.id = engine::kNoInstance;
        }
    }
}

void Mapa_Controle::on_draw(engine::Canvas& canvas) {
    // Same order as in ler_dialogos, so the dialog on show is the one that answers.
    if (sim(mostrar_menu_continues))
        desenhar_continues(canvas);
    else if (sim(erase_data))
        desenhar_apagar(canvas);
    else {
        const engine::Rect& v = world().view().area;
        canvas.text(v.x + 0.85 * v.w - 40, v.y + 0.1 * v.h + 30, texto(world(), 12), engine::kWhite,
                    1, tamanho, tamanho);
    }
    // Outside the branches above, so the level heading is drawn with a dialog open too.
    desenhar_cabecalhos(canvas);
}

void Mapa_Controle::desenhar_continues(engine::Canvas& canvas) {
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    const engine::Rect caixa = caixa_no_centro(w, tamanho);
    const double cx = caixa.x + caixa.w / 2, linha = kAlturaTexto * tamanho * 1.3;
    desenhar_painel(canvas, w, cx, caixa.y + caixa.h / 2, tamanho, tamanho);
    const double titulo = caixa.y + linha;
    canvas.text(cx, titulo, texto(w, 24), engine::kBlack, 1, tamanho, tamanho);
    for (std::size_t i = 0; i < jogador_continue.size() && jogador_continue[i] >= 0; ++i) {
        const int p = jogador_continue[i];
        texto_em_duas_cores(canvas, cx, titulo + double(i + 1) * linha,
                            texto(w, 25) + " " + std::to_string(p + 1), cor_do_jogador(p),
                            " = " + std::to_string(int(e.continues_usados[p])), tamanho);
    }
    if (!continues_contados()) return;
    const std::string& fechar = texto(w, 23);
    const double y = caixa.bottom() - linha;
    canvas.text(cx, y, fechar, engine::kBlack, 1, tamanho, tamanho);
    // Four spaces in from the left end of the centred prompt, so the picture follows the prompt's
    // length.
    const double icone = cx - largura_texto(fechar, tamanho) / 2 + largura_texto("    ", tamanho);
    canvas.sprite(w.sprite("spr_Toque"), 1, icone, y, 0.75 * tamanho, 0.75 * tamanho);
}

void Mapa_Controle::desenhar_apagar(engine::Canvas& canvas) {
    engine::World& w = world();
    const engine::Rect caixa = caixa_no_centro(w, tamanho);
    const double cx = caixa.x + caixa.w / 2, cy = caixa.y + caixa.h / 2;
    const double linha = kAlturaTexto * tamanho * 1.3;
    desenhar_painel(canvas, w, cx, cy, tamanho, tamanho);
    canvas.text(cx, caixa.y + linha, texto(w, 32), engine::kBlack, 1, tamanho, tamanho);
    canvas.text(cx, cy, texto(w, 26), engine::kBlack, 1, tamanho, tamanho);
    canvas.text(cx, caixa.bottom() - linha, texto(w, 27), engine::kBlack, 1, tamanho, tamanho);
}

// The name and the cherries of the open level under the walker, at the top of the screen.
void Mapa_Controle::desenhar_cabecalhos(engine::Canvas& canvas) {
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    const engine::Rect& v = w.view().area;
    const engine::SpriteId cereja = w.sprite("spr_Cherry");
    const double largura = w.sprites().valid(cereja) ? w.sprites().get(cereja).width : 0;
    for (Mapa_Fase* f : w.all_of<Mapa_Fase>()) {
        // A locked level gets no heading, though cuidar_paineis_das_fases still gives its node a
        // panel.
        if (!sim(f->ativado) || f->bloqueada()) continue;
        const int fase = f->indice_fase(), mundo = f->indice_mundo();
        const double cx = v.x + v.w / 2, cy = v.y + 0.1 * v.h;
        canvas.text(cx, cy, rotulo_do_mundo(w, mundo) + " " + std::to_string(fase + 1),
                    engine::kWhite, 1, tamanho, tamanho);
        const double achadas[] = {e.fase_cherry0[fase][mundo], e.fase_cherry1[fase][mundo],
                                  e.fase_cherry2[fase][mundo]};
        // Centres are 0.75 of a width apart and the pictures are drawn at 0.375, so a width of 120
        // gives cherries 45 wide with 45 between them.
        for (int i = 0; i < 3; ++i)
            canvas.sprite(cereja, sim(achadas[i]) ? 0 : 1, cx + (i - 1) * 0.75 * largura, cy + 45,
                          0.375, 0.375);
    }
}

}  // namespace game
