#include "fase_de_teste.hpp"

#include "engine/numbers.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"

namespace game::teste {

namespace {

// A cherry as the level sees it: removing it counts it as taken.
struct Cherry_Substituta : engine::Instance {
    int numero = 0;
    void on_destroy() override {
        Controle_Fase* c = controle_fase(world());
        if (!c) return;
        int* flags[] = {&c->temp_cherry0, &c->temp_cherry1, &c->temp_cherry2};
        if (numero >= 0 && numero < 3) *flags[numero] = 1;
    }
};

template <class T, class F>
void registrar_se_falta(const char* nome, const char* pai, const char* sprite, F&& campos) {
    if (engine::types().find(nome)) return;
    engine::ObjectType& t = engine::types().add(nome, pai, [] { return std::make_unique<T>(); });
    t.sprite = sprite;
    engine::TypeBuilder<T> b(t);
    campos(b);
}

void simples(const char* nome, const char* pai, const char* sprite = "") {
    if (!engine::types().find(nome)) engine::types().add_plain(nome, pai, sprite);
}

void registrar_tipos() {
    simples("Colisor_Pai", "");
    simples("Colisor_Atravessavel", "");
    simples("Escada", "");
    simples("Nadando", "");
    for (const char* chao :
         {"Bloqueio_Reto", "Bloqueio_Reto_Vertical", "Bloqueio_Angular", "Bloqueio_Reto_Gelo",
          "Bloqueio_Reto_Vertical_Gelo", "Bloqueio_Angular_Gelo"})
        simples(chao, "Colisor_Pai", "spr_Teste_Chao");
    simples("Bloqueio_Reto_Atravessavel", "Colisor_Atravessavel", "spr_Teste_Plataforma");
    simples("Bloqueio_Reto_Atravessavel_Gelo", "Colisor_Atravessavel", "spr_Teste_Plataforma");
    simples("Teste_Chao", "Colisor_Pai", "spr_Teste_Chao");
    simples("Teste_Plataforma", "Colisor_Atravessavel", "spr_Teste_Plataforma");
    simples("Inimigo_Pai", "");
    simples("Teste_Inimigo", "Inimigo_Pai", "spr_Teste_Bloco");
    simples("Arvore", "", "spr_Teste_Bloco");
    simples("Bomba", "", "spr_Teste_Bloco");
    registrar_se_falta<Cherry_Substituta>("Cherry", "", "spr_Teste_Bloco", [](auto& b) {
        b.field("numero", &Cherry_Substituta::numero);
    });
}

engine::SpriteId sprite(engine::SpriteRegistry& r, const std::string& nome, int frames, int w,
                        int h, double ox, double oy, engine::Box box) {
    engine::SpriteInfo s;
    s.name = nome;
    s.frames = frames;
    s.width = w;
    s.height = h;
    s.origin_x = ox;
    s.origin_y = oy;
    s.box = box;
    return r.add(s);
}

void sprites_da_fase(engine::SpriteRegistry& r) {
    sprite(r, "spr_Botoes", 11, 64, 64, 0, 0, {0, 0, 64, 64});
    sprite(r, "spr_Hud", 19, 64, 64, 32, 32, {0, 0, 64, 64});
    sprite(r, "spr_Barras", 2, 200, 24, 0, 0, {0, 0, 200, 24});
    sprite(r, "spr_Toque", 6, 120, 120, 60, 60, {0, 0, 120, 120});
    sprite(r, "spr_Final_Fase", 4, 80, 160, 40, 160, {20, 0, 60, 160});
    sprite(r, "spr_Checkpoint", 4, 60, 120, 30, 120, {10, 0, 50, 120});
    sprite(r, "spr_Checkpoint_1", 4, 60, 120, 30, 120, {10, 0, 50, 120});
    sprite(r, "spr_Tileset_1", 1, 740, 444, 0, 0, {0, 0, 740, 444});
    for (int i = 0; i < 16; ++i)
        sprite(r, "spr_Fundo_" + std::to_string(i), 1, 1920, 1080, 0, 0, {0, 0, 1920, 1080});
    sprite(r, "spr_Teste_Chao", 1, 70, 70, 0, 0, {0, 0, 70, 70});
    sprite(r, "spr_Teste_Plataforma", 1, 70, 20, 0, 0, {0, 0, 70, 20});
    sprite(r, "spr_Teste_Bloco", 1, 40, 40, 20, 20, {0, 0, 40, 40});
    sprite(r, "spr_Teste_Corpo", 1, 70, 90, 35, 45, {17, 10, 53, 90});
    static const char* const kAnimacoes[] = {"Caindo",   "Andando",      "Pulando", "Parado",
                                             "Abaixado", "Escorregando", "Nadando", "Escalando",
                                             "Atingido", "Frente"};
    for (int p = 1; p <= 4; ++p)
        for (const char* a : kAnimacoes)
            sprite(r, "spr_Jogador" + std::to_string(p) + "_" + a, 1, 70, 90, 35, 45,
                   {17, 10, 53, 90});
    sprite(r, "spr_Bolha_2", 1, 120, 120, 60, 60, {20, 20, 100, 100});
}

void sons_da_fase(engine::SoundRegistry& r) {
    auto musica = [&](const std::string& nome, int indice, int quadros) {
        r.add({nome, indice, engine::SoundKind::Music, quadros, ""});
    };
    for (int i = 0; i <= 18; ++i) {
        switch (i) {
            case 6:
                musica("mus_Fase_Final_Green", i, 600);
                break;
            case 8:
                musica("mus_Intro", i, 900);
                break;
            case 13:
                musica("mus_Mapa", i, 900);
                break;
            case 14:
                musica("mus_Intro_Fase", i, 200);
                break;
            case 15:
                musica("mus_Estrela", i, 900);
                break;
            default:
                musica("mus_Faixa_" + std::to_string(i), i, 300);
                break;
        }
    }
    int indice = 19;
    for (const char* efeito :
         {"snd_Perdeu_Fase", "snd_Passou_Fase", "snd_Checkpoint", "snd_Pegou_Todas_Moedas_Inv",
          "snd_Cherry", "snd_Morrer", "snd_Jogador_Morto"})
        r.add({efeito, indice++, engine::SoundKind::Effect, 40, ""});
}

engine::RoomDef sala_vazia(const std::string& nome, int numero) {
    engine::RoomDef sala;
    sala.name = nome;
    sala.number = numero;
    return sala;
}

}  // namespace

engine::PlacedInstance colocar(const std::string& tipo, double x, double y,
                               std::vector<std::pair<std::string, engine::Value>> params,
                               double xscale, double yscale) {
    engine::PlacedInstance p;
    p.type = tipo;
    p.x = x;
    p.y = y;
    p.xscale = xscale;
    p.yscale = yscale;
    p.params = std::move(params);
    return p;
}

FaseDeTeste::FaseDeTeste(engine::PlatformKind plataforma) {
    registrar_tipos();
    sprites_da_fase(sprites);
    sons_da_fase(sounds);
    rooms.add(sala_vazia("rm_Intro", 0));
    for (int m = 0; m < 5; ++m)
        rooms.add(sala_vazia("rm_Menu_Fases_Mundo_" + std::to_string(m + 1), 4 + m));
    engine::RoomDef intro = sala_vazia("rm_Intro_Fase", 9);
    for (const char* fundo : {"spr_Fundo_13", "spr_Fundo_8"}) {
        engine::BackgroundDef b;
        b.sprite = sprites.find(fundo);
        intro.backgrounds.push_back(b);
    }
    intro.instances.push_back(colocar("Intro_Fase", 0, 0));
    rooms.add(intro);
    jogo.save_dir = pasta.str();
    engine::WorldSetup setup;
    setup.sprites = &sprites;
    setup.sounds = &sounds;
    setup.rooms = &rooms;
    setup.device.platform = plataforma;
    world = std::make_unique<engine::World>(setup);
    world->set_context(&jogo);
    world->set_output(tela, som, anuncios);
    create_globals(*world);
    boot_state(*world);
}

engine::RoomDef FaseDeTeste::sala_plana(const std::string& nome, int numero,
                                        std::vector<engine::PlacedInstance> extras) const {
    engine::RoomDef sala = sala_vazia(nome, numero);
    sala.width = 6000;
    sala.height = 2000;
    sala.view.x = 0;
    sala.view.y = kChaoY - 900;
    sala.instances.push_back(colocar("Controle_Fase", 0, 0));
    sala.instances.push_back(colocar("View", 0, 0));
    sala.instances.push_back(
        colocar("Teste_Chao", 0, kChaoY, {}, sala.width / 70, (sala.height - kChaoY) / 70));
    for (engine::PlacedInstance& p : extras) sala.instances.push_back(std::move(p));
    return sala;
}

Jogador* FaseDeTeste::jogador(int slot, double x, double y, int power_up) {
    Jogador* j = world->create<Jogador>(x, y);
    j->jogador = slot;
    j->power_up = power_up;
    return j;
}

std::vector<Jogador*> FaseDeTeste::jogadores() {
    return game::jogadores(*world);
}

engine::Instance* FaseDeTeste::primeiro(const char* tipo) {
    std::vector<engine::Instance*> todas = instancias(*world, tipo);
    return todas.empty() ? nullptr : todas.front();
}

void FaseDeTeste::quadro() {
    world->step_frame(eventos);
    eventos.clear();
}

int FaseDeTeste::tocados(const std::string& nome) const {
    int n = 0;
    for (const auto& s : world->audio().started()) n += s.name == nome;
    return n;
}

std::string FaseDeTeste::musica() const {
    engine::Audio& audio = world->audio();
    if (!audio.music_playing()) return "";
    const engine::SoundInfo* info = sounds.get(audio.music_track());
    return info ? info->name : "";
}

}  // namespace game::teste
