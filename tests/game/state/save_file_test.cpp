/*
 * Checks the save file from both sides: what Salvar_Jogo and the first boot write, and what
 * Carregar_Jogo makes of good, partial, damaged or missing files. Text goes to disk through
 * escrever or a save, is loaded into a Jogo, and the state's fields are compared. Reading applies
 * defaults, ranges and the rules that open worlds, so the state may differ from the raw text. The
 * later tests make reading or writing fail, and look at the log and the directory as well.
 */
#include "game/state/save_file.hpp"

#include <sys/resource.h>

#include <gtest/gtest.h>
#include <csignal>
#include <random>
#include <vector>

#include "game/state/inic_jogo.hpp"
#include "game/state/mundos.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "game/state/traducoes.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// One key of the file with the section it stands in.
struct Linha {
    std::string secao, chave, valor;
};

// The file's keys in the order they are written.
std::vector<Linha> linhas_do_arquivo(const std::string& texto) {
    std::vector<Linha> out;
    std::string secao;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (l.empty()) continue;
        if (l.front() == '[') {
            // For "[Vidas]" the bracket is found at 6, so 5 characters are taken from position 1.
            secao = l.substr(1, l.find(']') - 1);
            continue;
        }
        // For "Idioma = 1" this is 6: the key is the first 6 characters and the value starts at 9,
        // after the three of the separator. Comment lines are not handled, so this suits files
        // written by the game alone.
        auto igual = l.find(" = ");
        out.push_back({secao, l.substr(0, igual), l.substr(igual + 3)});
    }
    return out;
}

// Indexed by world number, so the order must match the state tables.
const char* const kSecoesFases[] = {"Fases Greenlands", "Fases Gelo", "Fases Cogumelo",
                                    "Fases Doce", "Fases Criancas"};

// What the first boot writes for a key.
std::string valor_de_boot(const std::string& secao, const std::string& chave) {
    // The digit after the underscore tells the two fields apart: "Player2_1" is "3", "Player2_0"
    // is "0".
    if (secao == "Vidas") return chave.back() == '1' ? "3" : "0";
    if (secao == "Power_Ups") return "-1";
    if (chave == "Jogador Mapa X") return "328";
    if (chave == "Jogador Mapa Y") return "264";
    if (chave == "Idioma") return "1";
    // "fase_terminada3" also starts with "fase", so it has to be excluded for the lock keys alone
    // to remain.
    bool trancada = chave.rfind("fase", 0) == 0 && chave.rfind("fase_terminada", 0) != 0;
    // Thus "fase3" of "Fases Gelo" is "1", while "fase0" of any world and every lock of the last
    // world are "0".
    if (trancada && chave != "fase0" && secao != "Fases Criancas") return "1";
    return "0";
}

class SaveFile : public ::testing::Test {
  protected:
    // The world tables are set before any file is read, as the boot does.
    SaveFile() {
        jogo.save_dir = pasta.str();
        Inic_Mundos(e);
    }
    // A second game on the same directory, with world tables but no boot values. What it holds
    // after loading therefore comes from the file and the loader, not from the first game's
    // memory.
    Jogo outro_jogo() const {
        Jogo j;
        j.save_dir = jogo.save_dir;
        Inic_Mundos(j.estado);
        return j;
    }
    fs::path arquivo() const { return pasta.caminho() / "save_one.ini"; }
    // Replaces the whole file, so every key not in the text counts as missing.
    void carregar_texto(const std::string& texto) {
        teste::escrever(arquivo(), texto);
        Carregar_Jogo(jogo, "save_one");
    }
    // Lists everything in the directory, which exposes a temporary file left over by a save.
    std::vector<std::string> arquivos_na_pasta() const {
        std::vector<std::string> nomes;
        for (const auto& f : fs::directory_iterator(pasta.caminho()))
            nomes.push_back(f.path().filename().string());
        return nomes;
    }

    teste::PastaTemporaria pasta;
    Jogo jogo;
    Estado_Jogo& e = jogo.estado;
};

