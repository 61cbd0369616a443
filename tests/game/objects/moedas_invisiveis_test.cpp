#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/objects/fase_objetos.hpp"
#include "game/objects/moedas_invisiveis.hpp"
#include "support/recording_audio_out.hpp"

namespace {

using game::Botao_Mostrar_Moedas;
using game::Jogador;
using game::Moeda_Invisivel;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr int kFps = 60;

// A button on the floor with a group of hidden coins far from it.
struct ComBotao : FaseObjetos {
    Botao_Mostrar_Moedas* botao;
    std::vector<Moeda_Invisivel*> grupo;
    std::vector<engine::InstanceId> ids;

    explicit ComBotao(int numero = 0, int moedas = 2) {
        chao(kChao);
        botao = criar<Botao_Mostrar_Moedas>(1000, kChao - 20);
        botao->numero = numero;
        for (int i = 0; i < moedas; ++i) {
            grupo.push_back(criar<Moeda_Invisivel>(1500 + 100 * i, 800));
            ids.push_back(grupo.back()->id());
            grupo.back()->numero = numero;
        }
    }
    // A player landing on the button.
    Jogador* pisar() {
        Jogador* j = jogador(0, 1000, kChao - 60);
        j->vs = 10;
        for (int i = 0; i < 20 && int(botao->image_index) == 0; ++i) quadro();
        return j;
    }
};

TEST(BotaoMostrarMoedas, WalkingOntoItDoesNothing) {
    ComBotao f;
    Jogador* j = f.jogador(0, 900, kChao);
    j->hs = 9;
    f.quadros(20);
    EXPECT_EQ(int(f.botao->image_index), 0);
    EXPECT_EQ(f.tocados("snd_Laser"), 0);
}

TEST(BotaoMostrarMoedas, ALandingPressesItAndTheCoinsShowOneSecondLater) {
    ComBotao f;
    f.pisar();
    EXPECT_EQ(int(f.botao->image_index), 1);
    EXPECT_EQ(f.tocados("snd_Laser"), 1);
    EXPECT_FALSE(f.grupo[0]->visible);
    f.quadros(kFps);
    EXPECT_TRUE(f.grupo[0]->visible);
    EXPECT_TRUE(f.grupo[1]->visible);
    EXPECT_NE(f.botao->relogio, 0);
    EXPECT_TRUE(f.world->audio().is_playing("snd_Relogio"));
}

// Counted from the frame of the reveal, whose own timer phase already counts the new timers
// down once: the steps come 5 s less a frame after it, then every 2 s.
TEST(BotaoMostrarMoedas, TheClockSpeedsUpAtFiveSevenNineElevenAndThirteenSeconds) {
    ComBotao f;
    f.pisar();
    f.quadros(kFps);  // the reveal
    f.quadros(5 * kFps - 2);
    EXPECT_EQ(f.botao->pitch, 1);
    for (int passo = 2; passo <= 7; ++passo) {
        f.quadro();
        EXPECT_EQ(f.botao->pitch, passo);
        if (passo < 7) {
            f.quadros(2 * kFps - 1);
            EXPECT_EQ(f.botao->pitch, passo);
        }
    }
    EXPECT_TRUE(f.world->audio().is_playing("snd_Relogio"));
    f.quadros(kFps);  // 16 s after the reveal, less the same frame
    EXPECT_TRUE(f.removido(f.ids[0]));
    EXPECT_TRUE(f.removido(f.ids[1]));
    EXPECT_FALSE(f.world->audio().is_playing("snd_Relogio"));
    EXPECT_EQ(f.botao->relogio, 0);
    f.quadros(5 * kFps);
    EXPECT_EQ(f.botao->pitch, 7);  // it stays
}

// The voice the mixer was asked to start the clock on, 0 if none.
int voz_do_relogio(const testsupport::RecordingAudioOut& som) {
    for (const std::string& c : som.calls) {
        std::istringstream in(c);
        std::string verbo, nome;
        int voz = 0;
        in >> verbo >> voz >> nome;
        if (verbo == "start" && nome == "snd_Relogio") return voz;
    }
    return 0;
}

// The pitches the mixer is told for `voz` in the calls from `desde` on.
std::vector<double> pitches(const testsupport::RecordingAudioOut& som, int voz, std::size_t desde) {
    std::vector<double> p;
    for (std::size_t i = desde; i < som.calls.size(); ++i) {
        std::istringstream in(som.calls[i]);
        std::string verbo;
        int v = 0;
        double pitch = 0;
        in >> verbo >> v >> pitch;
        if (verbo == "pitch" && v == voz) p.push_back(pitch);
    }
    return p;
}

// What the mixer hears, frame by frame: the clock starts looping at its normal pitch and is
// retuned on the voice it plays on at each step, never past 1.3.
TEST(BotaoMostrarMoedas, TheMixerHearsTheClockRiseToPitchOnePointThree) {
    ComBotao f;
    testsupport::RecordingAudioOut som;
    f.world->audio().set_output(som);
    f.pisar();
    f.quadros(kFps);
    const int voz = voz_do_relogio(som);
    ASSERT_NE(voz, 0);
    EXPECT_NE(som.calls.back().find("snd_Relogio loop pitch 1.000000"), std::string::npos);
    std::vector<std::pair<int, double>> ouvidos;  // frame after the reveal, pitch
    for (int quadro = 1; quadro <= 16 * kFps; ++quadro) {
        const std::size_t antes = som.calls.size();
        f.quadro();
        for (double p : pitches(som, voz, antes)) ouvidos.emplace_back(quadro, p);
    }
    const std::vector<std::pair<int, double>> esperados{{5 * kFps - 1, 1.1},  {7 * kFps - 1, 1.15},
                                                        {9 * kFps - 1, 1.2},  {11 * kFps - 1, 1.25},
                                                        {13 * kFps - 1, 1.3}, {15 * kFps - 1, 1.3}};
    ASSERT_EQ(ouvidos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(ouvidos[i].first, esperados[i].first) << "step " << i + 2;
        EXPECT_NEAR(ouvidos[i].second, esperados[i].second, 1e-6) << "step " << i + 2;
    }
    EXPECT_EQ(som.calls.back(), "stop " + std::to_string(voz));  // timed out
}

TEST(BotaoMostrarMoedas, TheLastCoinStopsTheClockAndPlaysTheJingle) {
    ComBotao f;
    Jogador* j = f.pisar();
    f.quadros(kFps + 10 * kFps);
    for (std::size_t i = 0; i < f.grupo.size(); ++i) {
        j->x = f.grupo[i]->x;
        j->y = f.grupo[i]->y;
        j->vs = 0;
        f.quadro();
        EXPECT_TRUE(f.removido(f.ids[i]));
    }
    EXPECT_EQ(f.moedas(), 2);
    EXPECT_EQ(f.tocados("snd_Pegou_Moeda_Invisivel"), 2);
    EXPECT_EQ(f.tocados("snd_Pegou_Todas_Moedas_Inv"), 1);
    EXPECT_FALSE(f.world->audio().is_playing("snd_Relogio"));
    EXPECT_EQ(f.botao->relogio, 0);
    f.quadros(10 * kFps);  // the time runs out with nothing left to remove
    EXPECT_EQ(f.botao->relogio, 0);
}

TEST(BotaoMostrarMoedas, AHiddenCoinTouchedBeforeTheButtonCountsSilently) {
    ComBotao f;
    f.jogador(0, f.grupo[0]->x, f.grupo[0]->y + 40);
    f.quadro();
    EXPECT_TRUE(f.removido(f.ids[0]));
    EXPECT_EQ(f.moedas(), 1);
    EXPECT_EQ(f.tocados("snd_Pegou_Moeda_Invisivel"), 0);
    EXPECT_EQ(f.tocados("snd_Pegou_Todas_Moedas_Inv"), 0);
}

TEST(BotaoMostrarMoedas, TwoGroupsKeepToThemselves) {
    ComBotao f(0, 1);
    auto* outro = f.criar<Botao_Mostrar_Moedas>(2500, kChao - 20);
    outro->numero = 1;
    auto* moeda1 = f.criar<Moeda_Invisivel>(3000, 800);
    moeda1->numero = 1;
    f.pisar();
    f.quadros(kFps);
    EXPECT_TRUE(f.grupo[0]->visible);
    EXPECT_FALSE(moeda1->visible);
    EXPECT_EQ(outro->relogio, 0);
}

TEST(MoedaInvisivel, BobsSevenPixelsEachWay) {
    FaseObjetos f;
    auto* m = f.criar<Moeda_Invisivel>(500, 500);
    m->visible = true;
    double menor = 500, maior = 500;
    for (int i = 0; i < 100; ++i) {
        f.quadro();
        menor = std::min(menor, m->y.get());
        maior = std::max(maior, m->y.get());
    }
    EXPECT_DOUBLE_EQ(menor, 493);
    EXPECT_DOUBLE_EQ(maior, 507);
}

}  // namespace
