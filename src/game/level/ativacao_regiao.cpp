/*
 * Builds a rectangle from the camera view plus margins and hands it to the world together with a
 * list of object types; the switching on and off happens in the world. The types are looked up by
 * name and kept between calls, so a call normally costs one count comparison and a little
 * arithmetic.
 */
#include "game/level/ativacao_regiao.hpp"

#include <array>
#include <vector>

#include "engine/object_type.hpp"

namespace game {

namespace {

// Added on both sides, hence doubled in the size: a view at x 1000, 1920 wide, becomes x 600, 2720
// wide.
constexpr double kMargemLados = 400, kMargemAltura = 200;

constexpr std::array kTiposRegionais = {
    "Inimigo_Pai",
    "Moeda_Prateada",
    "Moeda",
    "Arvore",
    "Atirador",
    "Bloco_Cristal_Amarelo",
    "Bloco_Cristal_Azul",
    "Bloco_Cristal_Estrela",
    "Bloco_Cristal_Vermelho",
    "Bloco_Cristal_Iluminacao",
    "Bloco_Gelo",
    "Caixa",
    "Chao_Destruido",
    "Cogumelo_Pulador",
    "Cogumelo_Explosivo",
    "Escada",
    "Espinhos",
    "Espinhos_Gelo",
    "Empurrador",
    "Espinho_Cai",
    "Items_Ambiente",
    "Items_Ambiente_Caverna",
    "Items_Ambiente_Gelo",
    "Laser_Porta",
    "Pulador",
    "Tocha",
    "Alavanca",
    "Criador_Gelo",
    "Criador_Gosma_Rolante",
    "Criador_De_Monstros",
    "Jogador_De_Gelo",
    "Jogador_De_Gelo_Projetil",
    "Tijolo",
    "Muro_Aviao",
    "Bloco_Movel_Gelo",
};

struct TiposRegionais {
    std::vector<const engine::ObjectType*> regionais;
    const engine::ObjectType* bomba = nullptr;
};

// Found by name once, and again only when more types have been registered since.
const TiposRegionais& tipos_regionais() {
    static TiposRegionais tipos;
    // Starting at 0 makes the first call with registered types fill the list.
    static std::size_t registrados = 0;
    const std::size_t agora = engine::types().all().size();
    if (agora != registrados) {
        // The list outlives the call, so without clearing it a refill would add the same types
        // twice.
        tipos.regionais.clear();
        // A name that has no registered type is skipped, so the list may be shorter than the
        // table.
        for (const char* nome : kTiposRegionais)
            if (const engine::ObjectType* t = engine::types().find(nome))
                tipos.regionais.push_back(t);
        tipos.bomba = engine::types().find("Bomba");
        registrados = agora;
    }
    return tipos;
}

}  // namespace

void Ativar_Regiao(engine::World& w) {
    const TiposRegionais& tipos = tipos_regionais();
    const engine::Rect& v = w.view().area;
    const engine::Rect perto{v.x - kMargemLados, v.y - kMargemAltura, v.w + 2 * kMargemLados,
                             v.h + 2 * kMargemAltura};
    w.activate_only_near(tipos.regionais, tipos.bomba, perto);
}

}  // namespace game
