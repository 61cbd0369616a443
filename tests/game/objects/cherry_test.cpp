#include <gtest/gtest.h>

#include "game/objects/cherry.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace {

using game::Cherry;
using objetostest::FaseObjetos;

// The level controller's cherry flags, for a build that has no controller of its own.
struct Controle_Cherries : engine::Instance {
    int temp_cherry0 = 0, temp_cherry1 = 0, temp_cherry2 = 0;
};

void registrar_controle() {
    // The type registry outlives a single test, so later fixtures find the name taken and must not
    // register it again.
    if (engine::types().find("Controle_Fase")) return;
    static const engine::TypeDef<Controle_Cherries> def{
        "Controle_Fase", "", [](auto& t) {
            t.field("temp_cherry0", &Controle_Cherries::temp_cherry0)
                .field("temp_cherry1", &Controle_Cherries::temp_cherry1)
                .field("temp_cherry2", &Controle_Cherries::temp_cherry2);
        }};
}

struct ComControle : FaseObjetos {
    engine::Instance* controle;
    ComControle() {
        registrar_controle();
        controle = criar("Controle_Fase", 0, 0);
        e().numero_fase_selecionada = 2;
        e().mundo_selecionado = 1;
    }
    double flag(int n) { return game::ler_campo(*controle, "temp_cherry" + std::to_string(n)); }
};

TEST(Cherry, FoundBeforeItStartsFadedCountsAndCanStillBeTaken) {
    ComControle f;
    // Indexed by the level, 2, and world, 1, that the fixture selected; the array's suffix matches
    // the numero given below. It is set before the first frame, in which the cherry fades and
    // raises its flag.
    f.e().fase_cherry1[2][1] = 1;
    auto* c = f.criar<Cherry>(1000, 500);
    c->numero = 1;
    const engine::InstanceId c_id = c->id();
    f.quadro();
    EXPECT_DOUBLE_EQ(c->image_alpha, 0.4);
    EXPECT_EQ(f.flag(1), 1);
    EXPECT_EQ(f.flag(0), 0);
    f.jogador(0, 1000, 540);
    f.quadro();
    EXPECT_TRUE(f.removido(c_id));
    EXPECT_EQ(f.tocados("snd_Cherry"), 1);
}

TEST(Cherry, ANewCherryIsFoundWhenTaken) {
    ComControle f;
    auto* c = f.criar<Cherry>(1000, 500);
    c->numero = 2;
    const engine::InstanceId c_id = c->id();
    f.quadro();
    EXPECT_DOUBLE_EQ(c->image_alpha, 1);
    EXPECT_EQ(f.flag(2), 0);
    f.jogador(0, 1000, 540);
    f.quadro();
    EXPECT_TRUE(f.removido(c_id));
    EXPECT_EQ(f.flag(2), 1);
    EXPECT_EQ(f.tocados("snd_Cherry"), 1);
}

TEST(Cherry, RemovedOutsideTheViewItCountsSilently) {
    ComControle f;
    auto* c = f.criar<Cherry>(3000, 500);
    f.quadro();
    // The flag is read with no frame in between, so the removal itself must do the counting.
    // numero is left at its default, which uses flag 0.
    c->destroy();
    EXPECT_EQ(f.flag(0), 1);
    EXPECT_EQ(f.tocados("snd_Cherry"), 0);
}

TEST(Cherry, SwingsBetweenMinus45And75) {
    FaseObjetos f;
    auto* c = f.criar<Cherry>(1000, 500);
    double menor = 0, maior = 0;
    // The extremes are gathered over 100 frames, so the test fixes the limits of the swing but not
    // its speed or starting direction.
    for (int i = 0; i < 100; ++i) {
        f.quadro();
        menor = std::min(menor, c->image_angle);
        maior = std::max(maior, c->image_angle);
    }
    EXPECT_DOUBLE_EQ(menor, -45);
    EXPECT_DOUBLE_EQ(maior, 75);
}

}  // namespace
