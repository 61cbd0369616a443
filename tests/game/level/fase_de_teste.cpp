/*
 * Builds the running game that the level tests act on: the game's sprites and sounds, substitute
 * object types, bare map rooms and an entry room. The constructor fills the registries first and
 * only then starts the world and boots its state, so a test has just to add its level room, enter
 * it and step frames. The room builder supplies that level room, and the remaining methods are
 * queries on the live world.
 */
#include "fase_de_teste.hpp"

#include "assets/asset_test_support.hpp"
#include "engine/numbers.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "support/jogador.hpp"

namespace game::teste {

namespace {

// A cherry as the level sees it: removing it counts it as taken.
struct Cherry_Substituta : engine::Instance {
    int numero = 0;
    void on_destroy() override {
        // Outside a level there is no controller, and the cherry then goes uncounted.
        Controle_Fase* c = controle_fase(world());
        if (!c) return;
        int* flags[] = {&c->temp_cherry0, &c->temp_cherry1, &c->temp_cherry2};
        // Only 0 to 2 have a flag: `numero` 2 sets `temp_cherry2`, while -1 or 3 changes nothing.
        if (numero >= 0 && numero < 3) *flags[numero] = 1;
    }
};

template <class T, class F>
void registrar_se_falta(const char* nome, const char* pai, const char* sprite, F&& campos) {
    // An existing registration wins, so a real type is kept and a second fixture does not add the
    // name again.
    if (engine::types().find(nome)) return;
    engine::ObjectType& t = engine::types().add(nome, pai, [] { return std::make_unique<T>(); });
    t.sprite = sprite;
    engine::TypeBuilder<T> b(t);
    campos(b);
}

void simples(const char* nome, const char* pai, const char* sprite = "") {
    if (!engine::types().find(nome)) engine::types().add_plain(nome, pai, sprite);
}

// The game's own sprites and sounds, with the plain object types of its asset files; the
// families other subsystems will define get stand-ins until they do.
void registrar_tipos() {
    simples("Inimigo_Pai", "");
    simples("Teste_Inimigo", "Inimigo_Pai", "spr_Teste_Bloco");
    simples("Bomba", "", "spr_Teste_Bloco");
    simples("Temperatura", "");
    simples("Lava_Subindo", "");
    registrar_se_falta<Cherry_Substituta>("Cherry", "", "spr_Teste_Bloco", [](auto& b) {
        b.field("numero", &Cherry_Substituta::numero);
    });
}

}  // namespace

FaseDeTeste::FaseDeTeste(engine::PlatformKind plataforma)
    : Registries{assettest::game_assets().sprites, assettest::game_assets().sounds, {}} {
    registrar_tipos();
    add_sprite("spr_Teste_Bloco", 40, 40, {.origin_x = 20, .origin_y = 20});
    rooms.add(testsupport::empty_room("rm_Intro", 0));
    // Worlds 1 to 5 take the room numbers 4 to 8, and the entry room below takes 9.
    for (int m = 0; m < 5; ++m)
        rooms.add(testsupport::empty_room("rm_Menu_Fases_Mundo_" + std::to_string(m + 1), 4 + m));
    engine::RoomDef intro = testsupport::empty_room("rm_Intro_Fase", 9);
    // The entry room needs two layers to show a world's pair of backgrounds; these two are the
    // pair of world 4.
    for (const char* fundo : {"spr_Fundo_13", "spr_Fundo_8"}) {
        engine::BackgroundDef b;
        b.sprite = sprites.find(fundo);
        intro.backgrounds.push_back(b);
    }
    intro.instances.push_back(colocar("Intro_Fase", 0, 0));
    rooms.add(intro);
    // The rooms above are registered before the start, and `boot_state` needs the world to exist.
    start(setup(plataforma));
    boot_state(*world);
}

engine::RoomDef FaseDeTeste::sala_plana(const std::string& nome, int numero,
                                        std::vector<engine::PlacedInstance> extras) const {
    engine::RoomDef sala = testsupport::empty_room(nome, numero, 6000, 2000);
    sala.view.x = 0;
    // The view's top is at 1400 - 900 = 500, which leaves the floor inside a view 1080 tall.
    sala.view.y = kChaoY - 900;
    sala.instances.push_back(colocar("Controle_Fase", 0, 0));
    sala.instances.push_back(colocar("View", 0, 0));
    // The scales count blocks of 70 pixels: the 600 pixels from the floor to the room's bottom
    // give about 8.57.
    sala.instances.push_back(
        colocar("Bloqueio_Reto", 0, kChaoY, {}, sala.width / 70, (sala.height - kChaoY) / 70));
    for (engine::PlacedInstance& p : extras) sala.instances.push_back(std::move(p));
    return sala;
}

Jogador* FaseDeTeste::jogador(int slot, double x, double y, int power_up) {
    return testsupport::criar_jogador(*world, slot, x, y, power_up);
}

std::vector<Jogador*> FaseDeTeste::jogadores() {
    return game::jogadores(*world);
}

// Gives null when no instance of the type exists, so the caller has to check.
engine::Instance* FaseDeTeste::primeiro(const char* tipo) {
    std::vector<engine::Instance*> todas = instancias(*world, tipo);
    return todas.empty() ? nullptr : todas.front();
}

std::string FaseDeTeste::nome_da_faixa(engine::SoundId indice) const {
    const engine::SoundInfo* info = sounds.get(indice);
    return info ? info->name : "";
}

// Gives "" both in silence and for a track that has no entry among the sounds.
std::string FaseDeTeste::musica() const {
    engine::Audio& audio = world->audio();
    if (!audio.music_playing()) return "";
    const engine::SoundInfo* info = sounds.get(audio.music_track());
    return info ? info->name : "";
}

}  // namespace game::teste
