/*
 * Helpers for the screens, which keep no state of their own: they measure text and sprites,
 * convert the pointer's position, start sounds and look up texts. Touch is turned into slot 1's
 * bound keys, so the ordinary button queries pick it up. Sizes come from the instance's current
 * sprite and ignore its scale.
 */
#include "game/frontend/tela.hpp"

#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"

namespace game {

namespace {

// Null when the instance has no valid sprite; the size and origin functions then answer 0.
const engine::SpriteInfo* figura(const engine::Instance& inst) {
    const engine::SpriteRegistry& sprites = inst.world().sprites();
    return sprites.valid(inst.sprite_index) ? &sprites.get(inst.sprite_index) : nullptr;
}

}  // namespace

// Measures the longest line, with # as the line break. "AB#ABCD" counts 4, so at scale 1 it is 4 *
// 44 * 0.52 = 91.52 wide. It counts bytes, so a character stored in several bytes counts several
// times.
double largura_texto(std::string_view texto, double escala) {
    std::size_t linha = 0, maior = 0;
    for (char c : texto) {
        linha = c == '#' ? 0 : linha + 1;
        maior = std::max(maior, linha);
    }
    return double(maior) * kAlturaTexto * 0.52 * escala;
}

engine::Color cor_do_jogador(int slot) {
    static constexpr engine::Color kCores[] = {
        engine::Color::hex(0xFF0000), engine::Color::hex(0x0000FF), engine::Color::hex(0xFFFF00),
        engine::Color::hex(0x008000)};
    return slot >= 0 && slot < 4 ? kCores[slot] : engine::kBlack;
}

bool no_telefone(engine::World& world) {
    return world.device().platform == engine::PlatformKind::Phone;
}

bool algum_gamepad(const Estado_Jogo& e) {
    for (int s = 1; s <= 4; ++s)
        if (e.gamepad[s] > 0.5) return true;
    return false;
}

void tocar(engine::World& world, const char* som) {
    world.audio().play(som);
}

void tocar_musica(engine::World& world, const char* musica) {
    engine::Audio& audio = world.audio();
    engine::SoundId faixa = world.sounds().find(musica);
    if (audio.music_playing() && audio.music_track() == faixa) return;
    audio.music_play(faixa, true);
}

// The pointer is given on a 1920 x 1080 screen and scaled to the view: at 960, with a view
// starting at 100 and 960 wide, it lies at 100 + 480 = 580.
double ponteiro_x(engine::World& world) {
    engine::World& w = world;
    const engine::Rect& v = w.view().area;
    return v.x + w.input().pointer().x * v.w / 1920.0;
}

double ponteiro_y(engine::World& world) {
    engine::World& w = world;
    const engine::Rect& v = w.view().area;
    return v.y + w.input().pointer().y * v.h / 1080.0;
}

double largura_figura(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->width : 0;
}

double altura_figura(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->height : 0;
}

double origem_x(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->origin_x : 0;
}

double origem_y(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->origin_y : 0;
}

// The right and lower edges are excluded, so an instance without a sprite contains no point.
bool na_figura(const engine::Instance& inst, double px, double py) {
    const double w = largura_figura(inst), h = altura_figura(inst);
    return px >= inst.x - w / 2 && px < inst.x + w / 2 && py >= inst.y - h / 2 &&
           py < inst.y + h / 2;
}

// Needs a matching soltar_tecla_slot1 to let the key go.
void pressionar_tecla_slot1(engine::World& world, int botao) {
    world.input().simulate_key_press(tecla(estado(world), 1, botao));
}

void soltar_tecla_slot1(engine::World& world, int botao) {
    world.input().simulate_key_release(tecla(estado(world), 1, botao));
}

const std::string& texto(engine::World& world, int indice) {
    return estado(world).traducao.at(std::size_t(indice));
}

}  // namespace game