TEST_F(SaveFile, FirstBootWritesEveryKeyInOrderWithTheBootState) {
    Inic_Jogo(jogo);
    std::vector<Linha> linhas = linhas_do_arquivo(teste::ler(arquivo()));

    std::vector<std::pair<std::string, std::string>> esperado;
    // The keys in the order they are written, player by player. They are regrouped by section
    // further down, because the file keeps each section together.
    for (int p = 0; p < 4; ++p) {
        std::string j = "Player" + std::to_string(p);
        esperado.push_back({"Vidas", j + "_0"});
        esperado.push_back({"Vidas", j + "_1"});
        esperado.push_back({"Continues", j});
        esperado.push_back({"Power_Ups", j});
    }
    esperado.insert(esperado.end(), {{"Moedas", "0"},
                                     {"Moedas", "1"},
                                     {"Geral", "Jogador Mapa X"},
                                     {"Geral", "Jogador Mapa Y"},
                                     {"Geral", "Mapa Atual"},
                                     {"Geral", "Idioma"}});
    for (const char* secao : kSecoesFases)
        for (int i = 0; i <= 12; ++i)
            for (std::string chave : {"fase", "fase_terminada", "cherry0_", "cherry1_", "cherry2_"})
                esperado.push_back({secao, chave + std::to_string(i)});

    // The file groups the keys by section, each section in the order its keys were first
    // written.
    std::vector<std::pair<std::string, std::string>> por_secao;
    for (const char* s : {"Vidas", "Continues", "Power_Ups", "Moedas", "Geral", kSecoesFases[0],
                          kSecoesFases[1], kSecoesFases[2], kSecoesFases[3], kSecoesFases[4]})
        for (const auto& k : esperado)
            if (k.first == s) por_secao.push_back(k);
    ASSERT_EQ(linhas.size(), por_secao.size());
    // Four players with 4 keys each make 16, then 2 coins and 4 general keys. Five worlds with 13
    // entries of 5 keys add 325, for 347 in all.
    EXPECT_EQ(linhas.size(), 16u + 2 + 4 + 5 * 65);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].secao, por_secao[i].first) << i;
        EXPECT_EQ(linhas[i].chave, por_secao[i].second) << i;
    }

    for (const Linha& l : linhas)
        EXPECT_EQ(l.valor, valor_de_boot(l.secao, l.chave)) << l.secao << " " << l.chave;
}

// The values differ from the boot state and touch the ends of the tables, such as entry 12 of
// world 4, so a key that is skipped or mixed up shows in the comparison.
TEST_F(SaveFile, RoundTripGivesBackEveryPersistentField) {
    Inic_Jogo(jogo);
    e.vidas[1] = {2, 7};
    e.vidas[3] = {0, 0};
    e.continues_usados[2] = 5;
    e.power_up = {0, 1, 4, 5};
    e.moedas = {9, 4};
    e.jogador_mapa_x = 1234.5;
    // Not exactly 0.3: it needs 17 significant digits to come back as the same double.
    e.jogador_mapa_y = 0.1 + 0.2;
    e.mundo_Atual = 3;
    e.lingua = 0;
    e.fase_bloqueada[5][2] = 0;
    e.fase_terminada[11][0] = 1;
    // Needed because level 11 of world 0 is finished just above: loading then opens the first
    // level of world 1. Left at its boot value of 1, this entry would come back as 0 and the
    // comparison would fail.
    e.fase_bloqueada[0][1] = 0;
    e.fase_cherry0[3][1] = 1;
    e.fase_cherry1[12][4] = 1;
    e.fase_cherry2[0][3] = 1;
    Salvar_Jogo(jogo, "save_one");

    Jogo outro = outro_jogo();
    Carregar_Jogo(outro, "save_one");
    const Estado_Jogo& o = outro.estado;
    EXPECT_EQ(o.vidas, e.vidas);
    EXPECT_EQ(o.continues_usados, e.continues_usados);
    EXPECT_EQ(o.power_up, e.power_up);
    EXPECT_EQ(o.moedas, e.moedas);
    EXPECT_EQ(o.jogador_mapa_x, e.jogador_mapa_x);
    EXPECT_EQ(o.jogador_mapa_y, e.jogador_mapa_y);  // exactly, not to six digits
    EXPECT_EQ(o.mundo_Atual, e.mundo_Atual);
    EXPECT_EQ(o.lingua, e.lingua);
    EXPECT_EQ(o.fase_bloqueada, e.fase_bloqueada);
    EXPECT_EQ(o.fase_terminada, e.fase_terminada);
    EXPECT_EQ(o.fase_cherry0, e.fase_cherry0);
    EXPECT_EQ(o.fase_cherry1, e.fase_cherry1);
    EXPECT_EQ(o.fase_cherry2, e.fase_cherry2);
}

