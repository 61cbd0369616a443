/*
 * Runs the four cards of character selection on shared state. Who joined, what each shows and who
 * confirmed live in Estado_Jogo by player slot, so a card sees the others' choices as soon as they
 * are written. Each step reads the slot's buttons and moves the card a stage forward or back, and
 * drawing follows the same flags. Leaving stores a destination in opcao and arms timer 0, whose
 * handler changes the room. Pointer input becomes simulated key presses and so takes the
 * keyboard's path.
 */
#include "game/frontend/selecao_personagens.hpp"

#include <string>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/ui/figura.hpp"
#include "game/ui/som.hpp"
#include "game/ui/texto.hpp"
#include "game/ui/toque.hpp"

namespace game {

namespace num = engine::num;

namespace {

// The base and the four cards register the same fields and sprite; a template because each type
// has its own builder.
template <class T>
void campos_do_cartao(engine::TypeBuilder<T>& t) {
    t.field("jogador", &Selecao_Personagens_Pai::jogador);
    t.field("tamanho_botao", &Selecao_Personagens_Pai::tamanho_botao);
    t.field("aumentando", &Selecao_Personagens_Pai::aumentando);
    t.field("alpha_botao", &Selecao_Personagens_Pai::alpha_botao);
    t.field("clareando", &Selecao_Personagens_Pai::clareando);
    t.field("opcao", &Selecao_Personagens_Pai::opcao);
    t.sprite("spr_Selecao_Personagens");
}

const engine::TypeDef<Selecao_Personagens_Pai> pai_def{"Selecao_Personagens_Pai", "",
                                                       [](auto& t) { campos_do_cartao(t); }};
const engine::TypeDef<Personagem_0> p0_def{"Personagem_0", "Selecao_Personagens_Pai",
                                           [](auto& t) { campos_do_cartao(t); }};
const engine::TypeDef<Personagem_1> p1_def{"Personagem_1", "Selecao_Personagens_Pai",
                                           [](auto& t) { campos_do_cartao(t); }};
const engine::TypeDef<Personagem_2> p2_def{"Personagem_2", "Selecao_Personagens_Pai",
                                           [](auto& t) { campos_do_cartao(t); }};
const engine::TypeDef<Personagem_3> p3_def{"Personagem_3", "Selecao_Personagens_Pai",
                                           [](auto& t) { campos_do_cartao(t); }};

constexpr const char* kFrente[] = {"spr_Jogador1_Frente", "spr_Jogador2_Frente",
                                   "spr_Jogador3_Frente", "spr_Jogador4_Frente"};

constexpr engine::Color kVermelho = engine::Color::hex(0xFF0000);
constexpr engine::Color kCinza = engine::Color::hex(0x808080);
constexpr engine::Color kCinzaEscuro = engine::Color::hex(0x404040);
constexpr double kFaixaDoPonteiro = 90;  // the bands beside player 0's card that step
constexpr double kEscalaApagada = 1.2;
constexpr int kParaOMapa = 0, kParaOMenu = 1;

bool sim(double v) {
    return num::truthy(v);
}

}  // namespace

// A number outside 0 to 3 shows character 0's picture, which keeps the index inside kFrente.
engine::SpriteId sprite_de_frente(engine::World& world, int personagem) {
    if (personagem < 0 || personagem > 3) personagem = 0;
    return world.sprite(kFrente[personagem]);
}

void Selecao_Personagens_Pai::on_create() {
    tamanho_botao = 1;
    aumentando = 1;
    image_speed = 0;
}

// Clears the slot's confirmation but leaves the state's jogador and personagem_selecionado alone,
// so the card opens on the stored character and a player already marked as joined stays joined.
void Selecao_Personagens_Pai::iniciar_cartao(int s) {
    Estado_Jogo& e = estado(world());
    image_xscale = 1;
    image_yscale = 1;
    jogador = s;
    sprite_frente = sprite_de_frente(world(), int(e.personagem_selecionado[s]));
    cor_personagem = engine::kWhite;
    alpha_botao = 1;
    clareando = 0;
    e.finalizou_escolha[s] = 0;
}

bool Selecao_Personagens_Pai::entrou() {
    return sim(estado(world()).jogador[slot()]);
}

bool Selecao_Personagens_Pai::confirmou() {
    return sim(estado(world()).finalizou_escolha[slot()]);
}

// A character is taken only while its holder is both joined and confirmed, so two players may
// browse the same one. If player 0 has confirmed character 2, player 1 cannot confirm 2 and has to
// move on.
bool Selecao_Personagens_Pai::disponivel() {
    const Estado_Jogo& e = estado(world());
    for (int p = 0; p < kSlots; ++p)
        if (p != slot() && sim(e.jogador[p]) && sim(e.finalizou_escolha[p]) &&
            num::eq(e.personagem_selecionado[p], e.personagem_selecionado[slot()]))
            return false;
    return true;
}

// Slots that have not joined are skipped, so the answer is also true when nobody has joined.
bool Selecao_Personagens_Pai::todos_confirmaram(bool contar_este) {
    const Estado_Jogo& e = estado(world());
    for (int p = 0; p < kSlots; ++p)
        if ((contar_este || p != slot()) && sim(e.jogador[p]) && !sim(e.finalizou_escolha[p]))
            return false;
    return true;
}

void Selecao_Personagens_Pai::on_step() {
    pulsar();
    ler_confirmar();
    ler_cancelar();
    ler_trocar();
    piscar();
    // Has to follow pulsar, which has just changed the size: a confirmed card stands still at
    // scale 1.
    if (entrou() && confirmou()) tamanho_botao = 1;
}

// Swings between 1 and 1.1 by 0.01, about ten steps each way; aumentando keeps the direction
// between steps.
void Selecao_Personagens_Pai::pulsar() {
    if (sim(aumentando)) {
        tamanho_botao += 0.01;
        if (num::ge(tamanho_botao, 1.1)) aumentando = 0;
    } else {
        tamanho_botao -= 0.01;
        if (num::le(tamanho_botao, 1)) aumentando = 1;
    }
}

// The same swing for opacity: from 1 down to 0.3 by 0.05 takes about fourteen steps, and as many
// back.
void Selecao_Personagens_Pai::piscar() {
    if (!sim(clareando)) {
        alpha_botao -= 0.05;
        if (num::le(alpha_botao, 0.3)) clareando = 1;
    } else {
        alpha_botao += 0.05;
        if (num::ge(alpha_botao, 1)) clareando = 0;
    }
}

// One button serves three stages, and the else-if chain lets a press advance only one: join,
// confirm, leave for the map. On a taken character the press sounds but changes nothing.
void Selecao_Personagens_Pai::ler_confirmar() {
    if (!Checar_Botao(world(), slot() + 1, Modo::Pressionado, Botao::O)) return;
    Estado_Jogo& e = estado(world());
    tocar(world(), "snd_Confirma_Opcao");
    if (!entrou())
        e.jogador[slot()] = 1;
    else if (!confirmou()) {
        if (disponivel()) e.finalizou_escolha[slot()] = 1;
    } else if (todos_confirmaram(false))
        sair(kParaOMapa);
}

// Undoes the stages in reverse: the first press frees a confirmed character, the next takes the
// player out, and one from a card that has not joined leads to the menu.
void Selecao_Personagens_Pai::ler_cancelar() {
    if (!Checar_Botao(world(), slot() + 1, Modo::Pressionado, Botao::A)) return;
    Estado_Jogo& e = estado(world());
    tocar(world(), "snd_Cancela_Opcao");
    if (confirmou())
        e.finalizou_escolha[slot()] = 0;
    else if (entrou())
        e.jogador[slot()] = 0;
    else
        sair(kParaOMenu);
}

// While choosing, the card makes four button queries a step, and each runs the slot's stick timer
// down by one. At 60 steps a second the timer starts at 60, so a held stick changes the character
// about every 15 steps.
void Selecao_Personagens_Pai::ler_trocar() {
    if (!entrou() || confirmou()) return;
    if (Checar_Botao(world(), slot() + 1, Modo::Pressionado, Botao::Esquerda))
        trocar_personagem(-1);
    if (Checar_Botao(world(), slot() + 1, Modo::Pressionado, Botao::Direita)) trocar_personagem(1);
}

// max_personagens is the last number, not a count: with 3, going right from 3 gives 0 and going
// left from 0 gives 3.
void Selecao_Personagens_Pai::trocar_personagem(int passo) {
    Estado_Jogo& e = estado(world());
    double& p = e.personagem_selecionado[slot()];
    if (passo < 0)
        p = num::le(p, 0) ? e.max_personagens : p - 1;
    else
        p = num::ge(p, e.max_personagens) ? 0 : p + 1;
    sprite_frente = sprite_de_frente(world(), int(p));
    cor_personagem = engine::kWhite;
    tocar(world(), "snd_Muda_Opcao");
}

// The destination has to be stored before the timer fires, since on_alarm picks the room from it.
void Selecao_Personagens_Pai::sair(int destino) {
    opcao = destino;
    set_timer(0, 1);
}

void Selecao_Personagens_Pai::on_alarm(int timer) {
    // The room stays until Escurecer_Tela answers true.
    if (timer != 0 || !Escurecer_Tela(*this, 0)) return;
    const Estado_Jogo& e = estado(world());
    if (num::eq(opcao, kParaOMapa)) {
        if (const engine::RoomDef* mapa = world().rooms().find(e.room_Mundo[int(e.mundo_Atual)]))
            world().goto_room(mapa->name);
    } else {
        world().goto_room("rm_Menu_Principal");
    }
}

// The pointer plays player 0 by pressing slot 1's keys.
void Selecao_Personagens_Pai::on_pointer(const engine::PointerEvent& ev) {
    if (slot() != 0 || ev.over) return;
    engine::World& w = world();
    if (ev.phase == engine::PointerPhase::Released) {
        // Releases all three keys because the press does not record which one it used.
        for (int b : {Botao::Esquerda, Botao::Direita, Botao::O}) soltar_tecla_slot1(w, b);
        return;
    }
    if (ev.phase != engine::PointerPhase::Pressed) return;
    const engine::Box caixa = bbox();
    const bool no_cartao =
        ev.x >= caixa.left && ev.x < caixa.right && ev.y >= caixa.top && ev.y < caixa.bottom;
    // Once player 0 has confirmed, a press anywhere counts as O; before that it has to hit the
    // card.
    if ((entrou() && confirmou()) || no_cartao) pressionar_tecla_slot1(w, Botao::O);
    if (std::abs(ev.y - y) > origem_y(*this)) return;
    // With x 500, origin 100 and width 200 the picture spans 400 to 600, so the left band runs
    // from 310 up to 400 and the right one from just past 600 to 690.
    const double esquerda = x - origem_x(*this), direita = esquerda + largura_figura(*this);
    if (ev.x >= esquerda - kFaixaDoPonteiro && ev.x < esquerda)
        pressionar_tecla_slot1(w, Botao::Esquerda);
    else if (ev.x > direita && ev.x <= direita + kFaixaDoPonteiro)
        pressionar_tecla_slot1(w, Botao::Direita);
}

void Selecao_Personagens_Pai::on_draw(engine::Canvas& canvas) {
    const std::string etiqueta = "P" + std::to_string(slot() + 1);
    const double base = y - origem_y(*this) + altura_figura(*this);
    const double y_etiqueta = base + kAlturaTexto / 2;
    if (entrou()) {
        const bool livre = disponivel();
        // Only a character that is still free pulses; a taken one is grey at a fixed size.
        if (livre) {
            draw_self(canvas);
            canvas.sprite(sprite_frente, 0, x, y, tamanho_botao, tamanho_botao, 0, cor_personagem);
            canvas.text(x, y_etiqueta, etiqueta, kVermelho);
        } else {
            canvas.sprite(sprite_index, 0, x, y, 1, 1, 0, kCinza);
            canvas.sprite(sprite_frente, 0, x, y, kEscalaApagada, kEscalaApagada, 0, kCinza);
            canvas.text(x, y_etiqueta, etiqueta, kCinza);
        }
        if (!confirmou()) desenhar_setas(canvas);
    } else {
        canvas.sprite(sprite_index, 0, x, y, 1, 1, 0, kCinzaEscuro);
        canvas.sprite(sprite_frente, 0, x, y, kEscalaApagada, kEscalaApagada, 0, kCinzaEscuro);
        desenhar_convite(canvas);
    }
    if (slot() == 0) {
        bool alguem = false;
        for (double j : estado(world()).jogador) alguem |= sim(j);
        if (alguem && todos_confirmaram(true)) {
            const engine::Rect& v = world().view().area;
            canvas.text(v.x + v.w / 2, v.y + v.h * 0.9 - kAlturaTexto / 2, texto(world(), 31),
                        engine::kWhite);
        }
    }
}

void Selecao_Personagens_Pai::desenhar_setas(engine::Canvas& canvas) {
    const double esquerda = x - origem_x(*this), direita = esquerda + largura_figura(*this);
    if (slot() == 0) {
        // The arrows' inner edges stand 20 pixels off the picture.
        const engine::SpriteId toque = world().sprite("spr_Toque");
        // Stays 0 if the sprite is not valid, so no width is looked up. A width of 64 gives 32 and
        // puts the arrow 52 pixels outside the picture.
        double meia = 0;
        if (world().sprites().valid(toque)) meia = world().sprites().get(toque).width / 2.0;
        canvas.sprite(toque, 3, esquerda - 20 - meia, y, 1, 1, 0, engine::kWhite, alpha_botao);
        canvas.sprite(toque, 4, direita + 20 + meia, y, 1, 1, 0, engine::kWhite, alpha_botao);
        return;
    }
    const engine::SpriteId botoes = estado(world()).botoes_draw;
    canvas.sprite(botoes, 6, esquerda, y, 0.5, 0.5);
    canvas.sprite(botoes, 8, direita, y, 0.5, 0.5);
}

// Player 0 is shown the touch picture and a slot with a gamepad its button glyph. A slot without
// one gets text 36 alone and returns before the label below the card.
void Selecao_Personagens_Pai::desenhar_convite(engine::Canvas& canvas) {
    const Estado_Jogo& e = estado(world());
    const std::string etiqueta = "P" + std::to_string(slot() + 1);
    const double base = y - origem_y(*this) + altura_figura(*this);
    const double acima = y - kAlturaTexto, abaixo = y + 50;
    if (slot() == 0) {
        canvas.text(x, acima, texto(world(), 9), engine::kWhite, alpha_botao);
        canvas.sprite(world().sprite("spr_Toque"), 1, x, abaixo, 1, 1, 0, engine::kWhite,
                      alpha_botao);
    } else if (sim(e.gamepad[slot() + 1])) {
        canvas.text(x, acima, texto(world(), 9), engine::kWhite, alpha_botao);
        canvas.sprite(e.botoes_draw, 0, x, abaixo, 0.7, 0.7, 0, engine::kWhite, alpha_botao);
    } else {
        canvas.text(x, y, texto(world(), 36), engine::kWhite, alpha_botao);
        return;
    }
    canvas.text(x, base + kAlturaTexto / 2, etiqueta, kCinzaEscuro);
}

}  // namespace game
