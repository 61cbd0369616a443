/*
 * Runs the power crystals from release to pickup. Soltar_Cristais creates them and writes their
 * starting hs; a floating crystal then moves itself, sliding on hs in on_step and bobbing on
 * vspeed in on_alarm, while quadros_ paces its trail. Touching a player leads through
 * tocar_jogador to Pegar_Cristal, which applies the effect before the crystal is destroyed. Looks,
 * powers and release speeds sit in constant tables, picked by the Cristal value or by the
 * crystal's place in the release.
 */
#include "game/powerups/cristais.hpp"

#include <cmath>
#include <vector>

#include "engine/numbers.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

namespace {

// Shared by the five floating types. hs has to be listed as a field because Soltar_Cristais sets
// it by name; without the entry the write would fail and the crystal would not slide.
template <class T>
void descrever(engine::TypeBuilder<T>& t) {
    t.sprite("spr_Power_Ups")
        .field("hs", &Cristal_Flutuante::hs)
        .contact("Jogador", &Cristal_Flutuante::tocar_jogador);
}

}  // namespace

const engine::TypeDef<Cristal_Verde> cristal_verde_def{"Cristal_Verde", "",
                                                       [](auto& t) { descrever(t); }};
const engine::TypeDef<Cristal_Vermelho> cristal_vermelho_def{"Cristal_Vermelho", "",
                                                             [](auto& t) { descrever(t); }};
const engine::TypeDef<Cristal_Azul> cristal_azul_def{"Cristal_Azul", "",
                                                     [](auto& t) { descrever(t); }};
const engine::TypeDef<Cristal_Amarelo> cristal_amarelo_def{"Cristal_Amarelo", "",
                                                           [](auto& t) { descrever(t); }};
const engine::TypeDef<Cristal_Iluminacao> cristal_iluminacao_def{"Cristal_Iluminacao", "",
                                                                 [](auto& t) { descrever(t); }};

namespace {

using engine::Color;
using engine::ParticleShape;

constexpr int kTimerVirar = 1;

// How each floating crystal looks and bobs: its frame of the crystal sprite, its rise at the
// start, the frames to its first turn, its bobbing speed, and when its trail starts (-1: none).
struct Flutuacao {
    int frame;
    double subida;
    double primeira_virada;  // seconds
    double velocidade;
    double rastro_desde;  // seconds
    bool para_ao_virar;   // each turn also stops any sideways engine motion
};

const Flutuacao& flutuacao(Cristal c) {
    static const Flutuacao verde{0, 0, 1, 2, -1, false};
    static const Flutuacao vermelho{1, 4, 1, 2, 0.5, false};
    static const Flutuacao azul{2, 4, 1, 2, 0.5, false};
    static const Flutuacao amarelo{3, 4, 1.5, 2, 0, false};
    static const Flutuacao luz{6, 4, 1.5, 4, 0, true};
    switch (c) {
        case Cristal::Vermelho:
            return vermelho;
        case Cristal::Azul:
            return azul;
        case Cristal::Amarelo:
            return amarelo;
        case Cristal::Iluminacao:
            return luz;
        // Green is the only floating crystal that lands here.
        default:
            return verde;
    }
}

engine::ParticleType rastro_de(Cristal c) {
    engine::ParticleType t;
    t.shape = ParticleShape::Disk;
    t.size = {0.15, 0.25, -0.005};
    t.alphas = {1, 0};
    t.life_min = 20;
    t.life_max = 30;
    t.speed = {0.5, 1.5, 0};
    switch (c) {
        case Cristal::Vermelho:
            t.shape = ParticleShape::Flare;
            t.colors = {Color::hex(0xFF0000), Color::hex(0xFFA040), Color::hex(0xFF0000)};
            t.direction = {90, 90, 0};
            break;
        case Cristal::Azul:
            t.colors = {Color::hex(0x0000FF), engine::kWhite, Color::hex(0x0000FF)};
            t.direction = {0, 360, 0};
            t.gravity = 0.05;
            t.gravity_direction = 90;
            break;
        case Cristal::Amarelo:
            t.colors = {Color::hex(0xFFFF00), engine::kWhite, Color::hex(0xFFFF00)};
            t.direction = {200, 250, 0};
            break;
        // In practice this is the light crystal: green has no trail, so rastro returns before
        // asking for one.
        default:
            t.colors = {engine::kWhite};
            t.direction = {200, 250, 0};
            break;
    }
    return t;
}

const char* nome_rastro(Cristal c) {
    switch (c) {
        case Cristal::Vermelho:
            return "rastro_cristal_vermelho";
        case Cristal::Azul:
            return "rastro_cristal_azul";
        case Cristal::Amarelo:
            return "rastro_cristal_amarelo";
        default:
            return "rastro_cristal_luz";
    }
}

}  // namespace

