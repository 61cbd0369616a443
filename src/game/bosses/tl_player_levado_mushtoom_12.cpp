#include "engine/timeline.hpp"
#include "engine/world.hpp"
#include "game/bosses/projetil_chefao_4.hpp"
#include "game/player/criatura.hpp"

namespace game {

namespace {

constexpr double kVelocidadeDoTiro = 20, kFuga = 12;
constexpr engine::SoundId kMusicaDoChefe = 4;
// The shot leaves late enough for a player held until the 140th frame to see it coming from
// the edge of the scene's reach, and the run comes after the hold.
constexpr int kPiscadas = 10, kTiro = 120, kMusica = 150, kFugir = 170;

const engine::Color kVermelho = engine::Color::hex(0xFF0000);
const engine::Color kTons[] = {kVermelho, engine::kWhite, kVermelho, engine::kWhite,
                               kVermelho, engine::kWhite, kVermelho, kVermelho};

void tingir(engine::TimelineDef& t, int quadro, engine::Color cor) {
    t.at(quadro, [cor](engine::Instance& i) { i.image_blend = cor; });
}

void mostrar(engine::Instance& i, const char* sprite) {
    i.sprite_index = i.world().sprite(sprite);
}

}  // namespace

// The captured character's scene in the last Mushroom level: silence, a red glow that comes
// and goes, a fire shot at the nearest player, the boss music, and it runs off.
const engine::TimelineDecl tl_PlayerLevado_Mushtoom_12{
    "tl_PlayerLevado_Mushtoom_12", [](engine::TimelineDef& t) {
        t.at(0, [](engine::Instance& i) { i.world().audio().music_stop(); });
        int quadro = 0;
        for (engine::Color cor : kTons) tingir(t, quadro += kPiscadas, cor);
        t.at(kTiro, [](engine::Instance& i) {
            i.image_blend = engine::kWhite;
            Atirar_Fogo(i.world(), i.x, i.y, kVelocidadeDoTiro);
            mostrar(i, "spr_Jogador_Levado_Atingido");
        });
        t.at(kMusica, [](engine::Instance& i) {
            i.world().audio().music_play(kMusicaDoChefe, true);
            mostrar(i, "spr_Jogador_Levado_Parado");
        });
        t.at(kFugir, [](engine::Instance& i) {
            i.image_xscale = 1;
            mostrar(i, "spr_Jogador_Levado_Andando");
            if (auto* c = dynamic_cast<Criatura*>(&i)) {
                c->hs = kFuga;
                c->friccao = 0;
            }
        });
    }};

}  // namespace game
