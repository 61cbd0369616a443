#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/player/criatura.hpp"
#include "game/player/movimento.hpp"
#include "support/jogador.hpp"
#include "support/registries.hpp"
#include "support/running_world.hpp"

namespace playertest {

// The collision families and ground kinds come from the asset files; a test that runs without
// them registers stand-ins with the same names, and the real ones win when they exist.
inline void registrar_familias() {
    auto plain = [](const char* name, const char* parent) {
        if (!engine::types().find(name)) engine::types().add_plain(name, parent);
    };
    plain("Colisor_Pai", "");
    plain("Colisor_Atravessavel", "");
    plain("Escada", "");
    plain("Nadando", "");
    plain("Bloqueio_Reto", "Colisor_Pai");
    plain("Bloqueio_Reto_Vertical", "Colisor_Pai");
    plain("Bloqueio_Angular", "Colisor_Pai");
    plain("Bloqueio_Reto_Atravessavel", "Colisor_Atravessavel");
    plain("Bloqueio_Reto_Gelo", "Colisor_Pai");
    plain("Bloqueio_Reto_Vertical_Gelo", "Colisor_Pai");
    plain("Bloqueio_Angular_Gelo", "Colisor_Pai");
    plain("Bloqueio_Reto_Atravessavel_Gelo", "Colisor_Atravessavel");
    // Pieces of the tests' own rooms: a solid and a one-way platform of no ground kind.
    plain("Teste_Solido", "Colisor_Pai");
    plain("Teste_Plataforma", "Colisor_Atravessavel");
}

// A creature that moves as the player does each frame (friction, horizontal, vertical, out of
// solids) and then runs what the test gives it in place of reading controls.
struct Teste_Criatura : game::Criatura {
    std::function<void(Teste_Criatura&)> controle;
    std::function<void(Teste_Criatura&)> gancho_horizontal, gancho_vertical;
    int passos_horizontais = 0, passos_verticais = 0;

    void on_create() override { game::Inic_Bichos(*this); }
    void on_step() override {
        game::Mudar_Friccao(*this);
        game::Movimento_Horizontal(*this);
        game::Movimento_Vertical(*this);
        game::Sair_Solido(*this);
        if (controle) controle(*this);
    }
    void Interacoes_Horizontal() override {
        ++passos_horizontais;
        if (gancho_horizontal) gancho_horizontal(*this);
    }
    void Interracoes_Vertical() override {
        ++passos_verticais;
        if (gancho_vertical) gancho_vertical(*this);
    }
};

using testsupport::kAbaixoOrigem;
using testsupport::kAcimaOrigem;
using testsupport::kMeioLargura;

// An empty room of 4000 x 2000 that each test fills, with the sprites of pieces of ground of a
// few sizes and slopes, of a creature's bodies, and the player's sounds.
struct SalaTeste : testsupport::Registries, testsupport::RunningWorld {
    static constexpr const char* kSala = "rm_Sala_Movimento";

    engine::SpriteId corpo, bloco, chao, faixa, coluna, pilar, morro_sobe, morro_desce;
    engine::SpriteId corpo_abaixado, corpo_escorregando;

    SalaTeste() {
        registrar_familias();
        corpo = sprite("spr_Teste_Corpo", 70, 90, {17, 10, 53, 90}, 35, 45);
        corpo_abaixado = sprite("spr_Teste_Abaixado", 70, 90, {17, 10, 53, 90}, 35, 45);
        corpo_escorregando = sprite("spr_Teste_Escorregando", 70, 90, {17, 10, 53, 90}, 35, 45);
        bloco = sprite("spr_Teste_Bloco", 32, 32, {0, 0, 32, 32});
        chao = sprite("spr_Teste_Chao", 1024, 32, {0, 0, 1024, 32});
        faixa = sprite("spr_Teste_Faixa", 128, 16, {0, 0, 128, 16});
        coluna = sprite("spr_Teste_Coluna", 1, 32, {0, 0, 1, 32});
        pilar = sprite("spr_Teste_Pilar", 32, 512, {0, 0, 32, 512});
        morro_sobe =
            sprite("spr_Teste_Morro_Sobe", 32, 32, {0, 0, 32, 32}, 0, 0, engine::Shape::SlopeBR);
        morro_desce =
            sprite("spr_Teste_Morro_Desce", 32, 32, {0, 0, 32, 32}, 0, 0, engine::Shape::SlopeBL);
        for (const char* name :
             {"snd_Escorregando_Chao", "snd_Stomp", "snd_Pulo", "snd_Pulo_Agua", "snd_Entrou_Agua",
              "snd_Escorregando", "snd_Atingido", "snd_Morrer", "snd_Jogador_Morto",
              "snd_Criar_Bolha", "snd_Destruir_Bolha", "snd_Poder_Cristal_Verde"})
            add_sound(name, engine::SoundKind::Effect, 20);
        add_sound("mus_Estrela", engine::SoundKind::Music, 600);
        rooms.add(testsupport::empty_room(kSala, -1, 4000, 2000));
        entrar();
    }

    // Makes the world anew in the room, running `jogo` if one is given.
    void entrar(game::Jogo* jogo = nullptr) {
        build(setup(), jogo);
        world->enter_room(kSala);
    }

    engine::SpriteId sprite(const std::string& name, int w, int h, engine::Box box, double ox = 0,
                            double oy = 0, engine::Shape shape = engine::Shape::Box) {
        return add_sprite(name, w, h, {.origin_x = ox, .origin_y = oy, .box = box, .shape = shape});
    }

    engine::Instance* peca(const std::string& type, double x, double y, engine::SpriteId s) {
        engine::Instance* i = world->create(engine::types().get(type), x, y);
        i->sprite_index = s;
        return i;
    }
    engine::Instance* solido(double x, double y, engine::SpriteId s) {
        return peca("Teste_Solido", x, y, s);
    }

    // A 45-degree ramp of n pieces from x0, standing on the row `base`, rising to the right
    // (sobe) or falling to the right, filled below.
    void rampa(double x0, double base, int n, bool sobe) {
        for (int k = 0; k < n; ++k) {
            const double top = base - 32 * (sobe ? k + 1 : n - k);
            solido(x0 + 32 * k, top, sobe ? morro_sobe : morro_desce);
            solido(x0 + 32 * k, top + 32, pilar);
        }
    }

    // A creature whose feet rest on the row `chao_y` (the first row below it).
    Teste_Criatura* criatura(double x, double chao_y) {
        auto* c = world->create<Teste_Criatura>(x, chao_y - kAbaixoOrigem);
        c->sprite_index = corpo;
        c->sprite_abaixado = corpo_abaixado;
        c->sprite_escorregando = corpo_escorregando;
        return c;
    }

    // The x moved in each of `n` frames.
    std::vector<double> passos_x(engine::Instance& i, int n) {
        std::vector<double> out;
        for (int k = 0; k < n; ++k) {
            double before = i.x;
            world->step_frame();
            out.push_back(i.x - before);
        }
        return out;
    }
};

}  // namespace playertest