TEST_F(SaveFile, SavingTwiceWritesTheSameFile) {
    Inic_Jogo(jogo);
    // A value with no finite decimal form, to show that its text is stable. The second save also
    // works on an existing file, so it must not repeat any key.
    e.jogador_mapa_x = 1.0 / 3;
    Salvar_Jogo(jogo, "save_one");
    std::string primeiro = teste::ler(arquivo());
    Salvar_Jogo(jogo, "save_one");
    EXPECT_EQ(teste::ler(arquivo()), primeiro);
}

TEST_F(SaveFile, MissingKeysTakeTheLoadersDefaults) {
    // Booting first fills the state with other values, so the checks show that missing keys
    // overwrite them with defaults instead of leaving them.
    Inic_Jogo(jogo);
    carregar_texto("[Geral]\nJogador Mapa X = 500\n");
    EXPECT_EQ(e.jogador_mapa_x, 500);
    EXPECT_EQ(e.jogador_mapa_y, 328);  // not the boot value 264
    EXPECT_EQ(e.lingua, 0);            // Portuguese, although a fresh game is English
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(e.power_up[p], 0);  // the green crystal, not -1
        EXPECT_EQ(e.vidas[p][0], 0);
        EXPECT_EQ(e.vidas[p][1], 0);
    }
    EXPECT_EQ(e.mundo_Atual, 0);
    // Locked after a boot, but a missing lock key reads as open.
    EXPECT_EQ(e.fase_bloqueada[3][0], 0);
    EXPECT_EQ(e.fase_bloqueada[0][0], 0);
}

TEST_F(SaveFile, MissingFileChangesNothing) {
    Inic_Jogo(jogo);
    fs::remove(arquivo());
    e.mundo_Atual = 2;
    // Unlike Inic_Jogo, loading neither resets the state nor creates the file.
    Carregar_Jogo(jogo, "save_one");
    EXPECT_EQ(e.mundo_Atual, 2);
    EXPECT_FALSE(fs::exists(arquivo()));
}

// A file that has every level locked and the named ones finished.
std::string arquivo_trancado(const std::vector<std::pair<int, int>>& terminadas) {
    std::string texto;
    for (int w = 0; w < 5; ++w) {
        texto += std::string("[") + kSecoesFases[w] + "]\n";
        for (int i = 0; i <= 12; ++i) {
            bool terminada = false;
            // The pairs are (world, level), the reverse of the state tables, which are indexed by
            // level first.
            for (auto [tw, ti] : terminadas) terminada |= tw == w && ti == i;
            texto += "fase" + std::to_string(i) + " = 1\n";
            texto += "fase_terminada" + std::to_string(i) + " = " + (terminada ? "1" : "0") + "\n";
        }
    }
    return texto;
}

struct RegraDeAbertura {
    std::vector<std::pair<int, int>> terminadas;  // (world, level) finished
    std::array<double, 5> fase0;                  // fase_bloqueada[0][w] after reading
};

// SaveFile is a plain fixture, so the parameter comes in through the separate interface class.
class OpeningRules : public SaveFile, public ::testing::WithParamInterface<RegraDeAbertura> {};

TEST_P(OpeningRules, FirstLevelsOpenAsTheWorldBeforeIsFinished) {
    carregar_texto(arquivo_trancado(GetParam().terminadas));
    // The text locks entry 0 of every world, so each 0 expected here is the work of the loader's
    // rules. World 0 is opened even when nothing is finished.
    for (int w = 0; w < 5; ++w) EXPECT_EQ(e.fase_bloqueada[0][w], GetParam().fase0[w]) << w;
    // The rules touch first levels alone; the others stay as the file has them.
    EXPECT_EQ(e.fase_bloqueada[1][0], 1);
}

// Index 11, the twelfth level, is the one that counts: finishing it in world 0 opens world 1.
// Finishing 10 or 12 opens nothing, and a world opens without regard to those before its direct
// predecessor.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, OpeningRules,
    ::testing::Values(RegraDeAbertura{{}, {0, 1, 1, 1, 1}},
                      RegraDeAbertura{{{0, 11}}, {0, 0, 1, 1, 1}},
                      RegraDeAbertura{{{1, 11}}, {0, 1, 0, 1, 1}},
                      RegraDeAbertura{{{2, 11}}, {0, 1, 1, 0, 1}},
                      RegraDeAbertura{{{3, 11}}, {0, 1, 1, 1, 1}},  // never world 4
                      RegraDeAbertura{{{0, 10}, {1, 12}}, {0, 1, 1, 1, 1}},
                      RegraDeAbertura{{{0, 11}, {1, 11}, {2, 11}, {3, 11}}, {0, 0, 0, 0, 1}}));

