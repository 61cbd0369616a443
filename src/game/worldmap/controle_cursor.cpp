/*
 * Lets any of four players pick a world and a level on a grid, and sends the chosen level to its
 * entry room. In each step a slot's buttons go to an open dialog first and reach the grid only
 * when none is open. The cursor is a number in the shared game state, not a position: each button
 * compares it with its own fase to draw the highlight, and the matching button is the one entered.
 * Changing world rebuilds the buttons, and both leaving and entering go through a timer and
 * Escurecer_Tela.
 */
#include "game/worldmap/controle_cursor.hpp"

#include <algorithm>
#include <string>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/state/save_file.hpp"
#include "game/ui/painel.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"
#include "game/worldmap/mapa_fase.hpp"

namespace game {

namespace num = engine::num;

namespace {

const engine::TypeDef<Controle_Cursor> cursor_def{
    "Controle_Cursor", "", [](auto& t) {
        t.field("mostrar_menu_continues", &Controle_Cursor::mostrar_menu_continues);
        t.field("erase_data", &Controle_Cursor::erase_data);
    }};
const engine::TypeDef<Botao_Fase> botao_fase_def{"Botao_Fase", "", [](auto& t) {
                                                     t.field("fase", &Botao_Fase::fase);
                                                     t.sprite("spr_Botao_Fase");
                                                 }};

// The three zeros do not clash: kSair is an alarm of the controller, kMontarGrade a user event of
// the controller, and kEntrar both a user event and an alarm of a button. A new controller alarm
// must also avoid kTimerContinues, which is 1.
constexpr int kSair = 0, kMontarGrade = 0, kEntrar = 0;
constexpr int kPorLinha = 6;
constexpr const char* kNomesDosMundos[] = {"Greenlands", "Ice", "Mushroom", "Candy", "For Kids"};
// The panels of on_draw_screen use this fixed centre; the grid and the world name follow the view
// instead.
constexpr double kCentroX = 960, kCentroY = 540;

bool sim(double v) {
    return num::truthy(v);
}

// Keeps the world index inside the per-world tables when the state holds a number beyond them.
int mundo_mostrado(const Estado_Jogo& e) {
    return std::clamp(int(e.mundo_selecionado), 0, kMundos - 1);
}

// The world at mundo_max can be browsed but not entered, and the footer shows a notice in place of
// its cherries.
bool no_ultimo_mundo(const Estado_Jogo& e) {
    return num::eq(e.mundo_selecionado, e.mundo_max);
}

engine::Rect caixa_da_tela(engine::World& w) {
    return caixa_do_painel(w, kCentroX, kCentroY);
}

}  // namespace

// ---------------------------------------------------------------- the controller

void Controle_Cursor::on_create() {
    engine::World& w = world();
    Estado_Jogo& e = estado(w);
    // The cursor starts one past the level last entered: after index 4 it stands on 5, shown as
    // level 6.
    e.identificador = e.numero_fase_selecionada + 1;
    erase_data = 0;
    w.fire_user_event(*this, kMontarGrade);
    // Saved before abrir_continues gives any lives; those are saved when contar_continues runs.
    Salvar_Jogo(w, e.salvo_escolhindo);
    abrir_continues();
}

// The grid: two rows of six, one button picture apart, centred on the view.
void Controle_Cursor::on_user(int event) {
    if (event != kMontarGrade) return;
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    for (Botao_Fase* b : w.all_of<Botao_Fase>()) b->destroy();
    const engine::SpriteId s = w.sprite("spr_Botao_Fase");
    const double lx = w.sprites().valid(s) ? w.sprites().get(s).width : 200;
    const double ly = w.sprites().valid(s) ? w.sprites().get(s).height : 200;
    // The tables hold the last row and column index, so a stored 1 and 5 give two rows of six.
    const int linhas = int(e.numero_linhas_mundo[mundo_mostrado(e)]) + 1;
    const int colunas = int(e.numero_colunas_mundo[mundo_mostrado(e)]) + 1;
    const engine::Rect& v = w.view().area;
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    int fase = 0;
    for (int linha = 0; linha < linhas; ++linha)
        for (int coluna = 0; coluna < colunas; ++coluna) {
            // Offsets are counted from the middle of the row: with six columns of width 200,
            // column 0 lies at -500 and column 5 at +500.
            auto* b = w.create<Botao_Fase>(cx + (coluna - (colunas - 1) / 2.0) * lx,
                                           cy + (linha - (linhas - 1) / 2.0) * ly);
            b->fase = fase++;
        }
}

void Controle_Cursor::on_alarm(int timer) {
    if (timer == kTimerContinues)
        contar_continues();
    else if (timer == kSair)
        Escurecer_Tela(*this, kSair, "rm_Menu_Personagens");
}

void Controle_Cursor::on_step() {
    // The dialogs are asked again for each slot, so one opened by slot 1 already takes the buttons
    // of slots 2 to 4 in the same step.
    for (int slot = 1; slot <= 4; ++slot)
        if (!ler_dialogos(slot)) ler_grade(slot);
}

void Controle_Cursor::ler_grade(int slot) {
    engine::World& w = world();
    Estado_Jogo& e = estado(w);
    auto apertou = [&](int botao) { return Checar_Botao(w, slot, Modo::Pressionado, botao); };
    const int cursor = int(std::lround(e.identificador));
    if (apertou(Botao::O)) {
        tocar(w, "snd_Confirma_Opcao");
        if (!no_ultimo_mundo(e)) entrar_na_fase();
    }
    // Returns at once, so the press that opens the dialog cannot also move the cursor, leave or
    // change world.
    if (apertou(Botao::U)) {
        tocar(w, "snd_Confirma_Opcao");
        erase_data = 1;
        return;
    }
    // A move past either end is refused, not wrapped: Up from 3 would give -3 and does nothing,
    // while Right from 5 goes on to 6, the start of the next row.
    if (apertou(Botao::Direita) && cursor + 1 < kFases) mover_cursor(cursor + 1);
    if (apertou(Botao::Esquerda) && cursor - 1 >= 0) mover_cursor(cursor - 1);
    if (apertou(Botao::Cima) && cursor - kPorLinha >= 0) mover_cursor(cursor - kPorLinha);
    if (apertou(Botao::Baixo) && cursor + kPorLinha < kFases) mover_cursor(cursor + kPorLinha);
    if (apertou(Botao::A)) {
        tocar(w, "snd_Cancela_Opcao");
        set_timer(kSair, 1);
    }
    if (apertou(Botao::R1))
        trocar_mundo(1);
    else if (apertou(Botao::L1))
        trocar_mundo(-1);
}

void Controle_Cursor::mover_cursor(int destino) {
    estado(world()).identificador = destino;
    tocar(world(), "snd_Muda_Opcao");
}

void Controle_Cursor::trocar_mundo(int passo) {
    Estado_Jogo& e = estado(world());
    // Wraps at both ends: with mundo_max at 4, forward from 4 gives 0 and back from 0 gives 4.
    if (passo > 0)
        e.mundo_selecionado =
            num::ge(e.mundo_selecionado, e.mundo_max) ? 0 : e.mundo_selecionado + 1;
    else
        e.mundo_selecionado =
            num::le(e.mundo_selecionado, 0) ? e.mundo_max : e.mundo_selecionado - 1;
    tocar(world(), "snd_Muda_Opcao");
    // Each world has its own row and column counts, so the buttons are made anew; the cursor keeps
    // its number.
    world().fire_user_event(*this, kMontarGrade);
}

void Controle_Cursor::entrar_na_fase() {
    const Estado_Jogo& e = estado(world());
    // The button does the entering, since it checks whether its own level is locked.
    for (Botao_Fase* b : world().all_of<Botao_Fase>())
        if (num::eq(b->fase, e.identificador)) world().fire_user_event(*b, kEntrar);
}

void Controle_Cursor::on_draw(engine::Canvas& canvas) {
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    const engine::Rect& v = w.view().area;
    const std::string nome = kNomesDosMundos[mundo_mostrado(e)];
    const double y = v.y + v.h * 0.1, meia = largura_texto(nome) / 2;
    canvas.text(v.x + v.w / 2, y, nome, engine::kWhite);
    canvas.sprite(e.botoes_draw, 9, v.x + v.w / 2 - meia - 60, y);
    canvas.sprite(e.botoes_draw, 10, v.x + v.w / 2 + meia + 60, y);
}

void Controle_Cursor::on_draw_screen(engine::Canvas& canvas) {
    if (sim(mostrar_menu_continues))
        desenhar_continues(canvas);
    else if (sim(erase_data))
        desenhar_apagar(canvas);
    else
        desenhar_rodape(canvas);
}

void Controle_Cursor::desenhar_continues(engine::Canvas& canvas) {
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    const engine::Rect caixa = caixa_da_tela(w);
    desenhar_painel(canvas, w, kCentroX, kCentroY);
    const double titulo = caixa.y + 2 * kAlturaTexto;
    canvas.text(kCentroX, titulo, "Continues Used", engine::kBlack);
    for (std::size_t i = 0; i < jogador_continue.size() && jogador_continue[i] >= 0; ++i) {
        const int p = jogador_continue[i];
        texto_em_duas_cores(canvas, kCentroX, titulo + double(i + 1) * kAlturaTexto * 1.2,
                            "Player " + std::to_string(p + 1), cor_do_jogador(p),
                            " = " + std::to_string(int(e.continues_usados[p])));
    }
    // Until the count is done the panel ignores the button, so the prompt is held back.
    if (!continues_contados()) return;
    const std::string fechar = "Press           to close";
    const double y = caixa.bottom() - 1.5 * kAlturaTexto;
    canvas.text(kCentroX, y, fechar, engine::kBlack);
    // The picture sits in the run of spaces inside the prompt, found by measuring the prompt's
    // first part from its left end. If the wording or the spaces change, the measured part must
    // change with them.
    canvas.sprite(e.botoes_draw, 0,
                  kCentroX - largura_texto(fechar) / 2 + largura_texto("Press      "), y);
}

void Controle_Cursor::desenhar_apagar(engine::Canvas& canvas) {
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    const engine::Rect caixa = caixa_da_tela(w);
    desenhar_painel(canvas, w, kCentroX, kCentroY);
    canvas.text(kCentroX, caixa.y + 1.5 * kAlturaTexto, "Erase Data?", engine::kBlack);
    canvas.text(kCentroX, kCentroY - kAlturaTexto / 2,
                "Are you sure#you want to erase#all the player data?", engine::kBlack);
    const double y = caixa.bottom() - 1.5 * kAlturaTexto;
    const double esquerda = caixa.x + caixa.w / 4, direita = caixa.right() - caixa.w / 4;
    canvas.sprite(e.botoes_draw, 2, esquerda - largura_texto("Confirm") / 2 - 40, y);
    canvas.text(esquerda, y, "Confirm", engine::kBlack);
    canvas.sprite(e.botoes_draw, 3, direita - largura_texto("Cancel") / 2 - 40, y);
    canvas.text(direita, y, "Cancel", engine::kBlack);
}

void Controle_Cursor::desenhar_rodape(engine::Canvas& canvas) {
    engine::World& w = world();
    const Estado_Jogo& e = estado(w);
    if (no_ultimo_mundo(e)) {
        canvas.text(kCentroX, 800, "THIS LEVELS WILL BE AVALIABLE ON THE NEXT UPDATE!",
                    engine::kWhite);
    } else {
        desenhar_painel(canvas, w, kCentroX, 800, 0.5, 0.2);
        const int cursor = int(std::lround(e.identificador)), m = mundo_mostrado(e);
        // on_create can leave the cursor at kFases after the last level, and that index has no
        // cherries to look up.
        if (cursor >= 0 && cursor < kFases) {
            const engine::SpriteId cereja = w.sprite("spr_Cherry");
            const double achadas[] = {e.fase_cherry0[cursor][m], e.fase_cherry1[cursor][m],
                                      e.fase_cherry2[cursor][m]};
            for (int i = 0; i < 3; ++i)
                canvas.sprite(cereja, sim(achadas[i]) ? 0 : 1, kCentroX + (i - 1) * 90, 800);
        }
    }
    const std::string apagar = "Erase Data";
    // Keeps the right end of the words at 1720: at a width of 200 their centre is 1620 and the
    // picture stands at 1480.
    const double x = 1720 - largura_texto(apagar) / 2;
    canvas.text(x, 930, apagar, engine::kWhite);
    canvas.sprite(e.botoes_draw, 1, x - largura_texto(apagar) / 2 - 40, 930);
}

// ---------------------------------------------------------------- level buttons

void Botao_Fase::on_create() {
    image_speed = 0;
}

bool Botao_Fase::bloqueada() {
    const Estado_Jogo& e = estado(world());
    return sim(e.fase_bloqueada[std::clamp(int(fase), 0, kFases - 1)][mundo_mostrado(e)]);
}

void Botao_Fase::on_user(int event) {
    if (event == kEntrar && !bloqueada()) set_timer(kEntrar, 1);
}

void Botao_Fase::on_alarm(int timer) {
    // Nothing is written and the room stays until Escurecer_Tela returns true.
    if (timer != kEntrar || !Escurecer_Tela(*this, kEntrar)) return;
    Estado_Jogo& e = estado(world());
    const int f = std::clamp(int(fase), 0, kFases - 1), m = mundo_mostrado(e);
    e.fase_selecionada = e.fase[f][m];
    // The zero-based index is kept because on_create places the cursor from it.
    e.numero_fase_selecionada = f;
    world().goto_room(sala_de_entrada(f, m));
}

void Botao_Fase::on_draw(engine::Canvas& canvas) {
    const Estado_Jogo& e = estado(world());
    const bool fechada = bloqueada();
    canvas.sprite(sprite_index, fechada ? 2 : 0, x, y);
    if (num::eq(e.identificador, fase)) canvas.sprite(sprite_index, 1, x, y);
    // A locked level shows its padlock alone.
    if (!fechada) canvas.text(x, y, std::to_string(int(fase) + 1), engine::kBlack);
}

}  // namespace game