// hs is cleared here, so a release speed has to be written after creation, as Soltar_Cristais
// does.
void Cristal_Flutuante::on_create() {
    const Flutuacao& f = flutuacao(cristal());
    image_speed = 0;
    image_index = f.frame;
    hs = 0;
    // y grows downwards, so the minus sign makes the crystal rise. Green has a rise of 0 and hangs
    // still until its first turn.
    vspeed = -f.subida;
    set_timer(kTimerVirar, f.primeira_virada * world().room_speed());
}

void Cristal_Flutuante::on_alarm(int timer) {
    if (timer != kTimerVirar) return;
    const Flutuacao& f = flutuacao(cristal());
    // Any speed that is not upward turns upward. Red goes from -4 to 2, then -2, then 2 again;
    // green starts at 0, so its first turn sends it up at -2.
    vspeed = num::lt(vspeed, 0) ? f.velocidade : -f.velocidade;
    // hspeed is separate from hs, so a slide driven by hs goes on through the turn.
    if (f.para_ao_virar) hspeed = 0;
    // Set again at each turn, one second ahead, to keep the bobbing going; only the first turn
    // uses its own delay from the table.
    set_timer(kTimerVirar, world().room_speed());
}

void Cristal_Flutuante::on_step() {
    deslizar();
    rastro();
    // Counted after the trail is handled, so the first step is frame 0.
    ++quadros_;
}

// A crystal released at 10 slides 55 px, one at 18 slides 171; a wall stops it at once.
void Cristal_Flutuante::deslizar() {
    engine::World& w = world();
    const int s = num::sign(hs);
    // The count is fixed before the loop, and the walk goes pixel by pixel so that a fast crystal
    // cannot jump over a thin wall. At an hs of 18 it tests 18 positions in one step.
    const int passos = int(num::round_half_away(std::fabs(hs)));
    for (int i = 0; i < passos; ++i) {
        // One-way platforms block the slide sideways just as solids do.
        if (w.place_meeting(*this, x + s, y, Colisor_Pai()) ||
            w.place_meeting(*this, x + s, y, Colisor_Atravessavel())) {
            hs = 0;
            break;
        }
        x += s;
    }
    // Slows by 1 a frame and is clamped at 0, so a fractional speed such as 0.4 ends at rest
    // instead of changing sign. After a wall hs is already 0 and neither branch runs.
    if (num::gt(hs, 0))
        hs = std::max(0.0, hs - 1);
    else if (num::lt(hs, 0))
        hs = std::min(0.0, hs + 1);
}

// One particle every other frame once the trail has started.
void Cristal_Flutuante::rastro() {
    const Flutuacao& f = flutuacao(cristal());
    if (f.rastro_desde < 0) return;
    const int desde = int(f.rastro_desde * world().room_speed());
    // With a start of 0.5 seconds at 60 frames a second, desde is 30 and particles appear at
    // frames 30, 32, 34 and so on.
    if (quadros_ < desde || (quadros_ - desde) % 2 != 0) return;
    engine::World& w = world();
    const Cristal c = cristal();
    explodir_efeito(w, tipo_efeito(w, nome_rastro(c), [c] { return rastro_de(c); }), {x, x, y, y},
                    1);
}

void Cristal_Flutuante::tocar_jogador(Jogador& j) {
    Pegar_Cristal(j, cristal());
    destroy();
}