TEST_F(SaveFile, KeysTheGameDoesNotKnowSurviveASave) {
    Inic_Jogo(jogo);
    std::string texto = teste::ler(arquivo());
    // "[Geral]\n" is 8 characters long, so the new key lands right below the section header.
    texto.insert(texto.find("[Geral]\n") + 8, "Volume = 7\n");
    texto += "\n[Extra]\n; kept as it is\nnome = Ana Maria\n";
    teste::escrever(arquivo(), texto);

    e.mundo_Atual = 1;
    Salvar_Jogo(jogo, "save_one");
    std::string depois = teste::ler(arquivo());
    EXPECT_NE(depois.find("Volume = 7\n"), std::string::npos);
    EXPECT_NE(depois.find("[Extra]\n"), std::string::npos);
    EXPECT_NE(depois.find("; kept as it is\nnome = Ana Maria\n"), std::string::npos);
    EXPECT_NE(depois.find("Mapa Atual = 1\n"), std::string::npos);
    // The old line must be replaced, not left beside the new one.
    EXPECT_EQ(depois.find("Mapa Atual = 0\n"), std::string::npos);
    Salvar_Jogo(jogo, "save_one");
    // With foreign keys and comments in it, a file must also stop changing once it has been saved.
    EXPECT_EQ(teste::ler(arquivo()), depois);
}

struct ValorRuim {
    const char* secao;
    const char* chave;
    const char* texto;
    double esperado;
};

class BadValues : public SaveFile, public ::testing::WithParamInterface<ValorRuim> {};

// Finds the field by key alone, without the section. "Player1" therefore means the power-up and
// "Player3" the continues, and rows of the table must keep to that.
double campo(const Estado_Jogo& e, const std::string& chave) {
    if (chave == "Mapa Atual") return e.mundo_Atual;
    if (chave == "Jogador Mapa Y") return e.jogador_mapa_y;
    if (chave == "Idioma") return e.lingua;
    if (chave == "Player0_1") return e.vidas[0][1];
    if (chave == "Player2_0") return e.vidas[2][0];
    if (chave == "Player1") return e.power_up[1];
    if (chave == "Player3") return e.continues_usados[3];
    if (chave == "1") return e.moedas[1];
    if (chave == "fase_terminada11") return e.fase_terminada[11][0];
    // No row expects this value, so a key without a line above fails its test.
    return -12345;
}

TEST_P(BadValues, AreReadAsTheDefaultOrBroughtIntoRange) {
    const ValorRuim& v = GetParam();
    carregar_texto(std::string("[") + v.secao + "]\n" + v.chave + " = " + v.texto + "\n");
    EXPECT_EQ(campo(e, v.chave), v.esperado) << v.chave << " = " << v.texto;
}

// Text that is not entirely a decimal number counts as missing, "nan" and "0x10" included, whereas
// quotes around a number are dropped. Overflow behaves like infinity and goes to the nearer limit:
// 1e999 becomes 1e6 for the language, and -1e999 becomes 0 for the world, whose range is 0 to 4.
// Underflow, as in 1e-999, gives 0. Fractions such as 2.5 are not rounded.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, BadValues,
    ::testing::Values(
        // not a number: the key's missing-key default
        ValorRuim{"Geral", "Mapa Atual", "two", 0}, ValorRuim{"Geral", "Jogador Mapa Y", "", 328},
        ValorRuim{"Geral", "Jogador Mapa Y", "12px", 328},
        ValorRuim{"Geral", "Jogador Mapa Y", "nan", 328}, ValorRuim{"Geral", "Idioma", "en", 0},
        ValorRuim{"Power_Ups", "Player1", "0x10", 0}, ValorRuim{"Vidas", "Player0_1", "three", 0},
        // numbers in their ranges, as they are
        ValorRuim{"Geral", "Mapa Atual", "2", 2}, ValorRuim{"Geral", "Mapa Atual", "2.5", 2.5},
        ValorRuim{"Geral", "Idioma", "2", 2}, ValorRuim{"Power_Ups", "Player1", "7", 7},
        ValorRuim{"Power_Ups", "Player1", "+4", 4}, ValorRuim{"Power_Ups", "Player1", "\"2\"", 2},
        ValorRuim{"Continues", "Player3", "-2", -2},
        ValorRuim{"Fases Greenlands", "fase_terminada11", "5", 5},
        ValorRuim{"Geral", "Jogador Mapa Y", "-40.25", -40.25},
        // indices and HUD digits brought to the nearest sound value
        ValorRuim{"Geral", "Mapa Atual", "7", 4}, ValorRuim{"Geral", "Mapa Atual", "-1", 0},
        ValorRuim{"Geral", "Mapa Atual", "1e308", 4}, ValorRuim{"Geral", "Mapa Atual", "inf", 4},
        ValorRuim{"Geral", "Mapa Atual", "-1e999", 0}, ValorRuim{"Vidas", "Player0_1", "12", 9},
        ValorRuim{"Vidas", "Player2_0", "-3", 0}, ValorRuim{"Moedas", "1", "100", 9},
        // any other number is kept finite and within a million
        ValorRuim{"Geral", "Jogador Mapa Y", "1e300", 1e6},
        ValorRuim{"Geral", "Jogador Mapa Y", "-inf", -1e6},
        ValorRuim{"Geral", "Idioma", "1e999", 1e6},
        ValorRuim{"Continues", "Player3", "1e-999", 0}));

TEST_F(SaveFile, ALanguageOfTwoKeepsTheEnglishTexts) {
    Inic_Jogo(jogo);
    carregar_texto("[Geral]\nIdioma = 2\n");
    // The boot has already filled in English; running the texts again with 2 must not change that.
    Traducoes(e);
    EXPECT_EQ(e.lingua, 2);
    EXPECT_EQ(e.traducao[44], "Keep Playing");
}

// An empty file is not the same as no file: here the defaults replace the boot values, so the
// language goes from 1 to 0.
TEST_F(SaveFile, EmptyFileReadsAsEveryKeyMissing) {
    Inic_Jogo(jogo);
    carregar_texto("");
    EXPECT_EQ(e.lingua, 0);
    EXPECT_EQ(e.jogador_mapa_y, 328);
    EXPECT_EQ(e.fase_bloqueada[0][0], 0);
}

TEST_F(SaveFile, TruncatedFileKeepsWhatItHolds) {
    Inic_Jogo(jogo);
    e.mundo_Atual = 3;
    e.vidas[0] = {1, 2};
    Salvar_Jogo(jogo, "save_one");
    std::string texto = teste::ler(arquivo());
    // The text ends 15 characters into that line, so it has no value for Y and nothing of what
    // follows. "Vidas" and the X position come earlier in the file and survive; "Mapa Atual" comes
    // later, so the 3 is lost and reads as 0.
    std::string cortado = texto.substr(0, texto.find("Jogador Mapa Y = ") + 15);
    Jogo outro = outro_jogo();
    teste::escrever(arquivo(), cortado);
    Carregar_Jogo(outro, "save_one");
    EXPECT_EQ(outro.estado.vidas[0][0], 1);
    EXPECT_EQ(outro.estado.vidas[0][1], 2);
    EXPECT_EQ(outro.estado.jogador_mapa_x, 328);
    EXPECT_EQ(outro.estado.jogador_mapa_y, 328);  // "Jogador Mapa Y =" with no value
    EXPECT_EQ(outro.estado.mundo_Atual, 0);
}

TEST_F(SaveFile, BinaryGarbageNeverStopsTheBootAndIsReplacedByAGoodFile) {
    for (unsigned semente = 1; semente <= 20; ++semente) {
        // Fixed seeds make every run use the same garbage, and a failure can be repeated from the
        // seed it prints.
        std::mt19937 aleatorio(semente);
        // Between 1 and 4096 bytes, so the file is never empty.
        std::string lixo(1 + aleatorio() % 4096, '\0');
        for (char& c : lixo) c = char(aleatorio());
        // Odd seeds put the garbage behind a valid section and key, so the parser gets into a
        // value before meeting it.
        if (semente % 2) lixo = "[Geral]\nMapa Atual = " + lixo;  // garbage after a good start
        teste::escrever(arquivo(), lixo);

        Jogo novo;
        novo.save_dir = jogo.save_dir;
        Inic_Jogo(novo);
        const Estado_Jogo& n = novo.estado;
        // The world number is used as an index, so whatever was read must have been brought into 0
        // to 4.
        EXPECT_GE(n.mundo_Atual, 0);
        EXPECT_LE(n.mundo_Atual, 4);
        for (int p = 0; p < 4; ++p)
            for (double d : n.vidas[p]) EXPECT_TRUE(d >= 0 && d <= 9);
        EXPECT_EQ(n.fase_bloqueada[0][0], 0);

        Salvar_Jogo(novo, "save_one");
        // A separate game reads the file back, so equal values prove that the save replaced the
        // garbage with something readable.
        Jogo relido = outro_jogo();
        Carregar_Jogo(relido, "save_one");
        EXPECT_EQ(relido.estado.mundo_Atual, n.mundo_Atual) << "seed " << semente;
        EXPECT_EQ(relido.estado.vidas, n.vidas) << "seed " << semente;
    }
}