namespace {

struct Poder_Do_Cristal {
    // The -2 is only a marker: Pegar_Cristal returns for the star before it would copy this value.
    int power_up;  // -2: the star, which leaves the power alone
    Color cor;
    ParticleShape forma;
    std::vector<Color> cores;
    // False for the light, whose power goes with that flag, and for the star, which leaves the
    // current power in place.
    bool apaga_luz;  // the lighting's flag for enemies is cleared
};

const Poder_Do_Cristal& poder(Cristal c) {
    static const Poder_Do_Cristal verde{
        Poder::Verde,
        Color{171, 225, 147},
        ParticleShape::Disk,
        {Color::hex(0x008000), engine::kWhite, Color::hex(0x008000)},
        true};
    static const Poder_Do_Cristal estrela{
        -2,
        engine::kWhite,
        ParticleShape::Star,
        {Color::hex(0xFFFF00), Color::hex(0xFFA040), Color::hex(0xFFFF00)},
        false};
    static const Poder_Do_Cristal vermelho{
        Poder::Vermelho,
        Color{241, 165, 115},
        ParticleShape::Flare,
        {Color::hex(0xFF0000), Color::hex(0xFFA040), Color::hex(0xFFFF00)},
        true};
    static const Poder_Do_Cristal azul{Poder::Azul,
                                       Color{120, 202, 237},
                                       ParticleShape::Smoke,
                                       {Color::hex(0x0000FF), engine::kWhite, Color::hex(0x0000FF)},
                                       true};
    static const Poder_Do_Cristal amarelo{
        Poder::Amarelo,
        Color{255, 229, 127},
        ParticleShape::Disk,
        {Color::hex(0xFFFF00), engine::kWhite, Color::hex(0xFFFF00)},
        true};
    static const Poder_Do_Cristal luz{
        Poder::Luz, engine::kBlack, ParticleShape::Disk, {engine::kWhite}, false};
    switch (c) {
        case Cristal::Verde:
            return verde;
        case Cristal::Estrela:
            return estrela;
        case Cristal::Vermelho:
            return vermelho;
        case Cristal::Azul:
            return azul;
        case Cristal::Amarelo:
            return amarelo;
        default:
            return luz;
    }
}

constexpr int kSegundosEstrela = 15;

void explosao_de_poder(Jogador& j, const Poder_Do_Cristal& p) {
    engine::World& w = j.world();
    const int tipo = j.particulas.tipos[Particula::Poder];
    if (!tipo) return;
    // All powers share the player's single Poder type, so its shape and colours must be rewritten
    // before each burst or it would show those of the last crystal taken.
    engine::ParticleType& t = w.particles().type(tipo);
    t.shape = p.forma;
    t.colors = p.cores;
    const engine::Box b = j.bbox();
    // The burst spans the width of the collision box and 35 pixels above and below the player's y,
    // whatever the height of the box.
    j.particulas.explodir(w, Particula::Poder, {b.left, b.right, j.y - 35, j.y + 35}, 18);
}

}  // namespace

void Pegar_Cristal(Jogador& j, Cristal c) {
    const Poder_Do_Cristal& p = poder(c);
    explosao_de_poder(j, p);
    engine::World& w = j.world();
    w.audio().play("snd_Power_Up");
    // The star runs alongside the current power: returning here leaves power_up, cor and the
    // enemies' light untouched. Taking another star sets the timer to the full 15 seconds, without
    // adding what was left.
    if (c == Cristal::Estrela) {
        j.estrela = 1;
        j.set_timer(TimerJogador::Estrela, kSegundosEstrela * w.room_speed());
        return;
    }
    j.power_up = p.power_up;
    j.cor = p.cor;
    // Taking green, red, blue or yellow replaces any light power this player had, so the enemies'
    // light goes out with it.
    if (p.apaga_luz) iluminar_inimigos(w, 0);
}

namespace {

const engine::ObjectType& tipo_do_cristal(Cristal c) {
    switch (c) {
        case Cristal::Verde:
            return engine::type<Cristal_Verde>();
        case Cristal::Vermelho:
            return engine::type<Cristal_Vermelho>();
        case Cristal::Azul:
            return engine::type<Cristal_Azul>();
        case Cristal::Amarelo:
            return engine::type<Cristal_Amarelo>();
        case Cristal::Estrela:
            return engine::type<Cristal_Estrela>();
        default:
            return engine::type<Cristal_Iluminacao>();
    }
}

constexpr double kAcimaDoBloco = 70;

// Where crystal k (from 1) of n starts and how fast, as the block spreads them.
struct Saida {
    double dx, hs;
};

// A lone crystal gets no sideways speed. With three players the speeds are -10, 10 and -18, so the
// crystals part to both sides and the third slides further; from the fifth on, the pattern repeats
// because (5 - 1) % 4 is 0 again.
Saida saida_flutuante(int k, int n) {
    static constexpr double kHs[] = {-10, 10, -18, 18};
    if (k == 1 && n == 1) return {0, 0};
    return {0, kHs[(k - 1) % 4]};
}

// A lone star starts at the centre with speed 7. Otherwise the first two start 80 pixels to either
// side, heading outwards at 3, and the next two leave from the centre in opposite directions.
Saida saida_estrela(int k, int n) {
    static constexpr Saida kSaidas[] = {{-80, -3}, {80, 3}, {0, 3}, {0, -3}};
    if (k == 1 && n == 1) return {0, 7};
    return kSaidas[(k - 1) % 4];
}

}  // namespace

void Soltar_Cristais(engine::World& w, Cristal c, double x, double y) {
    // Players are counted at the moment of release; with none in the level, no crystal is created.
    const int n = w.count<Jogador>();
    for (int k = 1; k <= n; ++k) {
        const Saida s = c == Cristal::Estrela ? saida_estrela(k, n) : saida_flutuante(k, n);
        engine::Instance* cristal = w.create(tipo_do_cristal(c), x + s.dx, y - kAcimaDoBloco);
        // Goes through the field table because create is given a type chosen at run time and its
        // result is held as a plain Instance, which lets one loop serve floating crystals and
        // stars.
        escrever_campo(*cristal, "hs", s.hs);
    }
}

}  // namespace game