TEST_F(SaveFile, UnreadableFileLeavesTheBootStateAndTheSaveFailsQuietly) {
    // A directory under the save's name exists but cannot be read as a file, which is a different
    // case from a missing one.
    fs::create_directory(arquivo());  // something that is not a file stands in its place
    ::testing::internal::CaptureStderr();
    Inic_Jogo(jogo);
    Salvar_Jogo(jogo, "save_one");
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(e.lingua, 1);
    EXPECT_EQ(e.vidas[0][1], 3);
    EXPECT_EQ(e.jogador_mapa_y, 264);
    EXPECT_TRUE(fs::is_directory(arquivo()));
    // The whole log is compared: one message for both calls. After the failed read the later save
    // does nothing and prints nothing more.
    EXPECT_EQ(log, "cerejeira: the save file " + arquivo().string() +
                       " cannot be read (is a directory, not a regular file); it is left as it "
                       "is, and this run saves nothing\n");
    EXPECT_EQ(arquivos_na_pasta(), std::vector<std::string>{"save_one.ini"});
}

TEST_F(SaveFile, SaveIntoAMissingDirectoryLogsOneLineAndCreatesNothing) {
    // Two levels are missing, and neither may be created by the save.
    jogo.save_dir = (pasta.caminho() / "no" / "such").string();
    ::testing::internal::CaptureStderr();
    Inic_Jogo(jogo);
    std::string log = ::testing::internal::GetCapturedStderr();
    // Counting line ends checks that the failure is reported once.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_NE(log.find("save_one.ini"), std::string::npos);
    EXPECT_FALSE(fs::exists(pasta.caminho() / "no"));
    // The state in memory is complete even though it could not be written.
    EXPECT_EQ(e.vidas[0][1], 3);
}

TEST_F(SaveFile, SaveWhereAFileStandsForTheDirectoryFails) {
    teste::escrever(pasta.caminho() / "plain", "not a directory");
    // The directory part of the save's path is a regular file, so nothing can be created below it.
    jogo.save_dir = (pasta.caminho() / "plain").string();
    ::testing::internal::CaptureStderr();
    Salvar_Jogo(jogo, "save_one");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
    EXPECT_EQ(teste::ler(pasta.caminho() / "plain"), "not a directory");
}

// Writing stops part-way, as on a full disk: the old file stays whole and no temporary file
// is left behind.
TEST_F(SaveFile, AWriteCutShortLeavesTheOldFileWhole) {
    Inic_Jogo(jogo);
    std::string antes = teste::ler(arquivo());
    e.mundo_Atual = 4;

    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error that the save can handle.
    auto anterior_sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit anterior{};
    ::getrlimit(RLIMIT_FSIZE, &anterior);
    rlimit pequeno = anterior;
    // 200 bytes are far less than the 347 keys need, so writing breaks off part-way. Just the soft
    // limit is lowered, because a process may raise that again up to the hard one.
    pequeno.rlim_cur = 200;
    ::setrlimit(RLIMIT_FSIZE, &pequeno);
    ::testing::internal::CaptureStderr();
    Salvar_Jogo(jogo, "save_one");
    std::string log = ::testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &anterior);
    // Limit and signal handling belong to the whole process, so both are put back before the
    // checks and the next save.
    std::signal(SIGXFSZ, anterior_sinal);

    // The old content must be intact to the last byte, which rules out writing straight into the
    // existing file.
    EXPECT_EQ(teste::ler(arquivo()), antes);
    EXPECT_NE(log.find("could not save"), std::string::npos);
    EXPECT_EQ(arquivos_na_pasta(), std::vector<std::string>{"save_one.ini"});

    // A failed write does not switch saving off for the run, unlike a file that could not be read:
    // with the limit lifted, the same state is saved.
    Salvar_Jogo(jogo, "save_one");
    EXPECT_NE(teste::ler(arquivo()).find("Mapa Atual = 4\n"), std::string::npos);
    EXPECT_EQ(arquivos_na_pasta(), std::vector<std::string>{"save_one.ini"});
}

}  // namespace
}  // namespace game
